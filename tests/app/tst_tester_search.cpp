// The settings dialog's "Find tester" and "Test", through the dialog, the device session and
// simulated testers on pseudo-terminals.
#include "app/PrivateSettings.h"
#include "app/SettingsFormImpl.h"
#include "common/AppSettings.h"
#include "link/DeviceSession.h"
#include "link/SerialPort.h"
#include "sim/TesterSimulator.h"
#include "support/ScriptedDialogs.h"
#include "support/SessionWait.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// Registered so SimScenario can be a QTest data column in testSaysWhatItFound_data and be read
// back with QFETCH.
Q_DECLARE_METATYPE(SimScenario)

namespace {
constexpr int Generous = 20000; // only bounds a hang

// Reads one top-level row of the tester list column by column, so a whole row is compared as one
// QStringList; the row must exist, since topLevelItem gives null past the last row.
QStringList rowTexts(const QTreeWidget *tree, int row)
{
    QStringList texts;
    for (int column = 0; column < tree->columnCount(); ++column)
        texts << tree->topLevelItem(row)->text(column);
    return texts;
}
} // namespace

class TestTesterSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void findListsTheTestersAndSkipsTheBusyPort();
    void stopEndsTheSearch_data();
    void stopEndsTheSearch();
    void testSaysWhatItFound_data();
    void testSaysWhatItFound();
    void testWithoutPortAsksForOne();

private:
    // Writes into the port field as a user typing would; Find tester and Test work on this typed
    // text, while form.portName() is the kept port, which only Ok changes.
    void setTypedPort(SettingsFormImpl &form, const QString &port)
    {
        form.findChild<QLineEdit *>(QStringLiteral("portNameLineEdit"))->setText(port);
    }
};

// Settings are cleared before every test so a port kept by one test is not the starting port of
// the next.
void TestTesterSearch::init()
{
    AppSettings::open().clear();
}

void TestTesterSearch::findListsTheTestersAndSkipsTheBusyPort()
{
    ScriptedDialogs dialogs;
    SimScenario first;
    first.serialNumber = QStringLiteral("000042");
    SimScenario second;
    second.serialNumber = QStringLiteral("031337");
    second.firmware = QString::fromLatin1(SimScenario::OldFirmware);
    // Two answering testers, the second reporting the old firmware, and a third whose port is then
    // opened by another connection, so the search has to pass over it.
    TesterSimulator a(first), b(second), held;
    QVERIFY(a.start() && b.start() && held.start());
    SerialPort other; // another program's connection
    other.setName(held.portPath());
    // The port stays open through the whole search; the test checks afterwards that it is still
    // open.
    QVERIFY(other.open());

    DeviceSession session;
    SettingsFormImpl form;
    form.setDeviceSession(&session);
    // The lambda holds held and b by reference; form is declared after them and so is destroyed
    // first, and the lambda never runs after they are gone.
    form.setPortListSource([&] { return QStringList{held.portPath(), b.portPath()}; });
    form.show();
    setTypedPort(form, a.portPath()); // the typed port is tried too, first
    QSignalSpy identified(&session, &DeviceSession::identified);

    QElapsedTimer clock;
    clock.start();
    // While a search runs the button reads Stop and Test is disabled; both return to normal only
    // once the session is idle.
    QTest::mouseClick(form.findTesterPushButton, Qt::LeftButton);
    QCOMPARE(form.findTesterPushButton->text(), QStringLiteral("Stop"));
    QVERIFY(!form.testPortPushButton->isEnabled());
    // Three ports are involved (a, held and b), so 3 × 1500 = 4500 ms is what three full waits
    // would take; staying under it shows the answering ports did not wait out their bound.
    QVERIFY(waitUntilIdle(session, Generous));
    // About 1.5 s a port at most; these answer at once and the busy one is not opened.
    QVERIFY2(clock.elapsed() < 3 * 1500, qPrintable(QString::number(clock.elapsed())));

    QCOMPARE(form.findTesterPushButton->text(), QStringLiteral("Find tester"));
    QVERIFY(form.testPortPushButton->isEnabled());
    QTreeWidget *list = form.testerTreeWidget;
    QCOMPARE(list->topLevelItemCount(), 2);
    // Serials are shown without leading zeros ("000042" becomes "42") and firmware with a "v."
    // prefix; the old firmware row stays in the list, marked "(too old)", and is not dropped.
    QCOMPARE(rowTexts(list, 0), QStringList({a.portPath(), "42", "v.0.3.82"}));
    QCOMPARE(rowTexts(list, 1), QStringList({b.portPath(), "31337", "v.0.3.81 (too old)"}));
    // All the search has to report goes into the status label: the count found and, by path, the
    // busy port not tried; no dialog box is raised.
    const QString status = form.probeStatusLabel->text();
    QVERIFY2(status.contains(QStringLiteral("Testers found: 2.")), qPrintable(status));
    QVERIFY2(
        status.contains(QStringLiteral("In use by another program, not tried: ") + held.portPath()),
        qPrintable(status));
    // The busy port is named but never written to: its simulator received nothing and the other
    // connection is still open.
    QVERIFY(held.transcript().isEmpty());
    QVERIFY(other.isOpen());
    QVERIFY(dialogs.shown.isEmpty());
    // Searching identifies no tester for the program: nothing is connected to yet.
    QCOMPARE(identified.count(), 0);

    // Picking a tester puts its port into the field; Ok keeps it.
    list->setCurrentItem(list->topLevelItem(1));
    QCOMPARE(form.portNameComboBox->currentText(), b.portPath());
    // Picking a row only sets the combo text; Ok is what moves it into portName().
    QTest::mouseClick(form.okPushButton, Qt::LeftButton);
    QCOMPARE(form.portName(), b.portPath());
    // Closed only at the end, so the port is held for the whole search and the checks after it.
    other.close();
}

void TestTesterSearch::stopEndsTheSearch_data()
{
    // The three rows end the search through its own button, through Cancel, and by destroying the
    // form while it runs.
    QTest::addColumn<QString>("how");
    QTest::newRow("Stop") << "stop";
    QTest::newRow("dialog closed") << "close";
    QTest::newRow("dialog deleted") << "delete";
}

void TestTesterSearch::stopEndsTheSearch()
{
    QFETCH(QString, how);
    SimScenario silent;
    // With silentAfterCommands at 0 the simulators give no answers, so each port would otherwise
    // wait for its whole bound.
    silent.silentAfterCommands = 0;
    TesterSimulator s1(silent), s2(silent), s3(silent);
    QVERIFY(s1.start() && s2.start() && s3.start());

    DeviceSession session;
    // The form is held in a unique_ptr so the "delete" row can destroy it while the session is
    // still busy; session is declared first and outlives it.
    auto form = std::make_unique<SettingsFormImpl>();
    form->setDeviceSession(&session);
    form->setPortListSource([&] {
        return QStringList{s1.portPath(), s2.portPath(), s3.portPath()};
    });
    form->show();
    setTypedPort(*form, s1.portPath());
    QTest::mouseClick(form->findTesterPushButton, Qt::LeftButton);
    // The session is busy right after the click: the search starts at once, not on a timer.
    QVERIFY(session.isBusy());
    // Stopped while the first port is waiting for its answer.
    QTRY_VERIFY_WITH_TIMEOUT(s1.commands().contains("ati\n"), Generous);
    QElapsedTimer clock;
    clock.start();
    if (how == QLatin1String("close"))
        QTest::mouseClick(form->cancelPushButton, Qt::LeftButton);
    else if (how == QLatin1String("stop"))
        QTest::mouseClick(form->findTesterPushButton, Qt::LeftButton);
    else
        form.reset();
    // In every row, "delete" included, the session must go idle within the bound even with no form
    // left to drive it.
    QVERIFY(waitUntilIdle(session, Generous));
    // Far below the bound that the first port alone would have used.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // s2 and s3 saw no bytes at all: stopping during the first port's wait ends the search before
    // the next port is opened.
    QVERIFY(s2.transcript().isEmpty());
    QVERIFY(s3.transcript().isEmpty());
    // With the form destroyed there is no status or list left to check.
    if (!form)
        return;
    QCOMPARE(form->findTesterPushButton->text(), QStringLiteral("Find tester"));
    QVERIFY(form->probeStatusLabel->text().startsWith(QStringLiteral("Search stopped.")));
    // A stopped search shows an empty list: the only port tried never answered.
    QCOMPARE(form->testerTreeWidget->topLevelItemCount(), 0);
}

void TestTesterSearch::testSaysWhatItFound_data()
{
    QTest::addColumn<SimScenario>("scenario");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("expected"); // %1: the port
    QTest::addColumn<bool>("identifies");

    // The default SimScenario is expected to report serial 12345 and firmware v.0.3.82, and to
    // count as identified.
    QTest::newRow("tester") << SimScenario() << false
                            << "Tester found on %1 (the line speed the system set): serial "
                               "number 12345, firmware v.0.3.82."
                            << true;
    SimScenario old;
    old.firmware = QString::fromLatin1(SimScenario::OldFirmware);
    // The old firmware text has no %1 and still emits identified: the tester answers, it is only
    // too old.
    QTest::newRow("old firmware")
        << old << false
        << "MCU version incompatible!\nCurrent  version: v.0.3.81\nRequired version: v.0.3.82"
        << true;
    SimScenario silent;
    silent.silentAfterCommands = 0;
    QTest::newRow("silent") << silent << false
                            << "The tester does not answer on %1 (the line speed the system set)."
                            << false;
    // The missing port row still starts a simulator but tests a name inside an empty temporary
    // directory, so the open itself fails.
    QTest::newRow("missing port") << SimScenario() << true << "Can't open port: %1" << false;
}

void TestTesterSearch::testSaysWhatItFound()
{
    QFETCH(SimScenario, scenario);
    QFETCH(bool, missing);
    QFETCH(QString, expected);
    QFETCH(bool, identifies);
    ScriptedDialogs dialogs;
    TesterSimulator sim(scenario);
    QVERIFY(sim.start());
    QTemporaryDir dir;
    const QString port = missing ? dir.filePath(QStringLiteral("ttyGone")) : sim.portPath();

    DeviceSession session;
    SettingsFormImpl form;
    form.setDeviceSession(&session);
    // A different kept port is set first, so the last check can tell a Test apart from a choice.
    form.setPortName(QStringLiteral("/dev/ttyKept"));
    form.show();
    setTypedPort(form, port);
    QSignalSpy identified(&session, &DeviceSession::identified);
    QTest::mouseClick(form.testPortPushButton, Qt::LeftButton);
    // The status changes at the click itself, before any answer, to "Testing " followed by the
    // port.
    QVERIFY(form.probeStatusLabel->text().startsWith(QStringLiteral("Testing ") + port));
    QVERIFY(waitUntilIdle(session, Generous));

    // arg is applied only where the text holds a placeholder; QString::arg on a string without one
    // gives a Qt warning and leaves it unchanged.
    if (expected.contains(QLatin1String("%1")))
        expected = expected.arg(port);
    // startsWith rather than equality, so text after the expected sentence is allowed.
    QVERIFY2(form.probeStatusLabel->text().startsWith(expected),
             qPrintable(form.probeStatusLabel->text()));
    QCOMPARE(form.testPortPushButton->text(), QStringLiteral("Test"));
    QVERIFY(dialogs.shown.isEmpty());
    // The tester on the typed port counts as the last one identified.
    QCOMPARE(identified.count(), identifies ? 1 : 0);
    // The signal's first argument is the port of the tester it reports, here the typed one.
    if (identifies)
        QCOMPARE(identified.at(0).at(0).toString(), port);
    // Testing is not choosing: the kept port changes only with Ok.
    QCOMPARE(form.portName(), QStringLiteral("/dev/ttyKept"));
}

void TestTesterSearch::testWithoutPortAsksForOne()
{
    DeviceSession session;
    SettingsFormImpl form;
    form.setDeviceSession(&session);
    form.show();
    // With an empty typed port, Test starts nothing on the session and only asks for a port in the
    // status label.
    setTypedPort(form, QString());
    QTest::mouseClick(form.testPortPushButton, Qt::LeftButton);
    QVERIFY(!session.isBusy());
    QCOMPARE(form.probeStatusLabel->text(),
             QStringLiteral("Type or pick the port the tester is on first."));
}

TARVIK_TEST_MAIN_PRIVATE_SETTINGS(TestTesterSearch)
#include "tst_tester_search.moc"

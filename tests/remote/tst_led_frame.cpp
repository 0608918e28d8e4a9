// The alarm LED strip: lamps from the LED word, the alarm log and its failure.
#include "remote/LedWord.h"
#include "remote/ui/Led.h"
#include "remote/ui/LedFrame.h"

#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

class TestLedFrame : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void refresh_data();
    void refresh();
    void sameWordChangesNothing();
    void stopGreysAndForgets();
    void loggingOffTouchesNoFile();
    void unwritableLogEndsTheConnectionOnce_data();
    void unwritableLogEndsTheConnectionOnce();

private:
    QStringList logLines() const;
    QString codes() const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<LedFrame> frame;
    std::unique_ptr<ScriptedDialogs> dialogs;
    quint16 word = 0;
    LedLogSettings log;
    int connectionEnds = 0;
};

// Each test gets a fresh folder, frame and dialog recorder, and the frame's callbacks read this
// object's members, so a test steers the frame by assigning `word` and `log`.
void TestLedFrame::init()
{
    dir = std::make_unique<QTemporaryDir>();
    dialogs = std::make_unique<ScriptedDialogs>();
    frame = std::make_unique<LedFrame>();
    word = 0;
    log = {true, dir->filePath(QStringLiteral("alarms.log"))};
    connectionEnds = 0;
    frame->setStateSource([this] { return word; });
    frame->setLogSettings([this] { return log; });
    // The connection-end callback counts its calls and stops the refresh, which is what lets the
    // failure test find refreshing() false.
    frame->setConnectionEnd([this] {
        ++connectionEnds;
        frame->stopLedRefresh();
    });
}

void TestLedFrame::cleanup()
{
    // The frame goes first, before the dialogs and the folder it may write into.
    frame.reset();
    dialogs.reset();
    dir.reset();
}

// Returns an empty list when the file cannot be opened, so a missing log reads as no lines; a
// trailing newline adds no empty last line.
QStringList TestLedFrame::logLines() const
{
    QFile file(log.fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// One digit per lamp from 0 to 7, giving its state: 0 grey, 1 green, 2 red and 3 yellow, as the
// tests use them.
QString TestLedFrame::codes() const
{
    QString s;
    for (int i = 0; i < 8; ++i)
        s += QString::number(frame->led(i)->state());
    return s;
}

// Each row shows `before`, drops the log, then shows `after`, so only the lines written by the
// second refresh are compared; 1 marks a lamp going into alarm and 0 one coming out of it, and the
// last two rows change lamps but log nothing.
void TestLedFrame::refresh_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("lamps"); // LOS .. LSS
    QTest::addColumn<QStringList>("logged");

    QTest::newRow("green to red") << 0x4000 << 0x8000 << "20000000" << QStringList{"LOS 1"};
    QTest::newRow("red to yellow") << 0x8000 << 0xC000 << "30000000" << QStringList{"LOS 0"};
    QTest::newRow("grey to red") << 0x0000 << 0x8000 << "20000000" << QStringList{"LOS 1"};
    QTest::newRow("two into alarm: LSS first")
        << 0x0000 << 0x8002 << "20000002" << QStringList{"LSS 1", "LOS 1"};
    QTest::newRow("two out of and into alarm")
        << 0x2008 << 0x1002 << "01000002" << QStringList{"LSS 1", "RMA 0", "AIS 0"};
    QTest::newRow("all yellow, none red before") << 0x0000 << 0xFFFF << "33333333" << QStringList{};
    QTest::newRow("green, grey, yellow: lamps only")
        << 0x4D00 << 0x0700 << "00130000" << QStringList{};
}

void TestLedFrame::refresh()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, lamps);
    QFETCH(QStringList, logged);

    word = quint16(before);
    frame->displayLedState();
    QFile::remove(log.fileName);
    word = quint16(after);
    frame->displayLedState();

    QCOMPARE(codes(), lamps);
    QCOMPARE(frame->displayedState(), quint16(after));
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), logged.size());
    // A timestamp comes first, and only the lamp name with its 0 or 1 after it is captured and
    // compared.
    static const QRegularExpression line(
        QStringLiteral("^\\d\\d [A-Z][a-z][a-z] \\d\\d \\d\\d:\\d\\d:\\d\\d ([A-Z]{3} [01])$"));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = line.match(lines[i]);
        QVERIFY2(m.hasMatch(), qPrintable(lines[i]));
        QCOMPARE(m.captured(1), logged[i]);
    }
    QVERIFY(dialogs->shown.isEmpty());
}

void TestLedFrame::sameWordChangesNothing()
{
    word = 0x8000;
    frame->displayLedState();
    frame->led(1)->setState(3); // painted by someone else in between
    QFile::remove(log.fileName);
    // The same word again is skipped entirely: the lamp keeps the state set in between, and no log
    // file is created.
    frame->displayLedState();
    QCOMPARE(frame->led(1)->state(), uchar(3));
    QVERIFY(!QFile::exists(log.fileName));
}

void TestLedFrame::stopGreysAndForgets()
{
    frame->startLedRefresh();
    QVERIFY(frame->refreshing());
    word = 0x8000;
    QTRY_COMPARE(codes(), QStringLiteral("20000000")); // the timer refreshes by itself
    frame->stopLedRefresh();
    QVERIFY(!frame->refreshing());
    QCOMPARE(codes(), QStringLiteral("00000000"));
    QCOMPARE(frame->displayedState(), quint16(0));
    QCOMPARE(logLines().size(), 1); // stopping logs nothing

    // Next connection: the LED still red is logged again, against the forgotten word.
    frame->displayLedState();
    QCOMPARE(logLines().size(), 2);
    QVERIFY(logLines().last().endsWith(QLatin1String(" LOS 1")));
}

void TestLedFrame::loggingOffTouchesNoFile()
{
    // The folder does not exist, so any attempt to open the log would fail, yet with logging off
    // nothing is created and no dialog appears.
    log = {false, dir->filePath(QStringLiteral("missing/dir/alarms.log"))};
    word = 0xAAAA;
    frame->displayLedState();
    QCOMPARE(codes(), QStringLiteral("22222222"));
    QVERIFY(!QFile::exists(log.fileName));
    QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
    QVERIFY(dialogs->shown.isEmpty());
}

void TestLedFrame::unwritableLogEndsTheConnectionOnce_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("fullDisk");

    QTest::newRow("folder missing") << QStringLiteral("missing/dir/alarms.log") << false;
    // Opens, but every line fails: a full disk.
    QTest::newRow("/dev/full") << QStringLiteral("/dev/full") << false;
    QTest::newRow("file at its size limit") << QStringLiteral("alarms.log") << true;
}

void TestLedFrame::unwritableLogEndsTheConnectionOnce()
{
    QFETCH(QString, fileName);
    QFETCH(bool, fullDisk);
    // Skipped where /dev/full is missing or cannot be written.
    if (fileName == QLatin1String("/dev/full") && !QFileInfo(fileName).isWritable())
        QSKIP("no /dev/full here");
    // Absolute names are used as they are; the others are placed in the temporary folder.
    log = {true, fileName.startsWith(u'/') ? fileName : dir->filePath(fileName)};
    frame->startLedRefresh();
    word = 0x8002; // two LEDs into alarm in one refresh
    {
        // For the size-limit row the limit object lives only across this one refresh, and is gone
        // before the checks.
        std::optional<FileSizeLimit> limit;
        if (fullDisk)
            limit.emplace(0);
        frame->displayLedState();
    }

    // Two LEDs go into alarm, yet there is only one dialog: the first failed line ends the
    // connection, and the second is not reported again.
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].kind, UserDialogs::Kind::Critical);
    QCOMPARE(dialogs->shown[0].caption, QStringLiteral("r4id"));
    QCOMPARE(dialogs->headlines(), QStringList{QStringLiteral("Can't open log file")});
    // The second line names the file and why.
    QVERIFY2(dialogs->details().at(0).startsWith(QDir::toNativeSeparators(log.fileName) + ": "),
             qPrintable(dialogs->shown[0].text));
    // The connection-end callback ran exactly once, and it stopped the refresh and blanked the
    // lamps.
    QCOMPARE(connectionEnds, 1);
    QVERIFY(!frame->refreshing());
    QCOMPARE(frame->displayedState(), quint16(0));
    QCOMPARE(codes(), QStringLiteral("00000000"));
}

QTEST_MAIN(TestLedFrame)
#include "tst_led_frame.moc"

// The settings store: first start, partial stores, the round trip through a program run.
#include "app/PrivateSettings.h"
#include "app/SettingsFormImpl.h"
#include "app/WindowPlacement.h"
#include "app/mainformimpl.h"
#include "common/AppSettings.h"
#include "remote/ui/DeviceView.h"
#include "remote/ui/ScreenView.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTest>

#include <memory>

// Tests how the main window reads its settings store at start, writes it only at exit or on the
// settings dialog's OK, and places itself through WindowPlacement. The stored values may be
// missing, empty, partial, malformed or off every screen.
class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstStartWithEmptyStore();
    void emptyStoredPortMeansNoPort();
    void storeWithOnlyThePort();
    void roundTripThroughAProgramRun();
    void unusableGeometryKeepsTheBuiltInOne_data();
    void unusableGeometryKeepsTheBuiltInOne();
    void storeIsWrittenOnlyAtExitAndOnOk();
    void placementRules_data();
    void placementRules();
    void firstStartIsCentredAndShowsEveryTab();
    void savedGeometryNoScreenShowsIsIgnored_data();
    void savedGeometryNoScreenShowsIsIgnored();
    void titleBarAboveTheScreenComesBack();
    void shownWindowRoundTripDoesNotDrift();

private:
    // The primary screen's area without panels; the placement checks compare the window's frame
    // against it.
    static QRect primaryArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The "/Geometry" keys: frame position X, Y and client size Width, Height.
    static QRect storedGeometry()
    {
        // Missing keys read as 0 through toInt, so an empty store gives QRect(0, 0, 0, 0).
        QSettings settings = AppSettings::open();
        return QRect(settings.value(QStringLiteral("Geometry/X")).toInt(),
                     settings.value(QStringLiteral("Geometry/Y")).toInt(),
                     settings.value(QStringLiteral("Geometry/Width")).toInt(),
                     settings.value(QStringLiteral("Geometry/Height")).toInt());
    }
    // Writes the four keys in the layout storedGeometry reads, so a test can start a window from a
    // chosen placement.
    static void storeGeometry(const QRect &geometry)
    {
        QSettings settings = AppSettings::open();
        settings.setValue(QStringLiteral("Geometry/X"), geometry.x());
        settings.setValue(QStringLiteral("Geometry/Y"), geometry.y());
        settings.setValue(QStringLiteral("Geometry/Width"), geometry.width());
        settings.setValue(QStringLiteral("Geometry/Height"), geometry.height());
    }
    // Clears the store first, so the size is the one a first start gets. The window it makes is
    // destroyed on return and may leave its geometry in the store, so callers that need an empty
    // store clear it again.
    QSize builtInSize()
    {
        // What a window shows before anything is restored.
        AppSettings::open().clear();
        MainformImpl window;
        return window.size();
    }
    // Collects the message boxes the window would show, so a test can check that none appeared and
    // read their texts on failure.
    ScriptedDialogs dialogs;
};

// Runs before each test function, so every test starts from the first-start case unless it writes
// keys itself.
void TestAppSettings::init()
{
    AppSettings::open().clear();
}

void TestAppSettings::firstStartWithEmptyStore()
{
    MainformImpl window;
    // The built-in size, unless the screen is smaller (the offscreen one is 800 x 800).
    QVERIFY(window.width() >= 536);
    QVERIFY(window.height() >= qMin(642, primaryArea().height() - 8));
    // Null, not merely empty: no port is configured.
    QVERIFY(window.settingsForm->portName().isNull());
    QVERIFY(window.portName().isNull());
    // The dialog's built-in "com3" gives way to an empty field.
    QCOMPARE(window.settingsForm->findChild<QLineEdit *>("portNameLineEdit")->text(), QString());
    QVERIFY(window.settingsForm->logFileName().isNull());
    QVERIFY(!window.settingsForm->logEnabled());
    QCOMPARE(window.settingsForm->baudRate(), 0);
}

void TestAppSettings::emptyStoredPortMeansNoPort()
{
    // A run without a port leaves "ComPort=" in the store, which reads back as an empty string.
    AppSettings::open().setValue(QStringLiteral("ComPort/ComPort"), QStringLiteral(""));

    MainformImpl window;
    // The stored empty string reads back as a null port name, the same as no key at all.
    QVERIFY(window.portName().isNull());
    // Nothing configured yet: the device actions stay silent instead of opening a port "".
    dialogs.shown.clear();
    // Both actions would talk to the device; with no port they must end without any message box,
    // so shown stays empty.
    window.loadConfigurationAction->trigger();
    window.sendConfigurationAction->trigger();
    QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join('|')));
}

void TestAppSettings::storeWithOnlyThePort()
{
    // Taken before the port is written, since builtInSize clears the store.
    const QSize built = builtInSize();
    {
        QSettings settings = AppSettings::open();
        settings.setValue(QStringLiteral("ComPort/ComPort"), QStringLiteral("/dev/ttyUSB0"));
    }
    MainformImpl window;
    // Only the port is stored, so the size falls back to the built-in one.
    QCOMPARE(window.size(), built);
    QCOMPARE(window.portName(), QStringLiteral("/dev/ttyUSB0"));
    QVERIFY(!window.settingsForm->logEnabled());
    QVERIFY(window.settingsForm->logFileName().isNull());
}

void TestAppSettings::roundTripThroughAProgramRun()
{
    const QPoint position(40, 30);
    const QSize size(700, 720);
    {
        MainformImpl window;
        // Before the window is placed: the larger step may grow it.
        window.findChild<QAction *>(QStringLiteral("screenScale3Action"))->trigger();
        window.move(position);
        window.resize(size);
        window.settingsForm->setPortName(QStringLiteral("/dev/ttyUSB1"));
        window.settingsForm->setBaudRate(57600);
        window.settingsForm->setLogFileName(QStringLiteral("/var/tmp/leds.log"));
        window.settingsForm->setLogEnabled(true);
        window.settingsForm->setReconnectEnabled(true);
        window.settingsForm->setVerifyAfterSend(true);
        // Nothing is written while the program runs...
        QVERIFY(!AppSettings::open().contains(QStringLiteral("ComPort/ComPort")));
    } // ...but at exit.

    // The window's destruction at the closing brace wrote the frame position and client size
    // exactly as they were set.
    QCOMPARE(storedGeometry(), QRect(position, size));

    // Each run restores and saves again, so a second run would show any growth or shift the first
    // one caused.
    for (int run = 0; run < 2; ++run) {
        // Restoring and saving again does not let the window grow.
        MainformImpl window;
        QCOMPARE(window.size(), size);
        QCOMPARE(window.pos(), position);
        QCOMPARE(window.portName(), QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(window.settingsForm->baudRate(), 57600);
        QCOMPARE(window.settingsForm->logFileName(), QStringLiteral("/var/tmp/leds.log"));
        QVERIFY(window.settingsForm->logEnabled());
        // The log file field is enabled along with the stored log switch.
        QVERIFY(window.settingsForm->logFileNameLineEdit->isEnabled());
        QVERIFY(window.settingsForm->reconnectEnabled());
        // The stored reconnect choice reaches the device view as well as the form.
        QVERIFY(window.deviceView->reconnects());
        QCOMPARE(window.screenShotLabel->scale(), 3);
        QVERIFY(window.settingsForm->verifyAfterSend());
        QVERIFY(window.settingsForm->verifyAfterSendCheckBox->isChecked());
    }
}

// Two kinds of unusable geometry: values that do not convert to numbers, and a zero width with an
// x far left of every screen.
void TestAppSettings::unusableGeometryKeepsTheBuiltInOne_data()
{
    QTest::addColumn<QVariant>("x");
    QTest::addColumn<QVariant>("width");
    QTest::newRow("text instead of numbers")
        << QVariant(QStringLiteral("left")) << QVariant("wide");
    QTest::newRow("zero size, far off screen") << QVariant(-100000) << QVariant(0);
}

void TestAppSettings::unusableGeometryKeepsTheBuiltInOne()
{
    QFETCH(QVariant, x);
    QFETCH(QVariant, width);
    const QSize built = builtInSize();
    QPoint builtPos;
    {
        MainformImpl window;
        builtPos = window.pos();
    }
    // The windows built above may have written their geometry when destroyed; emptying the store
    // again leaves only the bad keys written below.
    AppSettings::open().clear();
    {
        QSettings settings = AppSettings::open();
        settings.setValue(QStringLiteral("Geometry/X"), x);
        settings.setValue(QStringLiteral("Geometry/Y"), 10);
        settings.setValue(QStringLiteral("Geometry/Width"), width);
        settings.setValue(QStringLiteral("Geometry/Height"), 300);
    }
    MainformImpl window;
    QCOMPARE(window.size(), built);
    // The far-left x is not kept.
    QVERIFY(window.x() > -1000);
}

void TestAppSettings::storeIsWrittenOnlyAtExitAndOnOk()
{
    MainformImpl window;
    window.settingsForm->show();
    window.settingsForm->findChild<QLineEdit *>("portNameLineEdit")->setText("/dev/ttyACM0");
    QTest::mouseClick(window.settingsForm->okPushButton, Qt::LeftButton);
    // Read while the window still exists, so the value was written by clicking OK, not at exit.
    QCOMPARE(AppSettings::open().value(QStringLiteral("ComPort/ComPort")).toString(),
             QStringLiteral("/dev/ttyACM0"));
}

void TestAppSettings::placementRules_data()
{
    // Two screens side by side, the primary one with a panel at its top; a frame of 1 pixel at
    // the sides, a 20-pixel title bar and a 4-pixel handle at the bottom.
    QTest::addColumn<QVariant>("savedPosition");
    QTest::addColumn<QVariant>("savedSize");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");
    const QVariant none;
    const QVariant size = QSize(600, 500);
    // The frame is 602 x 666 (client plus margins) in the area (0, 30, 1920, 1020): x = (1920 -
    // 602) / 2 = 659, y = 30 + (1020 - 666) / 2 = 207.
    QTest::newRow("first start: centred on the primary screen")
        << none << none << QPoint(659, 207) << QSize(600, 642);
    QTest::newRow("saved geometry comes back exactly")
        << QVariant(QPoint(100, 80)) << size << QPoint(100, 80) << QSize(600, 500);
    QTest::newRow("on the second screen")
        << QVariant(QPoint(2500, 300)) << size << QPoint(2500, 300) << QSize(600, 500);
    // 1700 + 602 runs past the primary's right edge at 1920 onto the second screen, and the
    // position is kept.
    QTest::newRow("partly off the right edge stays")
        << QVariant(QPoint(1700, 300)) << size << QPoint(1700, 300) << QSize(600, 500);
    // The frame top at -20 lies above the area's top at 30; only y moves to 30, and x stays -1.
    QTest::newRow("title bar under the top panel")
        << QVariant(QPoint(-1, -20)) << size << QPoint(-1, 30) << QSize(600, 500);
    // y is raised to 1050 - 24 = 1026: the area's bottom less the 20-pixel title bar and the
    // 4-pixel handle.
    QTest::newRow("title bar below the screen")
        << QVariant(QPoint(300, 1040)) << size << QPoint(300, 1050 - 24) << QSize(600, 500);
    // An x of -5000 touches neither screen, so the saved size is centred on the primary. The frame
    // is 602 x 524, and y = 30 + (1020 - 524) / 2 = 278.
    QTest::newRow("nothing on any screen: centred")
        << QVariant(QPoint(-5000, 200)) << size << QPoint(659, 30 + 248) << size.toSize();
    // The height becomes the area's 1020 less the 24 pixels of frame above and below, so the frame
    // is exactly 1020 tall; the width and position are kept.
    QTest::newRow("taller than the screen: fitted")
        << QVariant(QPoint(10, 40)) << QVariant(QSize(700, 1400)) << QPoint(10, 40)
        << QSize(700, 1020 - 24);
}

void TestAppSettings::placementRules()
{
    QFETCH(QVariant, savedPosition);
    QFETCH(QVariant, savedSize);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    // Fields left unset stand for keys missing from the store, as in the rows given none.
    WindowPlacement::Saved saved;
    if (savedPosition.isValid())
        saved.framePosition = savedPosition.toPoint();
    if (savedSize.isValid())
        saved.clientSize = savedSize.toSize();
    // A made-up environment, so the rules are checked without a real screen or window manager.
    WindowPlacement::Environment environment;
    environment.availableScreens = {QRect(0, 30, 1920, 1020), QRect(1920, 0, 1280, 1024)};
    environment.frame = QMargins(1, 20, 1, 4);
    environment.defaultClientSize = QSize(600, 642);
    environment.minimumClientSize = QSize(400, 400);
    const WindowPlacement::Placement placement = WindowPlacement::place(saved, environment);
    QCOMPARE(placement.framePosition, position);
    QCOMPARE(placement.clientSize, size);
}

void TestAppSettings::firstStartIsCentredAndShowsEveryTab()
{
    MainformImpl window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Centred with its frame, once the window manager has put one around it.
    const auto offCentre = [&window] {
        // Takes the larger of the horizontal and vertical distances between the frame's centre and
        // the area's centre; the check allows 1 pixel for rounding.
        const QPoint offset = window.frameGeometry().center() - primaryArea().center();
        return qMax(qAbs(offset.x()), qAbs(offset.y()));
    };
    QTRY_VERIFY2(offCentre() <= 1, qPrintable(QString::number(offCentre())));
    QTabBar *tabs = window.tabWidget->tabBar();
    // Each tab must lie wholly inside the bar, so the first-start width cuts none off; a failure
    // names the tab.
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY2(tabs->rect().contains(tabs->tabRect(i)), qPrintable(tabs->tabText(i)));
}

void TestAppSettings::savedGeometryNoScreenShowsIsIgnored_data()
{
    QTest::addColumn<QPoint>("saved");
    QTest::newRow("far left") << QPoint(-6000, 100);
    QTest::newRow("far right") << QPoint(9000, 100);
    QTest::newRow("far below") << QPoint(100, 9000);
}

void TestAppSettings::savedGeometryNoScreenShowsIsIgnored()
{
    QFETCH(QPoint, saved);
    storeGeometry(QRect(saved, QSize(640, 650)));
    MainformImpl window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The frame's top left comes onto the primary area, while the stored size of 640 x 650 is
    // kept.
    QVERIFY(primaryArea().contains(window.frameGeometry().topLeft()));
    QCOMPARE(window.size(), QSize(640, 650));
}

void TestAppSettings::titleBarAboveTheScreenComesBack()
{
    // A window whose client area sat in the corner left its frame above the screen.
    storeGeometry(QRect(-1, -20, 640, 650));
    MainformImpl window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // x stays -1, and only the frame top moves down to the area's top.
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(-1, primaryArea().top()));
}

void TestAppSettings::shownWindowRoundTripDoesNotDrift()
{
    // The frame is where the window manager's decorations go: the stored position is the
    // frame's, the stored size the client's, and every run puts both back where they were.
    const QPoint position(60, 50);
    const QSize size(640, 660);
    {
        MainformImpl window;
        window.resize(size);
        window.move(position);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Waits until the window manager has framed the window at the asked position; the
        // destruction at the brace then stores it.
        QTRY_COMPARE(window.frameGeometry().topLeft(), position);
    }
    // Three runs of showing, closing and storing again, so any offset between the stored and the
    // restored position would build up and fail here.
    for (int run = 0; run < 3; ++run) {
        {
            MainformImpl window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_COMPARE(window.frameGeometry().topLeft(), position);
            QCOMPARE(window.size(), size);
            // Closed before destruction, and the store is read once the window is gone.
            window.close();
        }
        QCOMPARE(storedGeometry(), QRect(position, size));
    }
}

TARVIK_TEST_MAIN_PRIVATE_SETTINGS(TestAppSettings)
#include "tst_app_settings.moc"

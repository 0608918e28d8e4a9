// The settings store: first start, partial stores, the round trip through a program run.
#include "PrivateSettings.h"
#include "support/ScriptedDialogs.h"
#include "common/AppSettings.h"
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"

#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <memory>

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

private:
    QSize builtInSize()
    {
        // What a window shows before anything is restored.
        AppSettings::open().clear();
        MainformImpl window;
        return window.size();
    }
    ScriptedDialogs dialogs;
};

void TestAppSettings::init()
{
    AppSettings::open().clear();
}

void TestAppSettings::firstStartWithEmptyStore()
{
    MainformImpl window;
    QVERIFY(window.width() >= 536 && window.height() >= 642);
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
    QVERIFY(window.portName().isNull());
    // Nothing configured yet: the device actions stay silent instead of opening a port "".
    dialogs.shown.clear();
    window.loadConfigurationAction->trigger();
    window.sendConfigurationAction->trigger();
    QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join('|')));
}

void TestAppSettings::storeWithOnlyThePort()
{
    const QSize built = builtInSize();
    {
        QSettings settings = AppSettings::open();
        settings.setValue(QStringLiteral("ComPort/ComPort"), QStringLiteral("/dev/ttyUSB0"));
    }
    MainformImpl window;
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
        window.move(position);
        window.resize(size);
        window.settingsForm->setPortName(QStringLiteral("/dev/ttyUSB1"));
        window.settingsForm->setBaudRate(57600);
        window.settingsForm->setLogFileName(QStringLiteral("/var/tmp/leds.log"));
        window.settingsForm->setLogEnabled(true);
        // Nothing is written while the program runs...
        QVERIFY(!AppSettings::open().contains(QStringLiteral("ComPort/ComPort")));
    } // ...but at exit.

    QSettings settings = AppSettings::open();
    QCOMPARE(settings.value(QStringLiteral("Geometry/X")).toInt(), position.x());
    QCOMPARE(settings.value(QStringLiteral("Geometry/Y")).toInt(), position.y());
    QCOMPARE(settings.value(QStringLiteral("Geometry/Width")).toInt(), size.width());
    QCOMPARE(settings.value(QStringLiteral("Geometry/Height")).toInt(), size.height());

    for (int run = 0; run < 2; ++run) {
        // Restoring and saving again does not let the window grow.
        MainformImpl window;
        QCOMPARE(window.size(), size);
        QCOMPARE(window.pos(), position);
        QCOMPARE(window.portName(), QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(window.settingsForm->baudRate(), 57600);
        QCOMPARE(window.settingsForm->logFileName(), QStringLiteral("/var/tmp/leds.log"));
        QVERIFY(window.settingsForm->logEnabled());
        QVERIFY(window.settingsForm->logFileNameLineEdit->isEnabled());
    }
}

void TestAppSettings::unusableGeometryKeepsTheBuiltInOne_data()
{
    QTest::addColumn<QVariant>("x");
    QTest::addColumn<QVariant>("width");
    QTest::newRow("text instead of numbers") << QVariant(QStringLiteral("left")) << QVariant("wide");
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
    QVERIFY(window.x() > -1000);
}

void TestAppSettings::storeIsWrittenOnlyAtExitAndOnOk()
{
    MainformImpl window;
    window.settingsForm->show();
    window.settingsForm->findChild<QLineEdit *>("portNameLineEdit")->setText("/dev/ttyACM0");
    QTest::mouseClick(window.settingsForm->okPushButton, Qt::LeftButton);
    QCOMPARE(AppSettings::open().value(QStringLiteral("ComPort/ComPort")).toString(),
             QStringLiteral("/dev/ttyACM0"));
}

TARVIK_TEST_MAIN_PRIVATE_SETTINGS(TestAppSettings)
#include "tst_app_settings.moc"

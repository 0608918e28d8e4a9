// Not a test: downloads every measurement view from the simulated tester into a real main
// window and saves a picture of each (meas-text.png, meas-events.png, meas-jitter.png,
// meas-mtj.png, meas-jtf.png) into the folder given as the first argument. Run under Xvfb.
#include "app/SettingsFormImpl.h"
#include "app/ShowMessage.h"
#include "app/mainformimpl.h"
#include "common/QtUserDialogs.h"
#include "meas/ui/MeasurementChart.h"
#include "sim/TesterSimulator.h"
#include "support/SessionWait.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QTemporaryDir configDir; // never the user's settings
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", configDir.path().toLocal8Bit()); // the archive too
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    TesterSimulator sim;
    if (!sim.start())
        return 1;
    QtUserDialogs dialogs;
    UserDialogs::install(&dialogs);
    MainformImpl window;
    window.settingsForm->setPortName(sim.portPath());
    window.resize(1200, 760);
    window.show();

    const auto settle = [&app] {
        QTimer wait;
        wait.setSingleShot(true);
        wait.start(300);
        while (wait.isActive())
            app.processEvents(QEventLoop::AllEvents, 50);
    };
    const auto save = [&](const char *name) {
        settle();
        const QString path = out + QLatin1Char('/') + QString::fromLatin1(name);
        const bool ok = window.grab().save(path);
        std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    };

    window.loadMesFromDevice();
    waitUntilIdle(*window.deviceSession);
    save("meas-text.png");
    const char *names[] = {"meas-events.png", "meas-jitter.png", "meas-mtj.png", "meas-jtf.png"};
    for (int type = 0; type < 4; ++type) {
        window.resultTypeComboBox->setCurrentIndex(type);
        window.mtButtonHBoxLoad();
        waitUntilIdle(*window.deviceSession);
        save(names[type]);
    }
    sim.stop();
    UserDialogs::install(nullptr);
    return 0;
}

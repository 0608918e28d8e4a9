// Walks through the window with the keyboard on whatever screen Xvfb offers (1024 x 600, or
// 1366 x 768 with QT_SCALE_FACTOR=2) and saves a picture of the whole screen at each step: the
// mirrored screen not connected, live, with the link lost and while connecting again, the keypad
// and page buttons with the keyboard focus, a menu opened by its letter, the chart zoomed and on
// a logarithmic scale, About, Help and Settings. small_screen_screenshots OUTDIR PREFIX; from a
// folder holding r4id_ru.qm it shows the Russian texts. A tool, not a test.
#include "app/AboutForm.h"
#include "app/HelpForm.h"
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "common/Translation.h"
#include "meas/ui/MeasurementChart.h"
#include "remote/ui/DeviceView.h"
#include "sim/TesterSimulator.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <cstdio>

namespace {

QDir out;
QString prefix;
int step = 0;

void shoot(const QString &name)
{
    QTest::qWait(400);
    QGuiApplication::primaryScreen()->grabWindow(0).save(out.filePath(
        QStringLiteral("%1-%2-%3.png").arg(prefix).arg(++step, 2, 10, QChar(u'0')).arg(name)));
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *to = QApplication::focusWidget();
    if (!to)
        to = QApplication::activeWindow();
    if (to)
        QTest::keyClick(to, key, modifiers);
    QTest::qWait(100);
}

int fail(const char *what)
{
    std::fprintf(stderr, "small_screen_screenshots: %s\n", what);
    return 1;
}

bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 30000);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    installTranslation(app);
    out.setPath(QString::fromLocal8Bit(argv[1]));
    prefix = QString::fromLocal8Bit(argv[2]);
    ScriptedDialogs dialogs; // failures are told on the screen's notice; no box to close

    SimScenario dropping;
    dropping.hangUpAfterCommands = 3000;
    TesterSimulator tester(dropping);
    if (!tester.start())
        return fail("simulator");

    MainformImpl window;
    window.settingsForm->setPortName(tester.portPath());
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window))
        return fail("window not shown");
    shoot(QStringLiteral("not-connected"));

    press(Qt::Key_D, Qt::ControlModifier);
    if (!waitFor([&] { return window.deviceView->isConnected(); }))
        return fail("no connection");
    QTest::qWait(1500);
    // Into the keypad from the connect button: the first key shows the focus.
    window.connectDevicePushButton->setFocus(Qt::TabFocusReason);
    QWidget *firstKey = window.keypadButtonGroup->button(0);
    for (int tab = 0; tab < 10 && QApplication::focusWidget() != firstKey; ++tab)
        press(Qt::Key_Tab);
    if (QApplication::focusWidget() != firstKey)
        return fail("Tab does not reach the keypad");
    shoot(QStringLiteral("live-keypad-focus"));

    if (!waitFor([&] { return window.deviceView->linkState() == DeviceView::LinkState::Lost; }))
        return fail("link not lost");
    shoot(QStringLiteral("link-lost"));

    // Connecting again: the tester hangs up once more, then a healthy one is plugged in.
    tester.stop();
    TesterSimulator dropsAgain(dropping);
    if (!dropsAgain.start())
        return fail("second simulator");
    window.settingsForm->setPortName(dropsAgain.portPath());
    window.settingsForm->setReconnectEnabled(true);
    press(Qt::Key_D, Qt::ControlModifier);
    if (!waitFor([&] {
            return window.deviceView->linkState() == DeviceView::LinkState::WaitingToRetry;
        }))
        return fail("no wait to connect again");
    shoot(QStringLiteral("connecting-again"));
    press(Qt::Key_D, Qt::ControlModifier); // Off
    dropsAgain.stop();

    TesterSimulator healthy;
    if (!healthy.start())
        return fail("third simulator");
    window.settingsForm->setPortName(healthy.portPath());

    // The configuration page by Ctrl+Tab; Tab to its buttons.
    window.tabWidget->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab, Qt::ControlModifier);
    window.configNewPushButton->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    shoot(QStringLiteral("configuration-button-focus"));

    // A menu by its letter.
    const QString title = window.configurationMenu->title();
    const QChar letter = title.at(title.indexOf(u'&') + 1);
    // Alt and the letter as a keyboard sends it: the key is the capital's code (Cyrillic too).
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key(letter.toUpper().unicode()),
                        QString(letter.toLower()), Qt::AltModifier);
    // A made-up key event of a non-Latin letter carries no key code of the layout that the
    // platform would match; the menu is then opened as the letter would, to see its letters.
    QTest::qWait(200);
    if (!QApplication::activePopupWidget())
        window.menuBar()->setActiveAction(window.configurationMenu->menuAction());
    QTest::qWait(300);
    shoot(QStringLiteral("configuration-menu"));
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();

    // The event statistics, the time zoomed to about an hour, then counts on a log scale.
    press(Qt::Key_PageDown, Qt::ControlModifier);
    press(Qt::Key_PageDown, Qt::ControlModifier);
    window.resultTypeComboBox->setCurrentIndex(0);
    window.mtButtonHBoxLoad();
    if (!waitFor([&] { return !window.isDeviceBusy(); }))
        return fail("no event statistics");
    QChartView *view = window.resultChart->chartView();
    const QPoint centre = view->mapFromScene(
        window.resultChart->chart()->mapToScene(window.resultChart->chart()->plotArea().center()));
    for (int i = 0; i < 12; ++i) {
        QWheelEvent wheel(centre, view->viewport()->mapToGlobal(centre), {}, QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    }
    shoot(QStringLiteral("chart-time-zoomed"));
    window.resultChart->setLogarithmicCounts(true);
    emit window.resultChart->findChild<QLabel *>(QStringLiteral("chartLegendLabel"))
        ->linkActivated(QStringLiteral("0"));
    shoot(QStringLiteral("chart-log-alarms-hidden"));

    press(Qt::Key_PageDown, Qt::ControlModifier);
    shoot(QStringLiteral("sla"));

    window.aboutFormShow();
    shoot(QStringLiteral("about"));
    window.aboutForm->closePushButton->setFocus();
    press(Qt::Key_Space);

    window.helpFormShow();
    shoot(QStringLiteral("help"));
    window.helpForm->close();

    window.settingsFormShow();
    shoot(QStringLiteral("settings"));
    window.settingsForm->hide();
    healthy.stop();
    return 0;
}

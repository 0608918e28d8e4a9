/*
 * Builds a test window holding the widgets that DeviceView is given, connects them as the existing
 * comment describes, and starts a TesterSimulator on a pseudo-terminal. The constructor starts the
 * simulator first, then creates the widgets as children of `window` and puts the keypad and the
 * connect button into one button group, and only then builds the view over them. The session opens
 * the simulator's port unless `port` is set. Tests drive the fixture through `connectButton`
 * clicks or direct calls on the view, and `opens` counts how many times the session was
 * identified. The destructor removes the view before stopping the simulator.
 */
#pragma once

#include "app/JobReporter.h"
#include "link/DeviceSession.h"
#include "remote/ui/DeviceView.h"
#include "remote/ui/Keypad.h"
#include "remote/ui/LedFrame.h"
#include "remote/ui/ScreenView.h"
#include "sim/TesterSimulator.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// A small window with the widgets the main window gives the remote view, wired the way the
// main window wires them, and a simulated tester on a pseudo-terminal.
struct RemoteFixture
{
    // The scenario and a baud of 0 by default go straight to the simulator; `started` records
    // whether it came up, and every test checks it before going on.
    explicit RemoteFixture(SimScenario scenario = {}, int baud = 0) : sim(std::move(scenario))
    {
        sim.setBaudRate(baud);
        started = sim.start();
        auto *layout = new QVBoxLayout(&window);
        leds = new LedFrame(&window);
        screen = new ScreenView(&window);
        screen->setObjectName(QStringLiteral("screenShotLabel"));
        box = new QGroupBox(&window);
        box->setFixedSize(322, 205);
        connectButton = new QPushButton(QStringLiteral("On"), &window);
        connectButton->setCheckable(true);
        status = new QStatusBar(&window);
        tabs = new QTabWidget(&window);
        for (QWidget *w : {static_cast<QWidget *>(leds), static_cast<QWidget *>(screen),
                           static_cast<QWidget *>(box), static_cast<QWidget *>(connectButton),
                           static_cast<QWidget *>(status), static_cast<QWidget *>(tabs)})
            layout->addWidget(w);
        group = new QButtonGroup(&window);
        createKeypad(box, group);
        // The connect button joins the same group under its own id, so its clicks also reach
        // sendKey through idClicked; the tests expect each such click to queue a space byte.
        group->addButton(connectButton, Keypad::ConnectButtonId);

        DeviceViewWidgets widgets{&window, screen, connectButton, group, status, tabs, leds};
        // The lambda reads `port` when the session calls it, not now, so a test that sets `port`
        // later redirects the next attempt, including an automatic reconnect.
        session.setSettingsSource([this] {
            return PortSettings{port.isEmpty() ? sim.portPath() : port, 0};
        });
        // Counting identifications lets a test confirm that the port was really opened a second
        // time after a disconnect.
        QObject::connect(&session, &DeviceSession::identified, &window, [this] { ++opens; });
        view = std::make_unique<DeviceView>(widgets, session);
        // The window's reporter tells of a connection the view gives up on.
        auto *reporter = new JobReporter(session, &window);
        QObject::connect(view.get(), &DeviceView::connectionFailed, reporter,
                         [reporter](const Outcome &outcome) { reporter->show(outcome); });
        QObject::connect(group, &QButtonGroup::idClicked, view.get(), &DeviceView::sendKey);
        // What the main window's connectDevice(bool) does with the view.
        QObject::connect(connectButton, &QAbstractButton::toggled, view.get(), [this](bool on) {
            if (on) {
                view->portThreadStart(QString());
            } else {
                view->requestStop();
                view->portThreadStop();
            }
        });
    }

    ~RemoteFixture()
    {
        // Members are destroyed only after this body, so without the reset sim.stop() would run
        // while the view still existed.
        view.reset();
        sim.stop();
    }

    // Declared first, so it is built before anything that asks for its port path and destroyed
    // last.
    TesterSimulator sim;
    bool started = false;
    DeviceSession session;
    QWidget window;
    LedFrame *leds;
    ScreenView *screen;
    QGroupBox *box;
    QPushButton *connectButton;
    QStatusBar *status;
    QTabWidget *tabs;
    QButtonGroup *group;
    // Declared after `window`, so even without the explicit reset it goes before the widgets it
    // was built over.
    std::unique_ptr<DeviceView> view;
    int opens = 0;
    QString port; // instead of the simulator's (another tester plugged in)
};

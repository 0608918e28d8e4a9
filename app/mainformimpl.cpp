#include "app/mainformimpl.h"

#include "app/AboutForm.h"
#include "app/ConnectionStatus.h"
#include "app/FocusFrameStyle.h"
#include "app/HelpForm.h"
#include "app/JobProgress.h"
#include "app/JobReporter.h"
#include "app/SettingsFormImpl.h"
#include "app/ShowMessage.h"
#include "app/WindowPlacement.h"
#include "archive/Archive.h"
#include "archive/ArchiveDownloads.h"
#include "common/AppSettings.h"
#include "common/Captions.h"
#include "common/UserDialogs.h"
#include "common/WholeFile.h"
#include "config/ParamStore.h"
#include "config/ui/ExtListView.h"
#include "meas/ui/ExtTable.h"
#include "meas/ui/MeasurementChart.h"
#include "remote/ScreenImage.h"
#include "remote/ui/DeviceView.h"
#include "remote/ui/Keypad.h"
#include "remote/ui/LedFrame.h"
#include "remote/ui/ScreenView.h"
#include "sla/ui/SLAWidget.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageWriter>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>

#include <optional>
#include <utility>

MainformImpl::MainformImpl(QWidget *parent) : QMainWindow(parent)
{
    setupUi(this);
    // The main window's editors are built over the store.
    paramStore = new ParamStore;
    deviceSession = new DeviceSession(this);
    archive = std::make_unique<Archive>();

    setWindowIcon(QIcon(QStringLiteral(":/images/tarvikrc.svg")));

    createMembers();
    setActionIcons();
    createMeasurementKinds();
    showKeyboardFocus();

    for (QToolBar *bar :
         {configToolBar, measurementsToolBar, deviceViewToolBar, settingsToolBar, helpToolBar})
        bar->hide();
    setModified(false);
    if (configTree)
        configTree->markUnchanged(); // the defaults the program starts with
    restoreSettings();
    makeConnections();
    setConnectedState(false);
}

MainformImpl::~MainformImpl()
{
    // The result table empties itself as it goes, after this object has stopped being one.
    resultTable->model()->disconnect(this);
    saveSettings();
    if (deviceView) {
        // A live connection ends before the widgets it drives go away.
        deviceView->requestStop();
        deviceView->portThreadStop();
        delete deviceView;
        deviceView = nullptr;
    }
    // A running job ends (its port closed) before the store and the pages it fills go away.
    deviceSession->cancelAndWait();
    delete helpForm;
    helpForm = nullptr;
    delete configTree; // before the store it edits
    configTree = nullptr;
    delete paramStore;
    paramStore = nullptr;
}

void MainformImpl::createMembers()
{
    aboutForm = new AboutForm(this, QStringLiteral("aboutForm"), true);
    aboutForm->setVersionText(versionText());
    aboutForm->hide();

    showMessage = new ShowMessage(this, QStringLiteral("showMessage"),
                                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    showMessage->hide();

    settingsForm = new SettingsFormImpl(this, QStringLiteral("settingsForm"), true);
    settingsForm->hide();
    deviceSession->setSettingsSource([this] { return settingsForm->portSettings(); });
    jobProgress = new JobProgress(*deviceSession, this);
    jobReporter = new JobReporter(*deviceSession, this);

    helpForm = new HelpForm(nullptr);
    // A window of its own, but not one that keeps the program running once the main window
    // has been closed.
    helpForm->setAttribute(Qt::WA_QuitOnClose, false);
    helpForm->hide();

    configTree = new ExtListView(paramStore, tab_0);
    configTree->setObjectName(QStringLiteral("configTree"));
    tab_0Layout->insertWidget(0, configTree);

    resultTable = new ExtTable(resultSplitter);
    resultTable->setObjectName(QStringLiteral("resultTable"));
    resultChart = new MeasurementChart(resultSplitter);
    resultChart->setObjectName(QStringLiteral("resultChart"));
    resultSplitter->setStretchFactor(0, 3);
    resultSplitter->setStretchFactor(1, 2);
    resultTypeComboBox->setCurrentIndex(0);

    slaWidget = new SLAWidget(
        *deviceSession, [this] { return settingsForm->serialNumber; }, tab_4);
    slaWidget->setObjectName(QStringLiteral("slaWidget"));
    tab_4Layout->addWidget(slaWidget);

    ledFrame = new LedFrame(deviceViewFrame);
    ledFrame->setObjectName(QStringLiteral("ledFrame"));
    ledFrame->setGeometry(0, 0, 321, 50);
    // Read at every change, so a log switched on in the settings applies to the next alarm.
    ledFrame->setLogSettings([this] {
        return LedLogSettings{settingsForm->logEnabled(), settingsForm->logFileName()};
    });
    deviceViewFrameLayout->addWidget(ledFrame, 0, 0, Qt::AlignTop);
    // Room the window has beyond the keypad goes to the mirrored screen, which grows in whole
    // steps when it is set to fit the window.
    tab_2Layout->setRowStretch(1, 1);
    tab_2Layout->setColumnStretch(1, 1);
    deviceViewFrameLayout->setRowStretch(1, 1);
    deviceViewFrameLayout->setAlignment(deviceViewButtonGroup, Qt::AlignHCenter);

    keypadButtonGroup = new QButtonGroup(this);
    keypadButtonGroup->setObjectName(QStringLiteral("keypadButtonGroup"));
    createKeypad(deviceViewButtonGroup, keypadButtonGroup);
    keypadButtonGroup->addButton(connectDevicePushButton, Keypad::ConnectButtonId);
    // After the page tabs come the keys: the tab bar itself, for the tab widget stands for the
    // last of its pages' widgets in the focus chain, and the keys would follow all of them.
    QWidget *previous = tabWidget->tabBar();
    setTabOrder(connectDevicePushButton, tabWidget);
    for (int id = 0; id < Keypad::KeyCount; ++id) {
        if (QAbstractButton *key = keypadButtonGroup->button(id)) {
            setTabOrder(previous, key);
            previous = key;
        }
    }

    createConnectionStatus();
    createJobMembers();
    createArchiveMembers();
    DeviceViewWidgets widgets;
    widgets.statistic = connectionStatus->statisticField();
    widgets.window = this;
    widgets.screen = screenShotLabel;
    widgets.connectButton = connectDevicePushButton;
    widgets.keypad = keypadButtonGroup;
    widgets.statusBar = statusBar();
    widgets.tabs = tabWidget;
    widgets.leds = ledFrame;
    deviceView = new DeviceView(widgets, *deviceSession);
}

void MainformImpl::showKeyboardFocus()
{
    // The keypad's keys and every page's buttons, the SLA page's included.
    auto *focusStyle = new FocusFrameStyle(QStyleFactory::create(style()->name()));
    focusStyle->setParent(this);
    for (QPushButton *button : tabWidget->findChildren<QPushButton *>())
        button->setStyle(focusStyle);
}

void MainformImpl::setActionIcons()
{
    // The actions of the tool bars; in the menus the same pictures stand beside the texts.
    const std::pair<QAction *, const char *> icons[] = {
        {newConfigurationAction, "new"},
        {openConfigurationAction, "open"},
        {saveConfigurationAction, "save"},
        {loadConfigurationAction, "load"},
        {sendConfigurationAction, "send"},
        {saveTableAction, "save_table"},
        {loadMeasurementsResultsAction, "results"},
        {saveScreenAction, "save_screen"},
        {settingsAction, "settings"},
        {helpAction, "help"},
    };
    for (const auto &[action, name] : icons)
        action->setIcon(QIcon(QStringLiteral(":/images/act_%1.png").arg(QLatin1String(name))));
}

void MainformImpl::makeConnections()
{
    connect(exitAction, &QAction::triggered, this, &MainformImpl::exit);
    connect(saveScreenAction, &QAction::triggered, this, &MainformImpl::saveScreen);

    connect(newConfigurationAction, &QAction::triggered, this, &MainformImpl::newFile);
    connect(openConfigurationAction, &QAction::triggered, this, &MainformImpl::loadFromFile);
    connect(saveConfigurationAction, &QAction::triggered, this, &MainformImpl::saveToFile);
    connect(saveConfigurationAsAction, &QAction::triggered, this, &MainformImpl::saveToFileAs);
    connect(loadConfigurationAction, &QAction::triggered, this, &MainformImpl::loadFromDevice);
    connect(sendConfigurationAction, &QAction::triggered, this, &MainformImpl::sendToDevice);

    connect(saveTableAction, &QAction::triggered, resultTable, &ExtTable::saveToFile);
    connect(saveChartAction, &QAction::triggered, resultChart, &MeasurementChart::saveChart);
    connect(resultChart, &MeasurementChart::rowPicked, this, [this](int row) {
        if (row < resultTable->rowCount()) {
            resultTable->selectRow(row);
            resultTable->scrollTo(resultTable->model()->index(row, 0));
        }
    });
    connect(loadMeasurementsResultsAction, &QAction::triggered, this,
            &MainformImpl::loadMesFromDevice);

    connect(loadNetworkStructAction, &QAction::triggered, this, &MainformImpl::slaLoadTableData);
    connect(saveNetworkStructAction, &QAction::triggered, this, &MainformImpl::slaSaveTableData);
    connect(checkAction, &QAction::triggered, slaWidget, &SLAWidget::check);
    connect(createReportAction, &QAction::triggered, slaWidget, &SLAWidget::saveReport);
    connect(createPdfReportAction, &QAction::triggered, slaWidget, &SLAWidget::savePdfReport);

    connect(settingsAction, &QAction::triggered, this, &MainformImpl::settingsFormShow);
    connect(helpAction, &QAction::triggered, this, &MainformImpl::helpFormShow);
    connect(aboutAction, &QAction::triggered, this, &MainformImpl::aboutFormShow);

    connect(configNewPushButton, &QPushButton::clicked, this, &MainformImpl::newFile);
    connect(configOpenPushButton, &QPushButton::clicked, this, &MainformImpl::loadFromFile);
    connect(configSavePushButton, &QPushButton::clicked, this, &MainformImpl::saveToFile);
    connect(configGetPushButton, &QPushButton::clicked, this, &MainformImpl::loadFromDevice);
    connect(configSetPushButton, &QPushButton::clicked, this, &MainformImpl::sendToDevice);
    connect(tableGetPushButton, &QPushButton::clicked, this, &MainformImpl::mtButtonHBoxLoad);
    connect(tableSavePushButton, &QPushButton::clicked, resultTable, &ExtTable::saveToFile);
    connect(measurementGetPushButton, &QPushButton::clicked, this,
            &MainformImpl::loadMesFromDevice);
    connect(measurementSavePushButton, &QPushButton::clicked, this, &MainformImpl::measSaveToFile);
    // Saving an empty table would write a file of one line feed.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(resultTable->model(), signal, this, &MainformImpl::updateTableSave);
    connect(resultTable->model(), &QAbstractItemModel::modelReset, this,
            &MainformImpl::updateTableSave);
    updateTableSave();

    connect(configTree, &ExtListView::edited, this, [this] { setModified(true); });
    connect(keypadButtonGroup, &QButtonGroup::idClicked, deviceView, &DeviceView::sendKey);
    connect(connectDevicePushButton, &QAbstractButton::toggled, this, &MainformImpl::connectDevice);

    connect(deviceSession, &DeviceSession::busyChanged, this, &MainformImpl::updateDeviceActions);
    connect(deviceSession, &DeviceSession::portMissing, settingsForm,
            &SettingsFormImpl::askForPort);
    connect(deviceSession, &DeviceSession::identified, this,
            [this](const QString &, int, quint16 serialNumber, quint32 version) {
                settingsForm->serialNumber = serialNumber;
                testerVersion = version;
            });
    connect(deviceView, &DeviceView::connectionFailed, jobReporter,
            [this](const Outcome &outcome) { jobReporter->show(outcome); });
    connect(slaWidget, &SLAWidget::checked, this,
            [this](const QByteArray &reply, const Sla::Selections &selections,
                   const Sla::Figures &figures, const SlaReportData &report) {
                archiveDownload(ArchiveDownloads::slaCheck(reply, selections, report, figures));
            });
    connectConnectionStatus();
    createPageShortcuts();
}

void MainformImpl::createPageShortcuts()
{
    // Wherever the focus is (a page's tree, table or text keeps Tab for itself), as in a
    // browser; pages that are off while connected are passed over.
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto &[key, step] : keys) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { stepPage(step); });
    }
}

void MainformImpl::stepPage(int step)
{
    const int count = tabWidget->count();
    int page = tabWidget->currentIndex();
    for (int tried = 1; tried < count; ++tried) {
        page = (page + step + count) % count;
        if (tabWidget->isTabEnabled(page)) {
            tabWidget->setCurrentIndex(page);
            return;
        }
    }
}

void MainformImpl::setModified(bool on)
{
    modified = on;
    updateCaption();
}

void MainformImpl::updateCaption()
{
    QString caption = modified ? tr("TarvikRC *") : tr("TarvikRC");
    if (!configFileName.isEmpty())
        caption += QStringLiteral(" - ") + QFileInfo(configFileName).fileName();
    setWindowTitle(caption);
}

bool MainformImpl::startDeviceJob(const QString &label, DeviceSession::Job job,
                                  std::function<void()> onSuccess)
{
    if (isDeviceBusy() || connected)
        return false;
    jobActive = true;
    updateDeviceActions();
    const bool started = deviceSession->start(
        std::move(job),
        // A failure is told by the job reporter once the session has finished.
        [this, onSuccess = std::move(onSuccess)](const Outcome &outcome) {
            if (outcome.succeeded() && onSuccess)
                onSuccess();
            jobActive = false;
            updateDeviceActions();
        },
        DeviceSession::Kind::Foreground, label);
    if (!started && jobActive) {
        jobActive = false;
        updateDeviceActions();
    }
    return started;
}

QString MainformImpl::portName() const
{
    return settingsForm ? settingsForm->portName() : QString();
}

QString MainformImpl::documentationFolder() const
{
    return HelpForm::helpFolder(QCoreApplication::applicationDirPath());
}

void MainformImpl::exit()
{
    close();
}

bool MainformImpl::confirmDiscardModified()
{
    if (!modified)
        return true;
    const int answer = UserDialogs::instance().message(
        this, UserDialogs::Kind::Warning, tr("Warning"),
        tr("The configuration has been modified\nDo you whant to save changes?"),
        UserDialogs::Yes | UserDialogs::No | UserDialogs::Cancel, UserDialogs::Yes,
        UserDialogs::Cancel);
    if (answer == UserDialogs::Yes) {
        saveToFile();
        // A save that was cancelled or failed keeps the edits: going on would lose them.
        return !modified;
    }
    return answer == UserDialogs::No;
}

void MainformImpl::closeEvent(QCloseEvent *event)
{
    if (!confirmDiscardModified()) {
        event->ignore();
        return;
    }
    // A download or send still talking to the tester is stopped: ETX, port closed, nothing
    // half-applied. A remote-view connection ends with the window, as a disconnect does.
    if (deviceSession->currentKind() == DeviceSession::Kind::Foreground)
        deviceSession->cancelAndWait();
    // The help window has no parent: it would stay on the screen after the program ended.
    helpForm->close();
    event->accept();
}

void MainformImpl::saveScreen()
{
    QStringList filters;
    for (const QByteArray &format : QImageWriter::supportedImageFormats())
        filters << QStringLiteral("*.") + QString::fromLatin1(format);

    UserDialogs::FileRequest request;
    request.parent = this;
    request.caption = tr("Save screen as...");
    request.directory = QDir::currentPath();
    request.filter = filters.join(QStringLiteral(";;"));
    request.selectedFilter = QStringLiteral("*.png");
    request.save = true;
    // A bare name takes the chosen format's suffix: "shot" with the PNG filter is "shot.png".
    const QString fileName = dialogs::fileName(request);
    if (fileName.isEmpty())
        return;

    const QString format = request.selectedFilter.mid(2);
    const QPixmap &pixmap = deviceView->screenPixmap();
    QString reason;
    if (ScreenImage::writeFile(pixmap.toImage(), fileName, format.toLatin1(), &reason))
        dialogs::information(this, Caption::program(),
                             tr("Screenshot saved.") + u'\n' + QDir::toNativeSeparators(fileName));
    else
        dialogs::critical(this, Caption::program(),
                          reason.isEmpty()
                              ? tr("Can't save screenshot.")
                              : tr("Can't save screenshot.") + QLatin1Char('\n') + reason);
}

void MainformImpl::helpFormShow()
{
    helpForm->showIndex(documentationFolder());
    if (!helpForm->isVisible())
        placeOnScreen(helpForm);
    helpForm->show();
    helpForm->raise();
    helpForm->activateWindow();
}

void MainformImpl::placeOnScreen(QWidget *window) const
{
    // A window of its own opens over this one, whole on the screen this one is on: never
    // larger than its free area, its title bar never above or below it.
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    const QRect room = where->availableGeometry();
    // The window manager's frame is not known before the window is shown.
    const QSize frameAllowance(16, 48);
    const QSize size
        = window->size().boundedTo(room.size() - frameAllowance).expandedTo(window->minimumSize());
    window->resize(size);
    QRect placed(QPoint(0, 0), size + frameAllowance);
    placed.moveCenter(frameGeometry().center());
    placed.moveLeft(qMax(room.left(), qMin(placed.left(), room.right() + 1 - placed.width())));
    placed.moveTop(qMax(room.top(), qMin(placed.top(), room.bottom() + 1 - placed.height())));
    window->move(placed.topLeft());
}

void MainformImpl::aboutFormShow()
{
    aboutForm->show();
    aboutForm->raise();
}

void MainformImpl::settingsFormShow()
{
    settingsForm->show();
    settingsForm->raise();
}

void MainformImpl::connectDevice(bool on)
{
    const QString port = portName();
    if (port.isEmpty()) {
        // No port configured: the button pops up again and the settings dialog asks for one.
        if (on) {
            connectDevicePushButton->setChecked(false);
            settingsForm->askForPort();
        }
        return;
    }

    if (on) {
        connectButtonOff = true;
        connectDevicePushButton->setText(tr("Off"));
        deviceView->portThreadStart(port);
    } else {
        connectButtonOff = false;
        connectDevicePushButton->setText(tr("On"));
        deviceView->requestStop();
        deviceView->portThreadStop();
    }
    // A connection that could not be opened has released the button again meanwhile.
    setConnectedState(connectDevicePushButton->isChecked());
}

void MainformImpl::setConnectedState(bool on)
{
    // The keys follow the remote view: only a live picture takes them.
    connected = on;
    for (int page = 1; page < tabWidget->count(); ++page)
        tabWidget->setTabEnabled(page, !on);
    // The polling job holds the port: no other device operation, including by accelerator.
    for (QMenu *menu : {configurationMenu, settingsMenu, measurementsMenu, slaMenu}) {
        menu->menuAction()->setEnabled(!on);
        for (QAction *action : menu->actions())
            action->setEnabled(!on);
    }
    for (QToolBar *bar : {configToolBar, settingsToolBar, measurementsToolBar})
        bar->setEnabled(!on);
    updateDeviceActions();
    updateTableSave();
}

void MainformImpl::updateTableSave()
{
    const bool rows = resultTable->rowCount() > 0;
    saveTableAction->setEnabled(rows && !connected);
    tableSavePushButton->setEnabled(rows);
}

bool MainformImpl::isDeviceBusy() const
{
    return jobActive
           || (deviceSession->isBusy()
               && deviceSession->currentKind() == DeviceSession::Kind::Foreground);
}

void MainformImpl::updateDeviceActions()
{
    // While a job runs, the actions that would start another one are off; the rest of the
    // window (files, pages, settings) stays usable.
    const bool busy = isDeviceBusy();
    const bool idle = !busy && !connected;
    QList<QAction *> actions{loadConfigurationAction, sendConfigurationAction,
                             loadMeasurementsResultsAction, checkAction};
    actions << measurementActions();
    for (QAction *action : std::as_const(actions))
        action->setEnabled(idle);
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(configGetPushButton),
                                    static_cast<QAbstractButton *>(configSetPushButton),
                                    static_cast<QAbstractButton *>(tableGetPushButton),
                                    static_cast<QAbstractButton *>(measurementGetPushButton)})
        button->setEnabled(idle);
    if (slaWidget)
        slaWidget->setCheckEnabled(idle);
    connectDevicePushButton->setEnabled(!busy);
    connectDeviceAction->setEnabled(!busy);
}

void MainformImpl::restoreSettings()
{
    QSettings settings = AppSettings::open();
    settings.beginGroup(QStringLiteral("/Geometry"));
    const auto number = [&settings](const char *key) -> std::optional<int> {
        bool ok = false;
        const int value = settings.value(QLatin1String(key)).toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    };
    WindowPlacement::Saved saved;
    const std::optional<int> x = number("X");
    const std::optional<int> y = number("Y");
    if (x && y)
        saved.framePosition = QPoint(*x, *y);
    const std::optional<int> width = number("Width");
    const std::optional<int> height = number("Height");
    if (width && height && *width > 0 && *height > 0)
        saved.clientSize = QSize(*width, *height);
    settings.endGroup();

    WindowPlacement::Environment environment;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        environment.availableScreens << primary->availableGeometry();
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            environment.availableScreens << screen->availableGeometry();
    }
    // Known once the window manager has framed the window; before that the frame is taken as
    // none, and the stored frame position still puts the frame where it was.
    environment.frame = QMargins(geometry().left() - frameGeometry().left(),
                                 geometry().top() - frameGeometry().top(),
                                 frameGeometry().right() - geometry().right(),
                                 frameGeometry().bottom() - geometry().bottom());
    environment.defaultClientSize = firstStartSize();
    environment.minimumClientSize = minimumSizeHint().expandedTo(minimumSize());
    const WindowPlacement::Placement placement = WindowPlacement::place(saved, environment);
    resize(placement.clientSize);
    move(placement.framePosition);
    // Centred before the window manager has said how large its frame is: centre again once
    // it has.
    centreWhenFramed = !saved.framePosition.has_value() && environment.frame.isNull();
    placedAt = placement.framePosition;

    settingsForm->readSettings(settings);
    screenShotLabel->setScale(
        settings.value(QStringLiteral("/DeviceView/Scale"), ScreenView::Fit).toInt());
    job = JobSettings::read(settings);
    showJob();
}

QSize MainformImpl::firstStartSize() const
{
    // Wide enough for every page's tab label in the language loaded (the Russian ones are the
    // longest); the layout margins and the tab widget's frame come on top of the bar itself.
    const int tabsWidth = tabWidget->tabBar()->sizeHint().width()
                          + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
                          + 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin) + 16;
    return QSize(536, 642).expandedTo(minimumSizeHint()).expandedTo(QSize(tabsWidth, 0));
}

void MainformImpl::saveSettings()
{
    QSettings settings = AppSettings::open();
    settings.beginGroup(QStringLiteral("/Geometry"));
    settings.setValue(QStringLiteral("X"), x());
    settings.setValue(QStringLiteral("Y"), y());
    settings.setValue(QStringLiteral("Width"), width());
    settings.setValue(QStringLiteral("Height"), height());
    settings.endGroup();
    settings.setValue(QStringLiteral("/DeviceView/Scale"), screenShotLabel->scale());

    settingsForm->writeSettings(settings);
}

void MainformImpl::retranslateTexts()
{
    setModified(modified);
    if (connectButtonOff)
        connectDevicePushButton->setText(tr("Off"));
    retranslateConnectionTexts();
    retranslateJobTexts();
}

void MainformImpl::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (!centreWhenFramed || frameGeometry() == geometry())
        return;
    centreWhenFramed = false;
    if (pos() != placedAt)
        return; // moved on purpose meanwhile
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        const QPoint at(qMax(frame.left(), screen->availableGeometry().left()),
                        qMax(frame.top(), screen->availableGeometry().top()));
        if (at != pos())
            move(at);
    }
}

void MainformImpl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        retranslateTexts();
        retranslateMeasurementKinds();
    }
    QMainWindow::changeEvent(event);
}

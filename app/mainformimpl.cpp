#include "app/mainformimpl.h"

#include "app/AboutForm.h"
#include "app/AppSettings.h"
#include "app/HelpForm.h"
#include "app/SettingsFormImpl.h"
#include "app/ShowMessage.h"
#include "common/UserDialogs.h"
#include "common/WholeFile.h"
#include "config/ExtListView.h"
#include "config/ParamStore.h"
#include "meas/ExtTable.h"
#include "meas/MeasurementChart.h"
#include "remote/DeviceView.h"
#include "remote/Keypad.h"
#include "remote/LedFrame.h"
#include "sla/SLAWidget.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImageWriter>
#include <QScreen>
#include <QSettings>

#include <utility>

MainformImpl *mainWindow = nullptr;

MainformImpl::MainformImpl(QWidget *parent) : QMainWindow(parent)
{
    setupUi(this);
    mainWindow = this;
    // The entry creates the store before the application object; tests may not.
    if (!paramStore)
        paramStore = new ParamStore;
    // The store's rule warnings appear over the main window.
    paramStore->setDialogParent([] { return static_cast<QWidget *>(mainWindow); });

    setWindowIcon(QIcon(QStringLiteral(":/images/tarvikrc.svg")));
    resize(size().expandedTo(minimumSizeHint()));

    createMembers();
    setActionIcons();

    for (QToolBar *bar :
         {configToolBar, measurementsToolBar, deviceViewToolBar, settingsToolBar, helpToolBar})
        bar->hide();
    statusBar()->hide();
    setModified(false);
    restoreSettings();
    makeConnections();
    setConnectedState(false);
}

MainformImpl::~MainformImpl()
{
    saveSettings();
    if (deviceView) {
        // A live connection ends before the widgets it drives go away.
        deviceView->requestStop();
        deviceView->portThreadStop();
        delete deviceView;
        deviceView = nullptr;
    }
    delete helpForm;
    helpForm = nullptr;
    if (mainWindow == this)
        mainWindow = nullptr;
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
        portOpener(), [this] { return settingsForm->serialNumber; }, tab_4);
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
    deviceViewFrameLayout->setAlignment(deviceViewButtonGroup, Qt::AlignHCenter);

    keypadButtonGroup = new QButtonGroup(this);
    keypadButtonGroup->setObjectName(QStringLiteral("keypadButtonGroup"));
    createKeypad(deviceViewButtonGroup, keypadButtonGroup);
    keypadButtonGroup->addButton(connectDevicePushButton, Keypad::ConnectButtonId);
    QWidget *previous = tabWidget;
    setTabOrder(connectDevicePushButton, tabWidget);
    for (int id = 0; id < Keypad::KeyCount; ++id) {
        if (QAbstractButton *key = keypadButtonGroup->button(id)) {
            setTabOrder(previous, key);
            previous = key;
        }
    }

    DeviceViewWidgets widgets;
    widgets.window = this;
    widgets.screenLabel = screenShotLabel;
    widgets.connectButton = connectDevicePushButton;
    widgets.keypad = keypadButtonGroup;
    widgets.statusBar = statusBar();
    widgets.tabs = tabWidget;
    widgets.leds = ledFrame;
    deviceView = new DeviceView(widgets, portOpener());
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
        {loadEventsStatisticsAction, "events"},
        {loadJitterMeasurementsAction, "jitter"},
        {loadMtjMeasurementsAction, "mtj"},
        {loadJtfMeasurementsAction, "jtf"},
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
    connect(loadConfigurationAction, &QAction::triggered, this, &MainformImpl::loadFromDevice);
    connect(sendConfigurationAction, &QAction::triggered, this, &MainformImpl::sendToDevice);

    connect(saveTableAction, &QAction::triggered, resultTable, &ExtTable::saveToFile);
    connect(saveChartAction, &QAction::triggered, resultChart, &MeasurementChart::saveChart);
    connect(loadEventsStatisticsAction, &QAction::triggered, this,
            &MainformImpl::measLoadEventStat);
    connect(loadJitterMeasurementsAction, &QAction::triggered, this,
            &MainformImpl::measLoadJitterDate);
    connect(loadMtjMeasurementsAction, &QAction::triggered, this,
            &MainformImpl::measLoadMTJResults);
    connect(loadJtfMeasurementsAction, &QAction::triggered, this,
            &MainformImpl::measLoadJTFResults);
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

    connect(configTree, &ExtListView::edited, this, [this] { setModified(true); });
    connect(keypadButtonGroup, &QButtonGroup::idClicked, deviceView, &DeviceView::sendKey);
    connect(connectDevicePushButton, &QAbstractButton::toggled, this,
            &MainformImpl::connectDevice);
}

void MainformImpl::setModified(bool on)
{
    modified = on;
    setWindowTitle(on ? tr("TarvikRC *") : tr("TarvikRC"));
}

PortOpener MainformImpl::portOpener()
{
    return [this] { return settingsForm->openDevicePort(); };
}

QString MainformImpl::portName() const
{
    return settingsForm ? settingsForm->portName() : QString();
}

QString MainformImpl::documentationFolder() const
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/doc");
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
    request.save = true;
    const QString fileName = UserDialogs::instance().fileName(request);
    if (fileName.isEmpty())
        return;

    // The name is used as typed: "shot" with the PNG filter writes a PNG file named "shot".
    const QString format = request.selectedFilter.mid(2);
    const QPixmap &pixmap = deviceView->screenPixmap();
    bool saved = false;
    if (!format.isEmpty() && !pixmap.isNull()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format.toLatin1());
        saved = writer.write(pixmap.toImage()) && WholeFile::write(fileName, bytes);
    }
    if (saved)
        dialogs::information(this, tr("r4id"), tr("Screenshot saved."));
    else
        dialogs::critical(this, tr("r4id"), tr("Can't save screenshot."));
}

void MainformImpl::helpFormShow()
{
    helpForm->showIndex(documentationFolder());
    helpForm->show();
    helpForm->raise();
    helpForm->activateWindow();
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
    // No port configured: the button toggles on its own and nothing else changes.
    if (port.isEmpty())
        return;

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

void MainformImpl::setConnectedState(bool connected)
{
    for (int id = 0; id < Keypad::KeyCount; ++id) {
        if (QAbstractButton *key = keypadButtonGroup->button(id))
            key->setEnabled(connected);
    }
    for (int page = 1; page < tabWidget->count(); ++page)
        tabWidget->setTabEnabled(page, !connected);
    // The polling thread holds the port: no other device operation, including by accelerator.
    for (QMenu *menu : {configurationMenu, settingsMenu, measurementsMenu, slaMenu}) {
        menu->menuAction()->setEnabled(!connected);
        for (QAction *action : menu->actions())
            action->setEnabled(!connected);
    }
    for (QToolBar *bar : {configToolBar, settingsToolBar, measurementsToolBar})
        bar->setEnabled(!connected);
}

void MainformImpl::restoreSettings()
{
    QSettings settings = AppSettings::open();
    settings.beginGroup(QStringLiteral("/Geometry"));
    const int y = settings.value(QStringLiteral("Y"), this->y()).toInt();
    const int x = settings.value(QStringLiteral("X"), this->x()).toInt();
    // A position on a monitor that is no longer attached would hide the window.
    if (QGuiApplication::screenAt(QPoint(x + 40, y + 20)) != nullptr)
        move(x, y);
    const int height = settings.value(QStringLiteral("Height"), this->height()).toInt();
    const int width = settings.value(QStringLiteral("Width"), this->width()).toInt();
    if (width > 0 && height > 0)
        resize(width, height);
    settings.endGroup();

    settingsForm->readSettings(settings);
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

    settingsForm->writeSettings(settings);
}

void MainformImpl::retranslateTexts()
{
    setModified(modified);
    if (connectButtonOff)
        connectDevicePushButton->setText(tr("Off"));
}

void MainformImpl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        retranslateTexts();
    }
    QMainWindow::changeEvent(event);
}

// The settings dialog's "Find tester" and "Test": both run as jobs on the device session, so the
// window stays responsive, the port is never shared with another exchange, and "Stop" ends them
// at once. Results go into the list and the line under it, never into message boxes.
#include "app/PortComboBox.h"
#include "app/SettingsFormImpl.h"

#include "link/CancelToken.h"
#include "link/DeviceSession.h"
#include "link/JobContext.h"
#include "link/SerialPort.h"

#include <QHideEvent>
#include <QPointer>

#include <memory>

namespace {

// These are the column indexes of testerTreeWidget, the list of testers found.
enum Column { PortColumn, SerialColumn, FirmwareColumn };

QString firmwareText(quint32 version)
{
    const QString text = versionText(version);
    // Versions below LowestAcceptedVersion are marked "(too old)" in the list.
    if (version < LowestAcceptedVersion)
        return SettingsFormImpl::tr("%1 (too old)").arg(text);
    return text;
}

} // namespace

// Cancellation waits here only while a search or test is running and a session is set.
SettingsFormImpl::~SettingsFormImpl()
{
    // The job reports to this dialog from the session's thread: it must have ended first.
    if (testing != Testing::None && session)
        session->cancelAndWait(5000, false);
}

void SettingsFormImpl::setDeviceSession(DeviceSession *deviceSession)
{
    session = deviceSession;
}

void SettingsFormImpl::setPortListSource(std::function<QStringList()> source)
{
    // When no source is set, findTester uses PortComboBox::systemPorts().
    portListSource = std::move(source);
}

int SettingsFormImpl::typedBaudRate() const
{
    // Reads the speed from the combo, not from baud, so Find and Test use the chosen speed before
    // Ok. A value of 0 means the system's speed.
    return baudRateComboBox->currentData().toInt();
}

void SettingsFormImpl::showProbeStatus(const QString &text)
{
    probeStatusLabel->setText(text);
}

bool SettingsFormImpl::startTesting(Testing what, const PortSettings &settings,
                                    std::function<Outcome(JobContext &)> job,
                                    std::function<void(const Outcome &)> done)
{
    // A second start while one is running is refused without a status line. A missing or busy
    // session is refused with one.
    if (testing != Testing::None)
        return false;
    if (!session || session->isBusy()) {
        showProbeStatus(tr("Another exchange with the tester is running. Try again when it has "
                           "ended."));
        return false;
    }
    // testing is set before the start so the buttons already read "Stop". It is reset if startWith
    // refuses.
    testing = what;
    updateTestButtons();
    QPointer<SettingsFormImpl> self(this);
    const bool started = session->startWith(
        settings, std::move(job),
        [self, done = std::move(done)](const Outcome &outcome) {
            // If the dialog is gone, the completion does nothing. Otherwise the state is reset
            // first and then the caller's done runs.
            if (!self)
                return;
            self->testingEnded();
            done(outcome);
        },
        DeviceSession::Kind::Dialog);
    if (!started) {
        testing = Testing::None;
        updateTestButtons();
    }
    return started;
}

void SettingsFormImpl::testingEnded()
{
    testing = Testing::None;
    updateTestButtons();
}

void SettingsFormImpl::updateTestButtons()
{
    // The running action's button becomes "Stop", and the other button is disabled until it ends.
    findTesterPushButton->setText(testing == Testing::Find ? tr("Stop") : tr("Find tester"));
    testPortPushButton->setText(testing == Testing::Test ? tr("Stop") : tr("Test"));
    findTesterPushButton->setEnabled(testing != Testing::Test);
    testPortPushButton->setEnabled(testing != Testing::Find);
}

void SettingsFormImpl::stopTesting()
{
    // This only asks the session to cancel. testing is reset later, when the completion callback
    // runs.
    if (testing != Testing::None && session)
        session->cancelJob(false); // nothing to tell: the ports tried are left as found
}

void SettingsFormImpl::findTester()
{
    // The same button stops a running search.
    if (testing == Testing::Find) {
        stopTesting();
        return;
    }
    QStringList ports = portListSource ? portListSource() : PortComboBox::systemPorts();
    const QString typed = portNameComboBox->currentText().trimmed();
    // A typed port that is not in the list goes first. For example, typed "X" with ["A"] gives
    // ["X", "A"].
    if (!typed.isEmpty() && !ports.contains(typed))
        ports.prepend(typed);
    if (ports.isEmpty()) {
        showProbeStatus(tr("The system lists no serial port. Type the port name and press "
                           "\"Test\"."));
        return;
    }

    // The list is cleared only once there are ports to try.
    testerTreeWidget->clear();
    const int baud = typedBaudRate();
    auto results = std::make_shared<QList<ProbeResult>>();
    QPointer<SettingsFormImpl> self(this);
    // The search runs on the session's thread. Each result is posted to the dialog's thread, and
    // self is checked again there because the dialog may go in between.
    auto job = [self, ports, baud, results](JobContext &context) {
        *results
            = TesterProbe::findTesters(ports, baud, &context.cancelToken(),
                                       [self](int done, int total, const ProbeResult &result) {
                                           QMetaObject::invokeMethod(
                                               self.data(),
                                               [self, done, total, result] {
                                                   if (self)
                                                       self->showProbeResult(result, done, total);
                                               },
                                               Qt::QueuedConnection);
                                       });
        // A search that was not stopped is Done even when no tester answered.
        return context.isCancelled() ? Outcome::cancelled() : Outcome::done();
    };
    if (startTesting(
            Testing::Find, PortSettings{QString(), baud}, job,
            [self, results](const Outcome &outcome) { self->searchEnded(outcome, *results); }))
        showProbeStatus(tr("Looking for the tester (ports to try: %1)...").arg(ports.size()));
}

void SettingsFormImpl::showProbeResult(const ProbeResult &result, int done, int total)
{
    // done counts the ports already tried: done 2 of 5 shows "port 3 of 5". When done equals
    // total, no progress line is shown.
    if (testing == Testing::Find && done < total)
        showProbeStatus(tr("Looking for the tester: port %1 of %2...").arg(done + 1).arg(total));
    // Only answering testers get a row; busy ports are reported in searchEnded.
    if (result.status != ProbeResult::Status::Found)
        return;
    auto *item = new QTreeWidgetItem(testerTreeWidget);
    item->setText(PortColumn, result.port);
    item->setText(SerialColumn, QString::number(result.identification.serialNumber));
    item->setText(FirmwareColumn, firmwareText(result.identification.version));
    for (int column = 0; column < testerTreeWidget->columnCount(); ++column)
        testerTreeWidget->resizeColumnToContents(column);
}

void SettingsFormImpl::searchEnded(const Outcome &outcome, const QList<ProbeResult> &results)
{
    // For example, a search stopped after one tester was found, with one busy port, gives three
    // lines: stopped, found 1, and the busy port.
    QStringList inUse;
    int found = 0;
    for (const ProbeResult &result : results) {
        if (result.status == ProbeResult::Status::Found)
            ++found;
        else if (result.status == ProbeResult::Status::InUse)
            inUse << result.port;
    }
    QStringList lines;
    if (outcome.status == Outcome::Status::Cancelled)
        lines << tr("Search stopped.");
    if (found > 0)
        lines << tr("Testers found: %1. Click one to use its port.").arg(found);
    else
        lines << tr("No tester answered.");
    if (!inUse.isEmpty())
        lines << tr("In use by another program, not tried: %1.")
                     .arg(inUse.join(QStringLiteral(", ")));
    showProbeStatus(lines.join(QLatin1Char('\n')));
    // A single tester is selected at once, and testerPicked copies its port into the field.
    if (found == 1)
        testerTreeWidget->setCurrentItem(testerTreeWidget->topLevelItem(0));
}

void SettingsFormImpl::testerPicked(QTreeWidgetItem *item)
{
    // item is null when the list is cleared.
    if (item)
        portNameComboBox->setEditText(item->text(PortColumn));
}

void SettingsFormImpl::testPort()
{
    if (testing == Testing::Test) {
        stopTesting();
        return;
    }
    // Tests the trimmed typed port at the speed shown in the combo, not the saved settings.
    const PortSettings settings{portNameComboBox->currentText().trimmed(), typedBaudRate()};
    if (settings.name.isEmpty()) {
        showProbeStatus(tr("Type or pick the port the tester is on first."));
        return;
    }
    const QString where = settings.name + QStringLiteral(" (") + lineSpeedText(settings.baudRate)
                          + QLatin1Char(')');
    auto identification = std::make_shared<Identification>();
    auto job = [identification](JobContext &context) {
        // The identification is taken after the open attempt, before the port is checked. A failed
        // open returns openFailure, and an open port is closed before Done.
        std::unique_ptr<SerialPort> port = context.openPort();
        *identification = context.identification();
        if (!port)
            return context.openFailure();
        port->close();
        return context.finish(Outcome::done());
    };
    QPointer<SettingsFormImpl> self(this);
    const bool started = startTesting(
        Testing::Test, settings, job, [self, where, identification](const Outcome &outcome) {
            // Done reports the serial number and firmware, Cancelled reports the stop, and any
            // other outcome shows its own text.
            switch (outcome.status) {
            case Outcome::Status::Done:
                self->showProbeStatus(tr("Tester found on %1: serial number %2, firmware %3.")
                                          .arg(where)
                                          .arg(identification->serialNumber)
                                          .arg(versionText(identification->version)));
                break;
            case Outcome::Status::Cancelled:
                self->showProbeStatus(tr("Test stopped."));
                break;
            default:
                self->showProbeStatus(outcome.text);
                break;
            }
        });
    if (started)
        showProbeStatus(tr("Testing %1...").arg(where));
}

void SettingsFormImpl::hideEvent(QHideEvent *event)
{
    // Closing the dialog ends what it started: nobody would see the result.
    stopTesting();
    QDialog::hideEvent(event);
}

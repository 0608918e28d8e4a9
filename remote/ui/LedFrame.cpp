/*
 * Shows eight Led widgets in a row. While the timer runs, every 100 ms it reads a 16-bit LED word
 * from a supplied callback, decodes each LED's colour code through LedWord, and redraws only when
 * the word differs from the last one shown. Each LED whose alarm state changes between the
 * previous and the new word appends a timestamped line to the log file named by the settings
 * callback. A failed log write stops the timer, shows an error dialog, calls the connection-end
 * callback and resets the LEDs to grey. Without a callback the word is 0, nothing is logged and no
 * connection is ended.
 */
#include "remote/ui/LedFrame.h"

#include "common/Captions.h"
#include "common/FileProblem.h"

#include "common/Logging.h"
#include "common/UserDialogs.h"
#include "remote/LedWord.h"
#include "remote/ui/Led.h"

#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>

namespace {

// The alarms' full names, in LED order (LOS first); the tooltip of each LED.
const char *const AlarmNames[LedWord::LedCount] = {
    QT_TRANSLATE_NOOP("LedFrame", "LOS: loss of signal"),
    QT_TRANSLATE_NOOP("LedFrame", "AIS: alarm indication signal"),
    QT_TRANSLATE_NOOP("LedFrame", "LOF: loss of frame alignment"),
    QT_TRANSLATE_NOOP("LedFrame", "LOM: loss of multiframe alignment"),
    QT_TRANSLATE_NOOP("LedFrame", "RDI: remote defect indication"),
    QT_TRANSLATE_NOOP("LedFrame", "SER: errors in the received signal"),
    QT_TRANSLATE_NOOP("LedFrame", "RMA: remote multiframe alarm"),
    QT_TRANSLATE_NOOP("LedFrame", "LSS: loss of test sequence synchronisation"),
};

} // namespace

LedFrame::LedFrame(QWidget *parent) : QFrame(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(0);
    for (int i = 0; i < LedWord::LedCount; ++i) {
        leds[size_t(i)] = new Led(this);
        leds[size_t(i)]->setObjectName(LedWord::name(i) + QStringLiteral("Led"));
        leds[size_t(i)]->setLabelText(LedWord::name(i));
        layout->addWidget(leds[size_t(i)]);
    }
    // Set here and again on each language change, because tr() translates only when it is called.
    setAlarmToolTips();
    connect(&timer, &QTimer::timeout, this, &LedFrame::displayLedState);
}

void LedFrame::setAlarmToolTips()
{
    for (int i = 0; i < LedWord::LedCount; ++i)
        leds[size_t(i)]->setToolTip(tr(AlarmNames[i]));
}

void LedFrame::changeEvent(QEvent *event)
{
    // Re-running tr() on the stored untranslated names picks up the newly installed translation.
    if (event->type() == QEvent::LanguageChange)
        setAlarmToolTips();
    QFrame::changeEvent(event);
}

void LedFrame::setStateSource(std::function<quint16()> source)
{
    stateSource = std::move(source);
}

void LedFrame::setConnectionEnd(std::function<void()> end)
{
    connectionEnd = std::move(end);
}

void LedFrame::setLogSettings(std::function<LedLogSettings()> settings)
{
    logSettings = std::move(settings);
}

Led *LedFrame::led(int index) const
{
    // Indexes outside 0 to LedCount - 1 give nullptr.
    return index >= 0 && index < LedWord::LedCount ? leds[size_t(index)] : nullptr;
}

void LedFrame::startLedRefresh()
{
    // The first refresh comes one interval later, not at once; calling this while running restarts
    // the interval.
    timer.start(100);
}

void LedFrame::stopLedRefresh()
{
    timer.stop();
    for (Led *l : leds)
        l->setState(0);
    // Matches the all-grey display, so the next refresh compares against a word of 0, not against
    // the word seen before the stop.
    ledState = 0;
}

void LedFrame::displayLedState()
{
    // Without a source the word is 0, which right after a stop equals ledState, so nothing is
    // redrawn or logged.
    const quint16 word = stateSource ? stateSource() : 0;
    if (word == ledState)
        return;
    // From LSS up to LOS, so the log lines of one refresh come in that order.
    for (int i = 0; i < LedWord::LedCount; ++i) {
        const int index = LedWord::LedCount - 1 - i;
        const uchar now = LedWord::code(word, index);
        leds[size_t(index)]->setState(now);
        // Only LEDs whose alarm changed between the old and new word are logged. On failure
        // writeLog has already called stopLedRefresh, which set ledState to 0; returning here
        // keeps that reset instead of storing word.
        if (LedWord::alarmChanged(ledState, word, index) && !writeLog(now, uchar(index)))
            return; // the connection has ended; this refresh is abandoned
    }
    // Stored only after all eight LEDs are handled, so every alarmChanged check above compared
    // against the same previous word.
    ledState = word;
}

bool LedFrame::writeLog(uchar state, uchar index)
{
    // Read at each call; with no callback the default settings have logging off.
    const LedLogSettings settings = logSettings ? logSettings() : LedLogSettings{};
    // Logging switched off counts as success, so the refresh carries on.
    if (!settings.enabled)
        return true;
    const QByteArray line = LedWord::logLine(QDateTime::currentDateTime(), index, state);
    // Unbuffered, so the line reaches the file now and a full disk shows at this write.
    QFile file(settings.fileName);
    // The file is opened and closed for each line, and an empty name fails before any open is
    // tried; a write shorter than the line counts as a failure.
    const bool logged
        = !settings.fileName.isEmpty()
          && file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
          && file.write(line) == line.size();
    if (!logged) {
        // A line that cannot be written ends logging like a file that cannot be opened.
        qCWarning(lcRemote) << "cannot write the alarm log" << settings.fileName
                            << file.errorString();
        // Stopped before the dialog and the callback run, so no further refresh is scheduled while
        // the failure is being reported.
        timer.stop();
        QString text = tr("Can't open log file");
        // With no file name the plain message stands; otherwise FileProblem::message adds the
        // file, the write access and Qt's error text.
        if (!settings.fileName.isEmpty()) {
            text = FileProblem::message(text, settings.fileName, FileProblem::Access::Write,
                                        file.errorString());
        }
        dialogs::critical(window(), Caption::program(), text);
        if (connectionEnd)
            connectionEnd();
        // Runs after connectionEnd, so the LEDs end grey and ledState 0 whatever that callback
        // did.
        stopLedRefresh();
        return false;
    }
    return true;
}

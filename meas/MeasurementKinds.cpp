/*
 * Builds the fixed table of the four measurement kinds: event statistics, jitter, MTJ and JTF.
 * Each kind bundles its wire description, its user texts, its table headers and row builder, and a
 * chart description with masks and a summary function. The texts are stored untranslated with
 * QT_TRANSLATE_NOOP and translated when read, in the same context each was marked with. all()
 * builds the table once on first use, and of, indexOf and byName look kinds up in it. download and
 * readReply choose between the event block path and the text path by wire->reply.
 */
#include "meas/MeasurementKinds.h"

#include "limits/JitterLimits.h"
#include "meas/MeasJobs.h"

#include <QCoreApplication>

namespace {

using Characteristic::JitterValue;
using Characteristic::Pair;

// Builds one row per recorded minute; k is the minute's offset from the block's start time.
QStringList eventRows(const MeasData &data)
{
    const QList<EventRecord> minutes = EventStatistics::recordedMinutes(data.events.eventBlock);
    QStringList lines;
    lines.reserve(minutes.size());
    for (int k = 0; k < minutes.size(); ++k)
        lines << EventStatistics::rowLine(data.events.startTime, k, minutes[k]);
    return lines;
}

// The stored reply text is parsed into tokens again on every call; nothing is cached between
// calls.
QStringList jitterRows(const MeasData &data)
{
    return Characteristic::jitterRowLines(
        Characteristic::jitterValues(Characteristic::tokens(data.text)));
}

QStringList mtjRows(const MeasData &data)
{
    return Characteristic::mtjRowLines(Characteristic::pairs(Characteristic::tokens(data.text)));
}

QStringList jtfRows(const MeasData &data)
{
    return Characteristic::jtfRowLines(Characteristic::pairs(Characteristic::tokens(data.text)));
}

// Counts the same way showEventStatistics does: a minute with any nonzero counter is an error
// minute, and alarm minutes are counted separately. The "MeasurementChart" context lets these
// texts share that widget's translations.
QString eventsSummary(quint32 startTime, const QList<EventRecord> &minutes)
{
    if (minutes.isEmpty())
        return QCoreApplication::translate("MeasurementChart",
                                           "Event statistics: no recorded minutes");
    int errorMinutes = 0;
    int alarmMinutes = 0;
    for (const EventRecord &minute : minutes) {
        const auto values = minute.counters();
        bool anyError = false;
        for (int i = 0; i < EventRecord::ErrorCounterCount; ++i)
            anyError = anyError || values[size_t(i)] != 0;
        errorMinutes += anyError ? 1 : 0;
        alarmMinutes += minute.inAlarm() ? 1 : 0;
    }
    return QCoreApplication::translate("MeasurementChart", "Event statistics from %1 UTC, %2 "
                                                           "minutes: %3 with errors, %4 in alarm")
        .arg(EventStatistics::minuteText(startTime, 0))
        .arg(minutes.size())
        .arg(errorMinutes)
        .arg(alarmMinutes);
}

// The first numeric value starts the peak, so values that are all negative still report their true
// maximum. Non-numeric entries are not counted.
QString jitterSummary(const QList<JitterValue> &values)
{
    int count = 0;
    double peak = 0;
    for (const JitterValue &v : values) {
        if (!v.isNumber)
            continue;
        peak = count == 0 ? v.value : qMax(peak, v.value);
        ++count;
    }
    if (count == 0)
        return QCoreApplication::translate("MeasurementChart", "Jitter: no values");
    return QCoreApplication::translate("MeasurementChart", "Jitter: %1 values, peak %2 UI")
        .arg(count)
        .arg(JitterLimits::limitText(peak));
}

// Each mask gives, in order, its legend name, its limit curve, the frequencies sampled on both
// sides, its violation test, its line tone and stroke, and then the label, tone and shape of its
// violation marks.
QList<MeasurementKind> makeKinds()
{
    using Tone = ChartMask::Tone;
    using Stroke = ChartMask::Stroke;
    using Marker = ChartMask::Marker;
    using Shape = ChartDescription::Shape;

    const ChartMask g823{QT_TRANSLATE_NOOP("MeasurementChart", "G.823 lower limit"),
                         JitterLimits::g823Limit,
                         {20, 2400, 18000},
                         Characteristic::violatesG823,
                         Tone::Strict,
                         Stroke::Dashed,
                         QT_TRANSLATE_NOOP("MeasurementChart", "Below the mask"),
                         Tone::Strict,
                         Marker::Square};
    const ChartMask g736Reduction{
        QT_TRANSLATE_NOOP("MeasurementChart", "G.736, jitter reduction"),
        [](double f) { return JitterLimits::g736Limit(f, true); },
        {20, 40, 400},
        [](const Pair &p) { return Characteristic::violatesG736(p, true); },
        Tone::Strict,
        Stroke::Dashed,
        QT_TRANSLATE_NOOP("MeasurementChart", "Above the jitter reduction mask"),
        Tone::Loose,
        Marker::Circle};
    // Above this one is above both: its marks win.
    const ChartMask g736NoReduction{
        QT_TRANSLATE_NOOP("MeasurementChart", "G.736, no jitter reduction"),
        [](double f) { return JitterLimits::g736Limit(f, false); },
        {20, 1400, 14000},
        [](const Pair &p) { return Characteristic::violatesG736(p, false); },
        Tone::Loose,
        Stroke::Dotted,
        QT_TRANSLATE_NOOP("MeasurementChart", "Above both masks"),
        Tone::Strict,
        Marker::Square};

    const MeasurementKind events{
        .id = MeasKind::EventStatistics,
        .wire = &TesterMeasurements::EventStatistics,
        .name = "events",
        .label = QT_TRANSLATE_NOOP("MainForm", "Events Statistic"),
        .archiveLabel = QT_TRANSLATE_NOOP("ArchiveForm", "Event statistics"),
        .action = "loadEventsStatisticsAction",
        .icon = "events",
        .loading = QT_TRANSLATE_NOOP("MainformImpl", "Loading the event statistics"),
        .loaded = QT_TRANSLATE_NOOP("Meas", "Events statistics\n was loaded succesfully"),
        .ctlSummary = QT_TRANSLATE_NOOP("TarvikCtl", "the event statistics table (CSV)"),
        .ctlDescription
        = QT_TRANSLATE_NOOP("TarvikCtl", "Download the 24-hour event statistics and write the "
                                         "table as the window's CSV export does."),
        .importName = QT_TRANSLATE_NOOP("Archive", "event statistics"),
        .compareChoice = QT_TRANSLATE_NOOP("ArchiveForm", "two event statistics"),
        .headers = EventStatistics::headers,
        .rows = eventRows,
        .chart = {.shape = Shape::EventMinutes,
                  .title = QT_TRANSLATE_NOOP("MeasurementChart", "Errors per minute"),
                  .yTitle = QT_TRANSLATE_NOOP("MeasurementChart", "Errors per minute"),
                  .eventsSummary = eventsSummary}};

    // compareChoice is left out for this kind; compareChoiceText gives an empty string when it is
    // null.
    const MeasurementKind jitter{
        .id = MeasKind::Jitter,
        .wire = &TesterMeasurements::Jitter,
        .name = "jitter",
        .label = QT_TRANSLATE_NOOP("MainForm", "Jitter Measurements"),
        .archiveLabel = QT_TRANSLATE_NOOP("ArchiveForm", "Jitter"),
        .action = "loadJitterMeasurementsAction",
        .icon = "jitter",
        .loading = QT_TRANSLATE_NOOP("MainformImpl", "Loading the jitter measurements"),
        .loaded = QT_TRANSLATE_NOOP("Meas", "Jitter measurements\n was loaded succesfully"),
        .ctlSummary = QT_TRANSLATE_NOOP("TarvikCtl", "the jitter measurements table (CSV)"),
        .ctlDescription
        = QT_TRANSLATE_NOOP("TarvikCtl", "Download the jitter measurements and write the table "
                                         "as the window's CSV export does."),
        .importName = QT_TRANSLATE_NOOP("Archive", "jitter"),
        .headers = Characteristic::jitterHeaders,
        .rows = jitterRows,
        .chart = {.shape = Shape::Values,
                  .title = QT_TRANSLATE_NOOP("MeasurementChart", "Jitter measurements"),
                  .xTitle = QT_TRANSLATE_NOOP("MeasurementChart", "N"),
                  .yTitle = QT_TRANSLATE_NOOP("MeasurementChart", "Jitter, UI"),
                  .curveName = QT_TRANSLATE_NOOP("MeasurementChart", "Jitter, UI"),
                  .valuesSummary = jitterSummary}};

    // logValues puts the values on a log axis. valueBottom and valueTop are the 0.2 and 1.5 UI
    // that the y range always covers.
    const MeasurementKind mtj{
        .id = MeasKind::Mtj,
        .wire = &TesterMeasurements::MaxTolerableJitter,
        .name = "mtj",
        .label = QT_TRANSLATE_NOOP("MainForm", "Maximum Tolerable Jitter"),
        .archiveLabel = QT_TRANSLATE_NOOP("ArchiveForm", "MTJ"),
        .action = "loadMtjMeasurementsAction",
        .icon = "mtj",
        .loading = QT_TRANSLATE_NOOP("MainformImpl", "Loading the MTJ characteristic"),
        .loaded = QT_TRANSLATE_NOOP("Meas", "MTJ characteristics\n was loaded succesfully"),
        .ctlSummary = QT_TRANSLATE_NOOP("TarvikCtl", "the MTJ characteristic table (CSV)"),
        .ctlDescription
        = QT_TRANSLATE_NOOP("TarvikCtl", "Download the maximum tolerable jitter and write the "
                                         "table as the window's CSV export does."),
        .importName = QT_TRANSLATE_NOOP("Archive", "MTJ"),
        .compareChoice = QT_TRANSLATE_NOOP("ArchiveForm", "two MTJ"),
        .headers = Characteristic::mtjHeaders,
        .rows = mtjRows,
        .chart = {.shape = Shape::FrequencyCurve,
                  .title = QT_TRANSLATE_NOOP("MeasurementChart", "Maximum tolerable jitter"),
                  .yTitle = QT_TRANSLATE_NOOP("MeasurementChart", "Tolerable jitter, UI"),
                  .curveName = QT_TRANSLATE_NOOP("MeasurementChart", "Tolerable jitter"),
                  .logValues = true,
                  .valueBottom = 0.2,
                  .valueTop = 1.5,
                  .masks = {g823},
                  .pairsSummary = Characteristic::mtjSummary}};

    // The masks are listed strict first, the same order in which the chart draws them.
    const MeasurementKind jtf{
        .id = MeasKind::Jtf,
        .wire = &TesterMeasurements::JitterTransfer,
        .name = "jtf",
        .label = QT_TRANSLATE_NOOP("MainForm", "Jitter Transfer Function"),
        .archiveLabel = QT_TRANSLATE_NOOP("ArchiveForm", "JTF"),
        .action = "loadJtfMeasurementsAction",
        .icon = "jtf",
        .loading = QT_TRANSLATE_NOOP("MainformImpl", "Loading the JTF characteristic"),
        .loaded = QT_TRANSLATE_NOOP("Meas", "JTF characteristics\n was loaded succesfully"),
        .ctlSummary = QT_TRANSLATE_NOOP("TarvikCtl", "the JTF characteristic table (CSV)"),
        .ctlDescription
        = QT_TRANSLATE_NOOP("TarvikCtl", "Download the jitter transfer function and write the "
                                         "table as the window's CSV export does."),
        .importName = QT_TRANSLATE_NOOP("Archive", "JTF"),
        .compareChoice = QT_TRANSLATE_NOOP("ArchiveForm", "two JTF"),
        .headers = Characteristic::jtfHeaders,
        .rows = jtfRows,
        .chart = {.shape = Shape::FrequencyCurve,
                  .title = QT_TRANSLATE_NOOP("MeasurementChart", "Jitter transfer function"),
                  .yTitle = QT_TRANSLATE_NOOP("MeasurementChart", "Gain, dB"),
                  .curveName = QT_TRANSLATE_NOOP("MeasurementChart", "Transfer Function"),
                  .valueBottom = -20,
                  .valueTop = 1,
                  .masks = {g736Reduction, g736NoReduction},
                  .pairsSummary = Characteristic::jtfSummary}};

    // This order is the order of all(), so it fixes the results of indexOf and the order of names
    // in tableNames.
    return {events, jitter, mtj, jtf};
}

} // namespace

// Each text is translated in the same context its QT_TRANSLATE_NOOP marked it with; a different
// context would leave it untranslated.
QString MeasurementKind::labelText() const
{
    return QCoreApplication::translate("MainForm", label);
}

QString MeasurementKind::archiveLabelText() const
{
    return QCoreApplication::translate("ArchiveForm", archiveLabel);
}

QString MeasurementKind::loadingText() const
{
    return QCoreApplication::translate("MainformImpl", loading);
}

QString MeasurementKind::loadedText() const
{
    return QCoreApplication::translate("Meas", loaded);
}

QString MeasurementKind::importNameText() const
{
    return QCoreApplication::translate("Archive", importName);
}

QString MeasurementKind::compareChoiceText() const
{
    return compareChoice ? QCoreApplication::translate("ArchiveForm", compareChoice) : QString();
}

// True for kinds whose reply is a list of values or pairs, and false for the event block reply.
bool MeasurementKind::isCharacteristic() const
{
    return wire->reply == TesterMeasurements::Reply::Values
           || wire->reply == TesterMeasurements::Reply::Pairs;
}

// Event statistics decode the binary block into data.events and keep the raw reply. The other
// kinds send their own command and store the reply as text.
Outcome MeasurementKind::download(JobContext &context, MeasData &data) const
{
    if (wire->reply == TesterMeasurements::Reply::EventBlock)
        return MeasJobs::eventStatistics(context, data.events, &data.reply);
    return MeasJobs::characteristic(context, command(), data.text);
}

// Takes a reply from outside a download and stores it first. Only the event block can fail to
// decode; a text reply is always accepted and read as Latin-1.
bool MeasurementKind::readReply(const QByteArray &reply, MeasData &data) const
{
    data.reply = reply;
    if (wire->reply == TesterMeasurements::Reply::EventBlock)
        return EventStatistics::decodeReply(reply, data.events);
    data.text = QString::fromLatin1(reply);
    return true;
}

namespace MeasurementKinds {

// A function-local static, so the table is built once, on the first call, and its initialization
// is thread-safe.
const QList<MeasurementKind> &all()
{
    static const QList<MeasurementKind> kinds = makeKinds();
    return kinds;
}

// A linear search over the four kinds. An id missing from the table asserts in debug builds and
// falls back to index 0, the event statistics kind, otherwise.
int indexOf(MeasKind id)
{
    const QList<MeasurementKind> &kinds = all();
    for (int i = 0; i < kinds.size(); ++i) {
        if (kinds[i].id == id)
            return i;
    }
    Q_ASSERT_X(false, "MeasurementKinds::indexOf", "a kind missing from the table");
    return 0;
}

const MeasurementKind &of(MeasKind id)
{
    return all()[indexOf(id)];
}

// Compares with the kind's name exactly, case included, and returns null for any other text. The
// pointer stays valid because the table is static.
const MeasurementKind *byName(const QString &name)
{
    for (const MeasurementKind &kind : all()) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}

// No names gives an empty string and one name gives that name. For ["a", "b", "c"], the result is
// "a, b or c".
QString either(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    return QCoreApplication::translate("MeasurementKinds", "%1 or %2")
        .arg(names.first(names.size() - 1).join(QStringLiteral(", ")), names.last());
}

// Lists the import names of all kinds in table order, translated, joined by either.
QString tableNames()
{
    QStringList names;
    for (const MeasurementKind &kind : all())
        names << kind.importNameText();
    return either(names);
}

} // namespace MeasurementKinds

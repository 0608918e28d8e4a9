/*
 * Reads a JSON scenario into a SimScenario, changing only the fields whose keys are present so the
 * rest keep the caller's values. parseScenario handles the top-level keys first, then statistics,
 * the characteristics of each wire, reply overrides and, last, faults. On bad input it sets *error
 * and returns false. Fields read before the failing key stay changed, so the caller should discard
 * s then.
 */
#include "sim/SimScenarioFile.h"

#include "sim/SimCharacteristics.h"
#include "sim/SimConfigRecord.h"
#include "sim/SimEventStatistics.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// 16 MiB, checked before the file is read.
constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

// Accepts a number or a hexadecimal string with an optional "0x". "0x5A5A" gives 0x5A5A, while
// 65536, 1.5 and -1 are rejected. Any other JSON type returns false.
bool readWord(const QJsonValue &v, quint16 *word)
{
    bool ok = false;
    if (v.isDouble()) {
        const double d = v.toDouble();
        ok = d >= 0 && d <= 0xFFFF && d == qint64(d);
        if (ok) // converting a number out of range first would be undefined
            *word = quint16(d);
    } else if (v.isString()) {
        QString s = v.toString();
        if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            s = s.mid(2);
        const uint w = s.toUInt(&ok, 16);
        ok = ok && w <= 0xFFFF;
        *word = quint16(w);
    }
    return ok;
}

// Each element must be a two-number array. On success text is replaced with pointsText's format
// (one decimal below 100 Hz, three for values). An empty list gives empty text.
bool readPoints(const QJsonValue &v, QByteArray *text, QString *error, const char *key)
{
    if (!v.isArray()) {
        *error = QStringLiteral("\"%1\" must be a list of [frequency, value] pairs")
                     .arg(QLatin1String(key));
        return false;
    }
    QList<SimCharacteristics::Point> points;
    for (const QJsonValue &p : v.toArray()) {
        const QJsonArray pair = p.toArray();
        if (pair.size() != 2 || !pair.at(0).isDouble() || !pair.at(1).isDouble()) {
            *error = QStringLiteral("\"%1\" must be a list of [frequency, value] pairs")
                         .arg(QLatin1String(key));
            return false;
        }
        points.append({pair.at(0).toDouble(), pair.at(1).toDouble()});
    }
    *text = SimCharacteristics::pointsText(points);
    return true;
}

// start may be an ISO date string or a number of seconds; if it is absent, eventStartTime is left
// as it was. A number is cut toward zero, and values from -1 to 4294967295 pass the range check.
bool readStatistics(const QJsonObject &o, SimScenario *s, QString *error)
{
    const QJsonValue start = o.value(QLatin1String("start"));
    if (start.isString()) {
        const QDateTime t = QDateTime::fromString(start.toString(), Qt::ISODate);
        if (!t.isValid()) {
            *error = QStringLiteral("\"statistics.start\" is not an ISO date and time");
            return false;
        }
        s->eventStartTime = t.toSecsSinceEpoch();
    } else if (start.isDouble()) {
        s->eventStartTime = qint64(start.toDouble());
    }
    if (s->eventStartTime > 0xFFFFFFFFLL || s->eventStartTime < -1) {
        *error = QStringLiteral("\"statistics.start\" is out of range");
        return false;
    }

    // Defaults to a full day when "minutes" is missing. It is read before the early return but
    // only used after it.
    const int minutes = o.value(QLatin1String("minutes")).toInt(SimEventStatistics::RecordCount);
    // If only "minutes" is given, the block is still rebuilt, with no counts in it.
    if (!o.contains(QLatin1String("events")) && !o.contains(QLatin1String("minutes")))
        return true; // keep the generated day
    QList<SimEventStatistics::Event> events;
    for (const QJsonValue &ev : o.value(QLatin1String("events")).toArray()) {
        const QJsonObject eo = ev.toObject();
        SimEventStatistics::Event e;
        // A missing minute becomes -1 and is rejected just below. A length below 1 is later
        // treated as 1 by blockFromEvents.
        e.minute = eo.value(QLatin1String("minute")).toInt(-1);
        e.length = eo.value(QLatin1String("length")).toInt(1);
        if (e.minute < 0 || e.minute >= SimEventStatistics::RecordCount) {
            *error = QStringLiteral("an event needs a \"minute\" from 0 to 1439");
            return false;
        }
        for (const SimEventStatistics::Field &f : SimEventStatistics::fields()) {
            const QJsonValue c = eo.value(QLatin1String(f.name));
            // Counts that are not numbers are skipped. Numbers are clamped to 32 bits here and
            // then to the field's width in setCounts.
            if (c.isDouble())
                e.counts.insert(QLatin1String(f.name),
                                quint32(qBound(0.0, c.toDouble(), 4294967295.0)));
        }
        events.append(e);
    }
    s->eventBlock = SimEventStatistics::blockFromEvents(minutes, events);
    return true;
}

// Every key is optional and keeps the current value when absent. garbage is held to 0–4096,
// truncate to at least 0, splitOkMs to 0–60000, and junk is cut to 4096 bytes. Always returns
// true.
bool readFaults(const QJsonObject &o, SimScenario *s)
{
    s->silentAfterCommands = o.value(QLatin1String("silentAfter")).toInt(s->silentAfterCommands);
    s->noOk = o.value(QLatin1String("noOk")).toBool(s->noOk);
    s->lowerCaseOk = o.value(QLatin1String("lowercaseOk")).toBool(s->lowerCaseOk);
    s->noSerialMarker = o.value(QLatin1String("noSerial")).toBool(s->noSerialMarker);
    s->garbageBytes = qBound(0, o.value(QLatin1String("garbage")).toInt(s->garbageBytes), 4096);
    s->truncateReplies = qMax(0, o.value(QLatin1String("truncate")).toInt(s->truncateReplies));
    s->frameOverrun = o.value(QLatin1String("frameOverrun")).toBool(s->frameOverrun);
    s->hangUpAfterCommands = o.value(QLatin1String("hangupAfter")).toInt(s->hangUpAfterCommands);
    s->hangUpInReply = o.value(QLatin1String("hangupInReply")).toInt(s->hangUpInReply);
    s->freezeInReply = o.value(QLatin1String("freezeInReply")).toInt(s->freezeInReply);
    s->splitOkMs = qBound(0, o.value(QLatin1String("splitOkMs")).toInt(s->splitOkMs), 60000);
    if (o.contains(QLatin1String("junk")))
        s->junkAfterEtx = o.value(QLatin1String("junk")).toString().toLatin1().left(4096);
    // Faults are read last, so oldFirmware wins over a top-level "firmware".
    if (o.value(QLatin1String("oldFirmware")).toBool(false))
        s->firmware = QLatin1String(SimScenario::OldFirmware);
    return true;
}

} // namespace

bool parseScenario(const QByteArray &json, SimScenario *s, QString *error)
{
    QJsonParseError perr;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &perr);
    // A parse failure reports the parser's message; valid JSON that is not an object gets its own
    // message.
    if (doc.isNull() || !doc.isObject()) {
        *error = doc.isNull() ? perr.errorString()
                              : QStringLiteral("the scenario must be a JSON object");
        return false;
    }
    const QJsonObject o = doc.object();

    // toVariant lets a number serve as well as a string: 12345 becomes "12345".
    if (o.contains(QLatin1String("serialNumber")))
        s->serialNumber = o.value(QLatin1String("serialNumber")).toVariant().toString();
    if (o.contains(QLatin1String("firmware")))
        s->firmware = o.value(QLatin1String("firmware")).toString();
    if (o.contains(QLatin1String("leds"))) {
        // Any "leds" key replaces the whole script. An empty list, or a value that is not a list,
        // leaves it empty.
        s->ledScript.clear();
        for (const QJsonValue &v : o.value(QLatin1String("leds")).toArray()) {
            quint16 w = 0;
            if (!readWord(v, &w)) {
                *error = QStringLiteral("\"leds\" holds a value that is not a 16-bit word");
                return false;
            }
            s->ledScript.append(w);
        }
    }
    // At least 1 ms, so the LED script always advances.
    s->ledStepMs = qMax(1, o.value(QLatin1String("ledStepMs")).toInt(s->ledStepMs));
    if (o.contains(QLatin1String("configRecord"))) {
        QByteArray record;
        if (!SimConfigRecord::fromHex(o.value(QLatin1String("configRecord")).toString().toLatin1(),
                                      &record)) {
            *error = QStringLiteral("\"configRecord\" must be 150 hexadecimal digits");
            return false;
        }
        s->configRecord = record;
    }
    if (o.contains(QLatin1String("results"))) {
        s->resultsText = o.value(QLatin1String("results")).toString().toLatin1();
        // CR LF is first folded to LF and then every LF is widened, so mixed endings become
        // uniform without doubled CRs: "a\r\nb\nc" gives "a\r\nb\r\nc".
        s->resultsText.replace("\r\n", "\n").replace("\n", "\r\n");
    }
    if (o.contains(QLatin1String("statistics"))
        && !readStatistics(o.value(QLatin1String("statistics")).toObject(), s, error))
        return false;
    for (const TesterMeasurements::Wire *wire : TesterMeasurements::characteristics) {
        const QLatin1String key(wire->scenarioKey);
        if (!o.contains(key))
            continue;
        QByteArray &text = s->characteristics[wire->scenarioKey];
        if (wire->reply == TesterMeasurements::Reply::Pairs) {
            if (!readPoints(o.value(key), &text, error, wire->scenarioKey))
                return false;
        } else {
            // For lists of single values, non-numeric entries become 0.0.
            QList<double> values;
            for (const QJsonValue &v : o.value(key).toArray())
                values.append(v.toDouble());
            text = SimCharacteristics::valuesText(values);
        }
    }
    const QJsonObject replies = o.value(QLatin1String("replies")).toObject();
    // Keyed by the command text; a value that is not a string becomes an empty reply.
    for (auto it = replies.begin(); it != replies.end(); ++it)
        s->replyOverride.insert(it.key().toLatin1(), it.value().toString().toLatin1());
    return readFaults(o.value(QLatin1String("faults")).toObject(), s);
}

bool loadScenarioFile(const QString &path, SimScenario *s, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, f.errorString());
        return false;
    }
    if (f.size() > MaxFileSize) {
        *error = QStringLiteral("%1 is too large for a scenario").arg(path);
        return false;
    }
    // read caps the bytes at the limit even if the file grew after the size check.
    return parseScenario(f.read(MaxFileSize), s, error);
}

#include "config/ConfigTransfer.h"

#include "common/Captions.h"
#include "common/FileProblem.h"

#include "common/Logging.h"
#include "config/Config.h"
#include "config/ConfigRecord.h"
#include "config/ParamKeys.h"
#include "config/ParamStore.h"
#include "link/Commands.h"
#include "link/ExchangeBounds.h"
#include "link/JobContext.h"
#include "link/LineFailure.h"
#include "link/ReplyReader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

const QString ConfigTransfer::Group = QStringLiteral("q4config");

namespace {

// The tester needs this long after "atn" before it takes the record.
constexpr int RecordPauseMs = 200;
constexpr int ChunkSize = 200;
constexpr int ReadTimeoutMs = 100;
constexpr int MaxReads = 10;
// Echo, blank line, 150 hexadecimal digits, "OK" and line ends: 1.4 s at 1200 baud.
constexpr int RecordReplyBytes = 170;
constexpr int MaxRecordReplyBytes = 2000;
// A configuration file is a couple of kilobytes; anything far larger was picked by mistake and
// is not read into memory whole.
constexpr qint64 MaxConfigFileBytes = 1024 * 1024;

} // namespace

ConfigTransfer::ConfigTransfer(ParamStore &store) : store(store) {}

QString ConfigTransfer::loadedText()
{
    return tr("Configuration was \nsucsessfully load");
}

QString ConfigTransfer::sentText()
{
    return tr("Configuration was \nsucsessfully send");
}

Outcome ConfigTransfer::readDevice(JobContext &context, QByteArray &record, QByteArray *reply)
{
    std::unique_ptr<SerialPort> port = context.openPort();
    if (!port)
        return context.openFailure();

    ReplyReader::discard(*port, ChunkSize, ReadTimeoutMs);
    const bool sent = ReplyReader::send(*port, QByteArray(1, Command::ETX))
                      && ReplyReader::send(*port, Command::ReadConfig);
    // The record counts only whole, up to its "OK": a cut one would reset parameters. The
    // reply starts at the echo; what the tester still had to say before it is dropped.
    ReplyReader::UntilOk how;
    how.echo = Command::ReadConfig;
    how.chunk = ChunkSize;
    how.timeoutMs = ReadTimeoutMs;
    how.maxTotalMs
        = ExchangeBounds::forLine(MaxReads * ReadTimeoutMs, RecordReplyBytes, port->lineSpeed());
    how.startMs = how.maxTotalMs;
    how.quietMs = ExchangeBounds::ShortReplyQuietMs;
    how.maxBytes = MaxRecordReplyBytes;
    const ReplyReader::Reply answer
        = sent ? ReplyReader::readUntilOk(*port, how) : ReplyReader::Reply();
    const QByteArray &text = answer.text;
    port->close();

    const QString loadText = tr("Error while loading configuration.");
    const Outcome loadError = Outcome::failed(Caption::program(), loadText);
    if (!sent)
        return context.finish(loadError);
    if (!answer.complete && !answer.overflow) {
        qCDebug(lcConfig) << "configuration reply cut off after" << answer.received << "bytes";
        return context.finish(Outcome::failed(
            Caption::program(), LineFailure::withCause(loadText, ReplyReader::cutCause(answer),
                                                       context.settings().name)));
    }
    const ConfigRecord::Reply parsed = ConfigRecord::parseReply(text);
    if (parsed.status == ConfigRecord::ReplyStatus::NoEcho) {
        qCDebug(lcConfig) << "no configuration in reply" << text.left(64);
        return context.finish(loadError);
    }
    qCDebug(lcConfig).noquote() << QString::fromLatin1(parsed.hexText)
                                       + QStringLiteral(
                                           "\n-=========================================-");
    if (parsed.status != ConfigRecord::ReplyStatus::Ok) {
        // A cut or garbled record is not a configuration: decoding it would silently reset
        // parameters to their first entries.
        return context.finish(loadError);
    }
    record = parsed.record;
    if (reply)
        *reply = text;
    return context.finish(Outcome::done());
}

void ConfigTransfer::applyDeviceRecord(const QByteArray &record)
{
    ConfigRecord::decode(record, store);
}

QByteArray ConfigTransfer::deviceRecord() const
{
    const quint16 minutes = ConfigRecord::measTimeMinutes(store.value(MeasTimeKey));
    const QDateTime time
        = QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(minutes) * 60);
    qCDebug(lcConfig).noquote() << "time   " + time.toLocalTime().toString("yyyy MMMM dd hh:mm");
    return ConfigRecord::encode(store);
}

Outcome ConfigTransfer::writeDevice(JobContext &context, const QByteArray &record, QByteArray *sent)
{
    std::unique_ptr<SerialPort> port = context.openPort();
    if (!port)
        return context.openFailure();

    QByteArray onLine;
    const auto send = [&](const QByteArray &bytes) {
        if (!ReplyReader::send(*port, bytes))
            return false;
        onLine += bytes;
        return true;
    };
    bool written = send(QByteArray(1, Command::ETX)) && send(Command::WriteConfig);
    // A cancel during the pause sends no record: the tester keeps its configuration.
    if (written && port->pause(RecordPauseMs))
        written = send(ConfigRecord::toHex(record));
    port->close();

    if (!written)
        return context.finish(
            Outcome::failed(Caption::program(), tr("Error while sending configuration.")));
    if (sent)
        *sent = onLine;
    return context.finish(Outcome::done());
}

Outcome ConfigTransfer::writeFile(const QString &fileName)
{
    bool written = false;
    QString reason;
    {
        Config config(fileName, 0);
        config.clear(); // the file holds this configuration and nothing else
        for (const QString &key : store.keys()) {
            config.setGroup(Group);
            config.writeEntry(key, store.value(key));
        }
        written = config.write(&reason);
    }
    if (!written) {
        qCWarning(lcConfig) << "cannot write" << fileName << reason;
        return Outcome::failed(Caption::program(),
                               FileProblem::message(tr("Can't open file"), fileName,
                                                    FileProblem::Access::Write, reason));
    }
    return Outcome::done();
}

Outcome ConfigTransfer::readFile(const QString &fileName, ConfigFileCheck::Result *check)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable()) {
        // A pipe or a device named by mistake is never opened: it could hold the program.
        const QString why = info.exists() && !info.isDir() && !info.isFile()
                                ? QCoreApplication::translate("InputFile", "not a regular file")
                                : QString();
        return Outcome::failed(
            Caption::program(),
            FileProblem::message(tr("Can't open file"), fileName, FileProblem::Access::Read, why));
    }
    const auto incorrect = [&](const QString &why) {
        return Outcome::failed(Caption::program(), tr("File is incorrect") + u'\n'
                                                       + QDir::toNativeSeparators(fileName)
                                                       + QStringLiteral(": ") + why);
    };
    if (info.size() > MaxConfigFileBytes)
        return incorrect(tr("it is larger than %1 bytes.").arg(MaxConfigFileBytes));
    Config config(fileName, 0);
    if (!config.isReadable())
        return incorrect(tr("it is not in the configuration file format."));
    if (!config.hasGroup(Group))
        return incorrect(tr("it has no [%1] section.").arg(Group));
    config.setGroup(Group);
    const ConfigFileCheck::Result found = ConfigFileCheck::check(
        [&config](const QString &key) { return config.readEntry(key, QString()); });
    const auto isRefused = [&found](const QString &key) {
        return std::any_of(found.refused.cbegin(), found.refused.cend(),
                           [&key](const auto &r) { return r.key == key; });
    };
    const QStringList voiceSlots = {VoiceSendSlotKey, VoiceReceiveSlotKey};
    for (const QString &key : store.keys()) {
        if (!voiceSlots.contains(key) && !isRefused(key))
            store.setValue(key, config.readEntry(key, QString()));
    }
    // The voice slots once the file's frame structure is in: a slot the lists in force refuse
    // is still taken when that structure offers it, or has no time slots to check it against,
    // so that a configuration saved from the tester goes back to it as it was.
    const int structCycle = store.index(StructCycleKey);
    for (const QString &key : voiceSlots) {
        if (!isRefused(key))
            store.setVoiceSlot(key, config.readEntry(key, QString()), structCycle);
    }
    if (check)
        *check = found;
    return Outcome::done();
}

#include "config/ConfigTransfer.h"

#include "common/Logging.h"
#include "config/Config.h"
#include "config/ConfigRecord.h"
#include "config/ParamKeys.h"
#include "config/ParamStore.h"
#include "link/Commands.h"
#include "link/JobContext.h"
#include "link/ReplyReader.h"

#include <QDateTime>
#include <QFileInfo>

const QString ConfigTransfer::Group = QStringLiteral("q4config");

namespace {

// The tester needs this long after "atn" before it takes the record.
constexpr int RecordPauseMs = 200;
constexpr int ChunkSize = 200;
constexpr int ReadTimeoutMs = 100;
constexpr int MaxReads = 10;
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

Outcome ConfigTransfer::readDevice(JobContext &context, QByteArray &record)
{
    std::unique_ptr<SerialPort> port = context.openPort();
    if (!port)
        return context.openFailure();

    ReplyReader::discard(*port, ChunkSize, ReadTimeoutMs);
    const bool sent = ReplyReader::send(*port, QByteArray(1, Command::ETX))
                      && ReplyReader::send(*port, Command::ReadConfig);
    // What came before a read error is still used.
    const QByteArray reply
        = sent ? ReplyReader::readUntilEmpty(*port, ChunkSize, ReadTimeoutMs, MaxReads)
               : QByteArray();
    port->close();

    const Outcome loadError = Outcome::failed(tr("r4id"), tr("Error while loading configuration."));
    if (!sent)
        return context.finish(loadError);
    const ConfigRecord::Reply parsed = ConfigRecord::parseReply(reply);
    if (parsed.status == ConfigRecord::ReplyStatus::NoEcho) {
        qCDebug(lcConfig) << "no configuration in reply" << reply.left(64);
        return context.finish(loadError);
    }
    qCDebug(lcConfig).noquote() << QString::fromLatin1(parsed.hexText)
                                       + QStringLiteral("\n-=========================================-");
    if (parsed.status != ConfigRecord::ReplyStatus::Ok) {
        // A cut or garbled record is not a configuration: decoding it would silently reset
        // parameters to their first entries.
        return context.finish(loadError);
    }
    record = parsed.record;
    return context.finish(Outcome::done());
}

void ConfigTransfer::applyDeviceRecord(const QByteArray &record)
{
    ConfigRecord::decode(record, store);
}

QByteArray ConfigTransfer::deviceRecord() const
{
    const quint16 minutes
        = ConfigRecord::measTimeMinutes(store.value(MeasTimeKey));
    const QDateTime time = QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC)
                               .addSecs(qint64(minutes) * 60);
    qCDebug(lcConfig).noquote() << "time   " + time.toLocalTime().toString("yyyy MMMM dd hh:mm");
    return ConfigRecord::encode(store);
}

Outcome ConfigTransfer::writeDevice(JobContext &context, const QByteArray &record)
{
    std::unique_ptr<SerialPort> port = context.openPort();
    if (!port)
        return context.openFailure();

    bool sent = ReplyReader::send(*port, QByteArray(1, Command::ETX))
                && ReplyReader::send(*port, Command::WriteConfig);
    // A cancel during the pause sends no record: the tester keeps its configuration.
    if (sent && port->pause(RecordPauseMs))
        sent = ReplyReader::send(*port, ConfigRecord::toHex(record));
    port->close();

    if (!sent)
        return context.finish(Outcome::failed(tr("r4id"), tr("Error while sending configuration.")));
    return context.finish(Outcome::done());
}

Outcome ConfigTransfer::writeFile(const QString &fileName)
{
    bool written = false;
    {
        Config config(fileName, 0);
        config.clear(); // the file holds this configuration and nothing else
        for (const QString &key : store.keys()) {
            config.setGroup(Group);
            config.writeEntry(key, store.value(key));
        }
        written = config.write();
    }
    if (!written) {
        qCWarning(lcConfig) << "cannot write" << fileName;
        return Outcome::failed(tr("r4id"), tr("Can't open file"));
    }
    return Outcome::done();
}

Outcome ConfigTransfer::readFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable())
        return Outcome::failed(tr("r4id"), tr("Can't open file"));
    if (info.size() > MaxConfigFileBytes)
        return Outcome::failed(tr("r4id"), tr("File is incorrect"));
    Config config(fileName, 0);
    if (!config.isReadable() || !config.hasGroup(Group))
        return Outcome::failed(tr("r4id"), tr("File is incorrect"));
    config.setGroup(Group);
    const QStringList voiceSlots = {VoiceSendSlotKey, VoiceReceiveSlotKey};
    for (const QString &key : store.keys()) {
        if (!voiceSlots.contains(key))
            store.setValue(key, config.readEntry(key, QString()));
    }
    // The voice slots once the file's frame structure is in: a slot the lists in force refuse
    // is still taken when that structure offers it, or has no time slots to check it against,
    // so that a configuration saved from the tester goes back to it as it was.
    const int structCycle = store.index(StructCycleKey);
    for (const QString &key : voiceSlots)
        store.setVoiceSlot(key, config.readEntry(key, QString()), structCycle);
    return Outcome::done();
}

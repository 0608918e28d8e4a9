#include "config/ConfigTransfer.h"

#include "common/Logging.h"
#include "common/UserDialogs.h"
#include "config/Config.h"
#include "config/ConfigRecord.h"
#include "config/ParamStore.h"
#include "link/Commands.h"
#include "link/ReplyReader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThread>

const QString ConfigTransfer::Group = QStringLiteral("q4config");

namespace {

// The tester needs this long after "atn" before it takes the record.
constexpr int RecordPauseMs = 200;
constexpr int ChunkSize = 200;
constexpr int ReadTimeoutMs = 100;
constexpr int MaxReads = 10;
constexpr int PopupMs = 1500;
// A configuration file is a couple of kilobytes; anything far larger was picked by mistake and
// is not read into memory whole.
constexpr qint64 MaxConfigFileBytes = 1024 * 1024;

} // namespace

ConfigTransfer::ConfigTransfer(ParamStore &store, QWidget *dialogParent, PortOpener opener)
    : store(store), dialogParent(dialogParent), opener(std::move(opener))
{
}

bool ConfigTransfer::readDevice()
{
    std::unique_ptr<SerialPort> port = opener ? opener() : nullptr;
    if (!port)
        return false;

    ReplyReader::discard(*port, ChunkSize, ReadTimeoutMs);
    const bool sent = ReplyReader::send(*port, QByteArray(1, Command::ETX))
                      && ReplyReader::send(*port, Command::ReadConfig);
    // What came before a read error is still used.
    const QByteArray reply
        = sent ? ReplyReader::readUntilEmpty(*port, ChunkSize, ReadTimeoutMs, MaxReads)
               : QByteArray();
    port->close();

    if (!sent) {
        dialogs::critical(dialogParent, tr("r4id"), tr("Error while loading configuration."));
        return false;
    }
    const ConfigRecord::Reply parsed = ConfigRecord::parseReply(reply);
    if (parsed.status == ConfigRecord::ReplyStatus::NoEcho) {
        qCDebug(lcConfig) << "no configuration in reply" << reply.left(64);
        return false;
    }
    qCDebug(lcConfig).noquote() << QString::fromLatin1(parsed.hexText)
                                       + QStringLiteral("\n-=========================================-");
    if (parsed.status != ConfigRecord::ReplyStatus::Ok) {
        // A cut or garbled record is not a configuration: decoding it would silently reset
        // parameters to their first entries.
        dialogs::critical(dialogParent, tr("r4id"), tr("Error while loading configuration."));
        return false;
    }
    dialogs::popup(tr("Configuration was \nsucsessfully load"), PopupMs);
    ConfigRecord::decode(parsed.record, store);
    return true;
}

bool ConfigTransfer::writeDevice()
{
    std::unique_ptr<SerialPort> port = opener ? opener() : nullptr;
    if (!port)
        return false;

    const QByteArray record = ConfigRecord::encode(store);
    const quint16 minutes
        = ConfigRecord::measTimeMinutes(store.value(QStringLiteral("c_basicSettings_MeasTime")));
    const QDateTime time = QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC)
                               .addSecs(qint64(minutes) * 60);
    qCDebug(lcConfig).noquote() << "time   " + time.toLocalTime().toString("yyyy MMMM dd hh:mm");

    bool sent = ReplyReader::send(*port, QByteArray(1, Command::ETX))
                && ReplyReader::send(*port, Command::WriteConfig);
    if (sent) {
        QThread::msleep(RecordPauseMs);
        sent = ReplyReader::send(*port, ConfigRecord::toHex(record));
    }
    port->close();

    if (!sent) {
        dialogs::critical(dialogParent, tr("r4id"), tr("Error while sending configuration."));
        return false;
    }
    dialogs::popup(tr("Configuration was \nsucsessfully send"), PopupMs);
    return true;
}

bool ConfigTransfer::writeFile(const QString &fileName)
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
        dialogs::critical(dialogParent, tr("r4id"), tr("Can't open file"));
    }
    return written;
}

bool ConfigTransfer::readFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable()) {
        dialogs::critical(dialogParent, tr("r4id"), tr("Can't open file"));
        return false;
    }
    if (info.size() > MaxConfigFileBytes) {
        dialogs::critical(dialogParent, tr("r4id"), tr("File is incorrect"));
        return false;
    }
    Config config(fileName, 0);
    if (!config.isReadable() || !config.hasGroup(Group)) {
        dialogs::critical(dialogParent, tr("r4id"), tr("File is incorrect"));
        return false;
    }
    config.setGroup(Group);
    for (const QString &key : store.keys())
        store.setValue(key, config.readEntry(key, QString()));
    return true;
}

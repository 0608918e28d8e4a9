/*
 * Keeps an INI file's contents, as read by QSettings, apart from the entries set through this
 * object, which sit in a map keyed "group/key" and win on reading and on saving. clear() hides the
 * file's part without touching the file, and pending records whether anything was set since the
 * last save. Saving merges both parts, has QSettings make the INI text in a temporary folder,
 * writes and re-reads a copy there to prove it holds every entry, and only then replaces the
 * target through WholeFile.
 */
#include "config/Config.h"

#include "common/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// An unquoted entry holding commas comes back as a list; the file meant one text.
QString entryText(const QVariant &value)
{
    // For example an entry a,b read without quotes becomes the list {a, b} and is given back as
    // "a,b".
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

} // namespace

Config::Config(const QString &fileName, int)
    : fileName(fileName), settings(fileName, QSettings::IniFormat)
{
    readFailed = settings.status() != QSettings::NoError;
}

Config::~Config()
{
    // Saves whatever is pending, so entries set but never saved explicitly still reach the disk;
    // with nothing pending write() returns at once.
    write();
}

void Config::setGroup(const QString &name)
{
    group = name;
}

void Config::writeEntry(const QString &key, const QString &value)
{
    written.insert(group.isEmpty() ? key : group + u'/' + key, value);
    pending = true;
}

QString Config::readEntry(const QString &key, const QString &defaultValue)
{
    QString path = key;
    if (!group.isEmpty()) {
        path = group + u'/' + key;
    } else {
        // Without a selected group, a file that has groups answers from the first one childGroups
        // lists, so reading "key" finds "q4config/key" in a file holding only that group; a
        // cleared file counts as having none.
        const QStringList groups = settings.childGroups();
        if (!cleared && !groups.isEmpty())
            path = groups.first() + u'/' + key;
    }
    const auto own = written.constFind(path);
    if (own != written.cend())
        return *own;
    // A cleared file gives no value, so the default comes back rather than what the disk held.
    const QVariant value = cleared ? QVariant() : settings.value(path);
    return value.isValid() ? entryText(value) : defaultValue;
}

bool Config::hasGroup(const QString &name) const
{
    if (!cleared && settings.childGroups().contains(name))
        return true;
    const QString prefix = name + u'/';
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        if (it.key().startsWith(prefix))
            return true;
    }
    return false;
}

bool Config::isReadable() const
{
    return !readFailed;
}

void Config::clear()
{
    cleared = true;
    written.clear();
}

QMap<QString, QVariant> Config::entries() const
{
    QMap<QString, QVariant> values;
    if (!cleared) {
        for (const QString &key : settings.allKeys())
            values.insert(key, settings.value(key));
    }
    // Own entries are inserted last, so they replace file entries with the same key.
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        values.insert(it.key(), it.value());
    return values;
}

QByteArray Config::iniText(const QMap<QString, QVariant> &values, QString *error) const
{
    // The draft is made in the temporary folder: a failure there is that folder's, not the
    // target's, and the message says so.
    const auto scratchFailed = [error](const QString &reason) {
        if (error)
            *error = QCoreApplication::translate("Config", "temporary folder %1: %2")
                         .arg(QDir::toNativeSeparators(QDir::tempPath()), reason);
        return QByteArray();
    };
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return scratchFailed(scratch.errorString());
    const QString draftPath = scratch.filePath(QStringLiteral("draft.ini"));
    {
        // The draft's QSettings is destroyed at the end of this block, so its sync is over before
        // the file is read as bytes.
        QSettings draft(draftPath, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            draft.setValue(it.key(), it.value());
        draft.sync();
        if (draft.status() != QSettings::NoError)
            return scratchFailed(
                QCoreApplication::translate("Config", "the draft could not be written"));
    }
    QFile file(draftPath);
    if (!file.open(QIODevice::ReadOnly))
        return scratchFailed(file.errorString());
    const QByteArray text = file.readAll();
    file.close();

    // The draft may have been cut short without a word; read a checked copy of it back under a
    // new name (the settings layer would answer from its cache for the old one).
    const QString checkPath = scratch.filePath(QStringLiteral("check.ini"));
    QString reason;
    if (!WholeFile::write(checkPath, text, &reason))
        return scratchFailed(reason);
    const QSettings check(checkPath, QSettings::IniFormat);
    const QString unread
        = QCoreApplication::translate("Config", "the draft could not be read back");
    // A key count different from values means an entry was lost or added; comparing through
    // entryText lets a list read back match the comma text that was written.
    if (check.status() != QSettings::NoError || check.allKeys().size() != values.size())
        return scratchFailed(unread);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (entryText(check.value(it.key())) != entryText(it.value()))
            return scratchFailed(unread);
    }
    return text;
}

bool Config::write(QString *error)
{
    if (!pending)
        return true;
    pending = false; // a failed save is reported once; the destructor does not try again
    const QMap<QString, QVariant> values = entries();
    const QByteArray text = iniText(values, error);
    // An empty map rightly gives empty text and writes an empty file; empty text for a non-empty
    // map can only mean iniText failed.
    if (text.isEmpty() && !values.isEmpty())
        return false;
    return WholeFile::write(fileName, text, error);
}

#include "config/Config.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryFile>

Config::Config(const QString &fileName, int)
    : fileName(fileName), settings(fileName, QSettings::IniFormat)
{
    readFailed = settings.status() != QSettings::NoError;
}

Config::~Config()
{
    write();
}

void Config::setGroup(const QString &name)
{
    group = name;
}

void Config::writeEntry(const QString &key, const QString &value)
{
    const QString path = group.isEmpty() ? key : group + u'/' + key;
    settings.setValue(path, value);
    written.insert(path, value);
}

QString Config::readEntry(const QString &key, const QString &defaultValue)
{
    QString path = key;
    if (!group.isEmpty()) {
        path = group + u'/' + key;
    } else {
        const QStringList groups = settings.childGroups();
        if (!groups.isEmpty())
            path = groups.first() + u'/' + key;
    }
    const QVariant value = settings.value(path);
    if (!value.isValid())
        return defaultValue;
    // An unquoted entry holding commas comes back as a list; the file meant one text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

bool Config::hasGroup(const QString &name) const
{
    return settings.childGroups().contains(name);
}

bool Config::isReadable() const
{
    return !readFailed;
}

bool Config::write()
{
    if (written.isEmpty())
        return true;
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError:
        return true;
    case QSettings::FormatError:
        // The file held something other than INI text. The settings layer still writes, but its
        // status no longer tells whether that worked: look at what reached the disk.
        return writtenOnDisk();
    default:
        return false;
    }
}

void Config::clear()
{
    settings.clear();
}

bool Config::writtenOnDisk() const
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A name of its own, so the settings layer parses the disk content and not its cache.
    QTemporaryFile copy;
    if (!copy.open() || copy.write(file.readAll()) < 0 || !copy.flush())
        return false;
    copy.close();
    QSettings check(copy.fileName(), QSettings::IniFormat);
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        if (check.value(it.key()).toString() != it.value())
            return false;
    }
    return true;
}

#include "config/Config.h"

#include <QFileInfo>
#include <QStringList>

Config::Config(const QString &fileName, int) : settings(fileName, QSettings::IniFormat)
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
    settings.setValue(group.isEmpty() ? key : group + u'/' + key, value);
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
    settings.sync();
    return settings.status() == QSettings::NoError;
}

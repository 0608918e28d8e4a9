#pragma once

#include <QMap>
#include <QSettings>
#include <QString>

// A configuration file: named entries in groups, in INI form. Constructing reads the file when
// it exists; the entries written are put on disk by write() or, at the latest, the destructor,
// together with what the file held unless clear() dropped it. Writing replaces the file in one
// step, so a failed save leaves the old file as it was.
class Config
{
public:
    // domain 0: fileName is a path.
    Config(const QString &fileName, int domain = 0);
    ~Config();
    Config(const Config &) = delete;
    Config &operator=(const Config &) = delete;

    void clear(); // forget what the file held: the next write holds only new entries
    void setGroup(const QString &group);
    void writeEntry(const QString &key, const QString &value);
    // Without a group selected, answers from the group the file holds ("q4config").
    QString readEntry(const QString &key, const QString &defaultValue = QString());

    bool hasGroup(const QString &group) const;
    bool isReadable() const; // the file was read without a format error
    bool write();            // false when the file could not be written

private:
    bool writtenOnDisk() const;

    QString fileName;
    QSettings settings;
    QString group;
    QMap<QString, QString> written; // this object's entries, by "group/key"
    bool readFailed = false;
};

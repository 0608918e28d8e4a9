#pragma once

#include <QMap>
#include <QSettings>
#include <QString>
#include <QVariant>

// A configuration file: named entries in groups, in INI form. Constructing reads the file when
// it exists; the entries written are put on disk by write() or, at the latest, the destructor,
// together with what the file held unless clear() dropped it. Writing replaces the file in one
// step, so a failed save leaves the old file as it was. The file itself is only ever read
// through the settings layer: its own saving does not notice a failed flush, so the new text is
// made in a scratch folder, checked, and then written whole.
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
    QString writeError() const { return writeFailure; } // the system's reason, when it gave one

private:
    QMap<QString, QVariant> entries() const; // what the file is to hold, by "group/key"
    // Empty on failure, with the reason in error.
    QByteArray iniText(const QMap<QString, QVariant> &values, QString *error) const;

    QString fileName;
    QSettings settings; // the file as read; never changed, so it never writes
    QString group;
    QMap<QString, QString> written; // this object's entries, by "group/key"
    bool cleared = false;
    bool pending = false; // entries written since the last write()
    bool readFailed = false;
    QString writeFailure;
};

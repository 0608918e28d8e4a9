#pragma once

#include "common/Outcome.h"
#include "config/Param.h"

#include <QMap>
#include <QObject>
#include <QString>

// The single store of the tester's configuration: every catalogue parameter by key, iterated in
// ascending key order. The tree, the record exchange with the tester and configuration files all
// read and write it.
class ParamStore : public QObject
{
    Q_OBJECT

public:
    explicit ParamStore(QObject *parent = nullptr); // filled with the defaults
    ~ParamStore() override;

    QString value(const QString &key) const;
    int index(const QString &key) const; // -1 for a free-valued (or unknown) parameter
    // Free-valued: takes any text. Listed: only an entry of its list (exact case), else false.
    bool setValue(const QString &key, const QString &text);
    // Listed only: false for a position outside the list.
    bool setIndex(const QString &key, int i);
    // A voice time slot the tester or a file gives together with a frame structure (position
    // in the structure list), while the lists in force may still be those of the structure
    // before. Taken when the list in force offers it, or the given structure does; kept as given
    // (a slot number) when the given structure has no time slots to check it against. False,
    // and nothing changes, otherwise.
    bool setVoiceSlot(const QString &key, const QString &text, int structCycle);
    quint32 selectedMask(const QString &key) const; // first word of the value, hexadecimal
    quint32 hexValue(const QString &key) const;     // the whole value, hexadecimal
    // Replaces the allowed entries without touching index or value (frame-structure rule).
    void setValueList(const QString &key, const QStringList &values);

    const Param *param(const QString &key) const; // null for a key outside the catalogue
    QStringList keys() const;                     // ascending key order

    // The frame-structure rule and the user-pattern check. Fails (a warning for the user) when
    // the user pattern is not hexadecimal.
    Outcome applyRules();
    // The frame-structure rule alone: excluded time slots and the voice time-slot lists.
    void applyFrameStructure();
    // Back to the catalogue defaults, then applyRules().
    void reset();

    static bool isHexPattern(const QString &text);

private:
    QMap<QString, Param> params;
};

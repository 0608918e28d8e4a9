#pragma once

#include "common/Outcome.h"
#include "config/ConfigFileCheck.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class JobContext;
class ParamStore;

// The configuration's exchanges and files. The exchanges with the tester run as jobs of the
// device session and never touch the store: the window takes a received record into the store
// once the load has ended, and hands a send the record made from the store before it starts.
// Every operation returns its outcome with the message the user reads; none shows anything.
class ConfigTransfer
{
    Q_DECLARE_TR_FUNCTIONS(ConfigTransfer)

public:
    explicit ConfigTransfer(ParamStore &store);

    // On the session's thread. "atm9": the tester's 75-byte record into record; fails on a
    // short or damaged record (nothing to take). The reply as received (from its echo on) into
    // *reply when given, for the archive.
    static Outcome readDevice(JobContext &context, QByteArray &record, QByteArray *reply = nullptr);
    // On the session's thread. "atn", the tester's pause, then the record as hexadecimal text.
    // The bytes put on the line, in order, into *sent when given, for the archive.
    static Outcome writeDevice(JobContext &context, const QByteArray &record,
                               QByteArray *sent = nullptr);

    // The store's values as the record a send carries.
    QByteArray deviceRecord() const;
    // Takes a record received by readDevice() into the store.
    void applyDeviceRecord(const QByteArray &record);

    // Every parameter under its key in group "q4config". Fails when the file could not be
    // written; the previous file is then untouched.
    Outcome writeFile(const QString &fileName);
    // Fails for a file that cannot be read or is not a configuration; the store is then
    // unchanged. Keys the file lacks leave listed parameters as they were and free-valued ones
    // empty; a value its parameter cannot take leaves that parameter as it was. The voice slots
    // are checked against the file's frame structure as well as the lists in force
    // (ParamStore::setVoiceSlot). check, when given, receives the missing keys and the refused
    // values.
    Outcome readFile(const QString &fileName, ConfigFileCheck::Result *check = nullptr);

    // The success texts of the popup.
    static QString loadedText();
    static QString sentText();

    static const QString Group; // "q4config"

private:
    ParamStore &store;
};

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

// What the simulated tester is and how it misbehaves. Fill before start(); the configuration
// record changes when the program sends one ("atn").
struct SimScenario
{
    // The "old firmware" fault: one step below the lowest version the program accepts.
    static constexpr char OldFirmware[] = "0.3.81";

    QString serialNumber = QStringLiteral("012345"); // as printed after "s/n: "
    QString firmware = QStringLiteral("0.3.82");     // printed after "MCU v." ("MCU v.0.3.82")
    QByteArray configRecord;                         // 75 bytes; empty: a plausible default
    QList<quint16> ledScript;                        // LED words stepped through over time
    int ledStepMs = 2000;

    // Stored measurement data; empty (or negative) means a generated, plausible set.
    QByteArray resultsText;     // the "atm0" page between its framing, lines ending in CR LF
    qint64 eventStartTime = -1; // seconds since 1970 UTC of the first minute
    QByteArray eventBlock;      // 1440 records of 29 bytes
    // The characteristics by scenario key ("jitter", "mtj", "jtf"): the numbers of "atm3",
    // "atm4" and "atm5", separated by single spaces (values, or frequency and value pairs).
    QHash<QByteArray, QByteArray> characteristics;

    // Replies served verbatim instead of the generated ones, by command ("atm3\n", ...).
    // The echo and framing are then the test's responsibility.
    QHash<QByteArray, QByteArray> replyOverride;

    // Faults. A command is a line ending in "\n"; key bytes and ETX do not count.
    int silentAfterCommands = -1; // answer the first N commands, then nothing (-1: never)
    bool noOk = false;            // replies lack "OK"
    bool lowerCaseOk = false;     // "ok" instead of "OK"
    bool noSerialMarker = false;  // identification without "s/n:"
    int garbageBytes = 0;         // random non-zero bytes prepended to each reply
    int truncateReplies = 0;      // drop this many bytes from the end of each reply
    bool frameOverrun = false;    // a screen frame with runs past the last pixel
    int hangUpAfterCommands = -1; // answer N commands, hang up on the next (-1: never)
    // A reply cut off after N of its bytes: the line hangs up, or the tester stops sending for
    // good. Every reply but those to "ati" and "at" (-1: never).
    int hangUpInReply = -1;
    int freezeInReply = -1;
    int splitOkMs = 0;       // the last "OK" of a text reply as "O", a pause this long, "K"
    QByteArray junkAfterEtx; // stale text sent after every ETX that resets the tester; with
                             // garbageBytes, that many random bytes follow it as well
};

struct TranscriptEntry
{
    enum Kind {
        Command, // a line up to and including its "\n"
        Keys,    // key bytes of a key entry (after "atc7\n", up to the ETX)
        Etx,     // one ETX byte
        Data,    // the record text after "atn\n"
        Stray,   // bytes that formed no command (dropped by an ETX or a closed port)
    };

    qint64 msSinceStart;
    QByteArray command; // the command line as received, or raw bytes that were not a command
    Kind kind = Command;
};

// The stand-in for the tester: answers on the master side of a pseudo-terminal from its own
// thread; the program opens the slave. Tests run it in-process; tarvik-sim wraps it as a program.
class TesterSimulator
{
public:
    explicit TesterSimulator(SimScenario scenario = {});
    ~TesterSimulator();

    void setBaudRate(int baud); // 0: unpaced (default); else 10 bits per byte at this rate
    void setTranscriptFile(const QString &path); // JSON lines, one per transcript entry
    void setLinkPath(const QString &path);       // a symbolic link to the port, made by start()

    bool start();             // opens the pseudo-terminal and starts answering
    void stop();              // quick; safe to call twice
    QString portPath() const; // the slave device the program opens

    QList<TranscriptEntry> transcript() const;
    QList<QByteArray> commands() const; // command lines and key entries, in order
    QByteArray configRecord() const;    // current 75-byte record
    void clearTranscript();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

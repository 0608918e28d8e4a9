#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

// What the simulated tester is and how it misbehaves. Fill before start(); the configuration
// record changes when the program sends one ("atn").
struct SimScenario
{
    QString serialNumber = QStringLiteral("012345"); // as printed after "s/n: "
    QString firmware = QStringLiteral("0.3.82");     // printed after "MCU v"
    QByteArray configRecord;                         // 75 bytes; empty: a plausible default
    QList<quint16> ledScript;                        // LED words stepped through over time
    int ledStepMs = 2000;

    // Replies served verbatim instead of the generated ones, by command ("atm3\n", ...).
    // The echo and framing are then the test's responsibility.
    QHash<QByteArray, QByteArray> replyOverride;

    // Faults
    int silentAfterCommands = -1;  // stop answering after N commands (-1: never)
    bool noOk = false;             // replies lack "OK"
    bool lowerCaseOk = false;      // "ok" instead of "OK"
    bool noSerialMarker = false;   // identification without "s/n:"
    int garbageBytes = 0;          // random bytes prepended to each reply
    int truncateReplies = 0;       // drop this many bytes from the end of each reply
    bool frameOverrun = false;     // a screen frame with runs past the last pixel
    int hangUpAfterCommands = -1;  // close the line after N commands (-1: never)
};

struct TranscriptEntry
{
    qint64 msSinceStart;
    QByteArray command; // the command line as received, or raw bytes that were not a command
};

// The stand-in for the tester: answers on the slave side of a pseudo-terminal from its own
// thread. Tests run it in-process; tarvik-sim wraps it as a program.
class TesterSimulator
{
public:
    explicit TesterSimulator(SimScenario scenario = {});
    ~TesterSimulator();

    void setBaudRate(int baud); // 0: unpaced (default); else 10 bits per byte at this rate
    void setTranscriptFile(const QString &path);

    bool start();               // opens the pseudo-terminal and starts answering
    void stop();
    QString portPath() const;   // the slave device the program opens

    QList<TranscriptEntry> transcript() const;
    QList<QByteArray> commands() const; // received command lines, in order
    QByteArray configRecord() const;    // current 75-byte record
    void clearTranscript();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

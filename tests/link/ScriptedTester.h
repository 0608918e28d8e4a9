#pragma once

#include "link/PtyPair.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>

#include <atomic>
#include <thread>

// A minimal tester on the master of a PtyPair: answers each command line from a table, in its
// own thread, and records every byte the program sent.
class ScriptedTester
{
public:
    // replies: command as sent ("ati\n", or "\x03" for the reset byte) -> bytes to answer;
    // unknown commands get no answer.
    ScriptedTester(PtyPair &pty, QHash<QByteArray, QByteArray> replies);
    ~ScriptedTester();

    QByteArray received() const;

private:
    void run();

    PtyPair &pty;
    const QHash<QByteArray, QByteArray> replies;
    mutable QMutex mutex;
    QByteArray all;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

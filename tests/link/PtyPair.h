#pragma once

#include <QByteArray>
#include <QString>

// A raw pseudo-terminal opened by the test itself: the program's SerialPort opens the slave, the
// test plays the tester on the master.
class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isValid() const { return master >= 0; }
    QString slavePath() const { return slave; }
    int masterFd() const { return master; }

    // Writes everything to the master (the tester talking); false when the master is gone.
    bool send(const QByteArray &bytes);
    // Reads what the program sent until count bytes or timeoutMs; empty when nothing came.
    QByteArray receive(int count, int timeoutMs);
    // The tester vanishes: the slave side sees a hang-up.
    void closeMaster();

private:
    int master = -1;
    QString slave;
};

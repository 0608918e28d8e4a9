/*
 * Plays the tester on a PtyPair's master in a thread that the constructor starts. run reads in 20
 * ms slices until the destructor sets stopping and joins the thread. Every byte is appended to all
 * under the mutex, which is what received returns. Each complete command is answered from the
 * replies table.
 */
#include "link/ScriptedTester.h"

#include "link/Commands.h"

ScriptedTester::ScriptedTester(PtyPair &pty, QHash<QByteArray, QByteArray> replies)
    : pty(pty), replies(std::move(replies)), thread([this] { run(); })
{}

ScriptedTester::~ScriptedTester()
{
    stopping = true;
    thread.join();
}

QByteArray ScriptedTester::received() const
{
    QMutexLocker lock(&mutex);
    return all;
}

void ScriptedTester::run()
{
    QByteArray line;
    while (!stopping) {
        const QByteArray bytes = pty.receive(256, 20);
        {
            QMutexLocker lock(&mutex);
            all += bytes;
        }
        for (const char c : bytes) {
            // The reset byte is answered on its own and never joins a line, so the command after
            // it still matches its key exactly.
            if (c == Command::ETX) {
                const auto reply = replies.constFind(QByteArray(1, c));
                if (reply != replies.cend())
                    pty.send(*reply);
                continue;
            }
            line += c;
            if (c == '\n') {
                const auto reply = replies.constFind(line);
                if (reply != replies.cend())
                    pty.send(*reply);
                line.clear();
            }
        }
    }
}

// Times the SLA page making 499 rows: the part count box set from 0 to 499, and a 499-part
// structure file opened. Both include painting the visible table. Target: under 500 ms each.
#include "common/UserDialogs.h"
#include "link/DeviceSession.h"
#include "sla/ui/SLAWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double TargetMs = 500;
constexpr int Rounds = 5;

// Answers every file question with one name and records nothing else.
class FixedFileDialogs : public UserDialogs
{
public:
    QString name;
    int messages = 0;
    int message(QWidget *, Kind, const QString &, const QString &, int, int, int) override
    {
        ++messages;
        return Ok;
    }
    QString fileName(FileRequest &) override { return name; }
    void popup(const QString &, int) override {}
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char *what, const std::vector<double> &ms)
{
    const double m = median(ms);
    const double worst = *std::max_element(ms.begin(), ms.end());
    std::printf("%-34s median %7.1f ms  worst %7.1f ms  ratio to %.0f ms target %.3f\n", what, m,
                worst, TargetMs, worst / TargetMs);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FixedFileDialogs dialogs;
    UserDialogs::install(&dialogs);

    QTemporaryDir dir;
    dialogs.name = dir.filePath(QStringLiteral("parts.csv"));
    {
        QFile file(dialogs.name);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QTextStream out(&file);
        out << "Network type;Internationl part;RRS;STS;Length, km ( <= );\n";
        for (int i = 0; i < 499; ++i)
            out << (i % 2 ? "PBN" : "PIN") << ";;" << (i % 3 ? "" : "X") << ";;" << 50 + i % 500
                << ";\n";
    }

    std::vector<double> countMs;
    std::vector<double> openMs;
    for (int round = 0; round < Rounds; ++round) {
        DeviceSession session;
        SLAWidget page(session, {});
        page.resize(1000, 700);
        page.show();
        QApplication::processEvents();

        QElapsedTimer clock;
        clock.start();
        page.setPartCount(499);
        page.repaint();
        QApplication::processEvents();
        countMs.push_back(clock.nsecsElapsed() / 1e6);

        page.setPartCount(0);
        QApplication::processEvents();
        clock.restart();
        page.loadTableData();
        page.repaint();
        QApplication::processEvents();
        openMs.push_back(clock.nsecsElapsed() / 1e6);
        if (page.readSelections().partCount != 499 || dialogs.messages != 0) {
            std::fprintf(stderr, "the file did not load as 499 parts\n");
            return 1;
        }
    }
    report("part count 0 -> 499", countMs);
    report("open a 499-part structure file", openMs);
    return 0;
}

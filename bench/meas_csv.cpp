// Times the CSV export of the full event statistics table (1440 rows, 14 columns) to a file.
// Target: under 50 ms.
#include "common/UserDialogs.h"
#include "meas/EventStatistics.h"
#include "meas/ui/ExtTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

// The table is filled with EventStatistics::RecordCount rows before any timing of the export, so
// only the CSV write is measured against TargetMs; the fill gets its own figure.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    constexpr double TargetMs = 50;

    ExtTable table;
    for (const QString &h : EventStatistics::headers())
        table.addColumn(h);
    QElapsedTimer clock;
    clock.start();
    for (int k = 0; k < EventStatistics::RecordCount; ++k) {
        EventRecord r;
        r.code = quint32(k * 7919);
        r.bit = quint32(k * 104729);
        r.crc = quint16(k);
        r.los = quint8(k % 2);
        r.status = 2;
        table.addRow(EventStatistics::rowLine(1700000000, k, r));
    }
    // elapsed() returns whole milliseconds, so the fill figure has no fraction, unlike the export
    // times below, which come from nsecsElapsed().
    const double fillMs = clock.elapsed();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("events.csv"));
    std::vector<double> times;
    // Each of the seven rounds overwrites the same file. After sorting, times[7 / 2] is times[3],
    // the fourth of seven, so one slow round cannot move the median.
    for (int round = 0; round < 7; ++round) {
        clock.restart();
        // A failed export returns 1 before any figure is printed.
        if (!table.exportCsv(path)) {
            std::printf("export failed\n");
            return 1;
        }
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("table fill, 1440 rows (no popups):     %8.1f ms\n", fillMs);
    std::printf("CSV export, 1440 rows, %lld bytes:    %8.2f ms median of 7   target %.0f ms, "
                "ratio %.3f\n",
                QFileInfo(path).size(), median, TargetMs, median / TargetMs);
    return 0;
}

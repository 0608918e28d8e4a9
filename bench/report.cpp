// Times the full commissioning report (target under 2 s): a job's entries gathered from a SQLite
// archive (configuration, results page, a whole day of event statistics, MTJ, JTF and an SLA
// check, made from the simulator's replies) and every page drawn and written as a PDF; then the
// same with the tables imported from CSV files.
#include "archive/Archive.h"
#include "archive/ArchiveDownloads.h"
#include "report/CommissioningReport.h"
#include "report/ReportPdf.h"
#include "sim/SimCharacteristics.h"
#include "sim/SimConfigRecord.h"
#include "sim/SimEventStatistics.h"
#include "sim/SimReplies.h"
#include "sim/SimResults.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Semicolon-separated SLA report text that slaCheck receives together with the "atm0\r\n" echo and
// "{}".
const QByteArray SlaReportText
    = "Service Level Agreement;\nDate:;\n;05.12.2025 10:00:00;\n\nNetwork struct:\n;No.;Type;\n"
      ";1;A;\n\nTesting results:\n;Current vals;S1;S2;Result;\n;ESR:;0.0001;0.0002;0.0005;passed;\n"
      ";SESR:;0;0.0001;0.0002;passed;\n;Total:;;;;Test passed;\n;";

// Takes the vector by value so sorting leaves the caller's order alone. With the seven rounds used
// here, index 7 / 2 = 3 is the middle value.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform lets QGuiApplication start without a display while the pages are
    // drawn.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The one temporary directory holds both the SQLite file and the PDF, and it is removed when
    // main returns.
    QTemporaryDir dir;
    constexpr double TargetMs = 2000;

    ArchiveDownloads::Source source;
    source.job = {QStringLiteral("E1-0042"),    QStringLiteral("Northern Grid"),
                  QStringLiteral("Exchange 5"), QStringLiteral("Tower 12"),
                  QStringLiteral("Anna"),       {}};
    source.testerSerial = 777;
    source.firmwareVersion = 0x000352;
    source.port = QStringLiteral("/dev/ttyUSB0");
    // There are six entries, each built from a simulator reply: configuration, results, event
    // statistics, MTJ, JTF and the SLA check. The missing-part check further down expects every
    // one of them.
    QList<ArchiveEntry> entries{
        ArchiveDownloads::configuration(EntryKind::ConfigLoaded, SimConfigRecord::defaultRecord(),
                                        SimReplies::configRecord(SimConfigRecord::defaultRecord())),
        ArchiveDownloads::results(SimReplies::results(SimResults::defaultText())),
        ArchiveDownloads::eventStatistics(SimReplies::eventStatistics(
            SimEventStatistics::defaultStartTime(), SimEventStatistics::defaultBlock())),
        ArchiveDownloads::characteristic(
            EntryKind::Mtj,
            QString::fromLatin1(SimReplies::characteristic(
                "atm4\n", SimCharacteristics::pointsText(SimCharacteristics::defaultMtj())))),
        ArchiveDownloads::characteristic(
            EntryKind::Jtf,
            QString::fromLatin1(SimReplies::characteristic(
                "atm5\n", SimCharacteristics::pointsText(SimCharacteristics::defaultJtf())))),
        ArchiveDownloads::slaCheck("atm0\r\n", SlaReportText, "{}"),
    };

    // The same job once more with its tables imported from the files their saves wrote: no
    // reply, the values read back from the CSV.
    ArchiveDownloads::Source importer = source;
    // A second circuit id keeps the imported copies apart from the downloaded ones in the same
    // archive, so forJob gathers each set on its own.
    importer.job.circuitId = QStringLiteral("E1-0043");
    QList<ArchiveEntry> imported;
    for (const ArchiveEntry &entry : std::as_const(entries)) {
        imported << entry;
        // Only table kinds lose their reply. Configuration and the other entries keep theirs
        // unchanged.
        if (EntryKinds::isTable(entry.kind))
            imported.last().reply.clear();
    }

    Archive archive(ArchiveLocation::sqliteFile(dir.filePath(QStringLiteral("a.sqlite"))));
    // Each list is paired with its own source, so stamp writes the matching job into every entry
    // before it is stored.
    for (auto &[list, who] : {std::pair{&entries, &source}, std::pair{&imported, &importer}}) {
        for (ArchiveEntry &entry : *list) {
            ArchiveDownloads::stamp(entry, *who);
            // Any failed store ends the run with 1, since a report gathered from a partial archive
            // would not be comparable.
            const Outcome stored = archive.store(entry);
            if (!stored.succeeded()) {
                std::printf("store failed: %s\n", qPrintable(stored.text));
                return 1;
            }
        }
    }

    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    for (const auto &[circuit, what] : {std::pair{source.job.circuitId, "downloaded"},
                                        std::pair{importer.job.circuitId, "imported"}}) {
        std::vector<double> gatherTimes, totalTimes;
        // The report object is reused across rounds, so the completeness check after the loop sees
        // what the last round gathered.
        CommissioningReport report;
        for (int round = 0; round < 7; ++round) {
            QElapsedTimer clock;
            clock.start();
            // Gathering is timed on its own here. The clock keeps running, so the figure taken
            // after the write covers gather, draw and write.
            const Outcome gathered = ReportAssembly::forJob(archive, circuit, report);
            gatherTimes.push_back(clock.nsecsElapsed() / 1e6);
            QString error;
            // Because of the short-circuit, writeFile is not called when gathering failed. In that
            // case error stays empty and only the outcome text is printed.
            if (!gathered.succeeded() || !ReportPdf::writeFile(path, report, &error)) {
                std::printf("report failed: %s %s\n", qPrintable(gathered.text), qPrintable(error));
                return 1;
            }
            totalTimes.push_back(clock.nsecsElapsed() / 1e6);
        }
        // The timing counts only if every part made it into the report. A report with a missing
        // table could otherwise be fast for the wrong reason.
        if (!report.hasEvents || !report.hasMtj || !report.hasJtf || !report.hasSla
            || !report.hasResults || report.configuration.isEmpty()) {
            std::printf("the report misses a part\n");
            return 1;
        }
        const double total = median(totalTimes);
        // The minute count and the PDF size both come from the last round's report and file.
        std::printf("full report (6 entries, tables %s, %lld minutes of events): gather %.1f ms, "
                    "gather + draw + write %.1f ms (target %.0f ms, ratio %.2f), %lld bytes\n",
                    what, qlonglong(report.minutes.size()), median(gatherTimes), total, TargetMs,
                    total / TargetMs, qlonglong(QFileInfo(path).size()));
    }
    return 0;
}

// Times the archive: a whole 24-hour event statistics download made into an entry and stored
// (target under 50 ms), and an archive of 10 000 entries opened and filtered down to its first
// rows (target under 200 ms), both as a listing and as the archive window shows it (offscreen).
// Runs on a SQLite file in a temporary folder.
#include "archive/Archive.h"
#include "app/ArchiveForm.h"
#include "archive/ArchiveDownloads.h"
#include "meas/EventStatistics.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The reply "atm2" brings for a full day: framing, start time, 1440 records in hexadecimal.
QByteArray fullDayReply()
{
    // RecordCount records of EventRecord::Size zero bytes, a few of which vary with k so the
    // records differ.
    QByteArray block;
    for (int k = 0; k < EventStatistics::RecordCount; ++k) {
        QByteArray record(EventRecord::Size, '\0');
        record[4] = char(k * 7);
        record[8] = char(k % 13);
        record[20] = char(k % 2);
        record[27] = 2;
        block += record;
    }
    // The framing, then the first eight characters of the fixed text as the start time, then the
    // block as upper-case hexadecimal, then the closing OK.
    return "atm2\r\n\r\n" + QByteArray("00F1536500000000").left(8) + block.toHex().toUpper()
           + "OK\r\n";
}

// Takes the times by value, so sorting leaves the caller's list in the order measured; it needs at
// least one time, and with 15 times index 7 is the middle.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before QApplication exists, so the window can be built without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The folder and both SQLite files go when main returns.
    QTemporaryDir dir;
    constexpr double StoreTargetMs = 50;
    constexpr double FilterTargetMs = 200;
    constexpr int Entries = 10000;
    constexpr int FirstRows = 200;

    const QByteArray reply = fullDayReply();
    ArchiveDownloads::Source source;
    source.job = {QStringLiteral("E1-0042"), QStringLiteral("Northern Grid"), {}, {}, {}, {}};
    source.testerSerial = 777;
    source.firmwareVersion = 0x000352;
    source.port = QStringLiteral("/dev/ttyUSB0");

    std::vector<double> storeTimes;
    {
        // Scoped, so this archive is closed before the big one is filled.
        Archive archive(ArchiveLocation::sqliteFile(dir.filePath(QStringLiteral("day.sqlite"))));
        if (!archive.open().succeeded())
            return 1;
        QElapsedTimer clock;
        for (int round = 0; round < 15; ++round) {
            // Each round times decoding the reply into an entry, stamping it and storing it, all
            // together.
            clock.start();
            ArchiveEntry entry = ArchiveDownloads::eventStatistics(reply);
            ArchiveDownloads::stamp(entry, source);
            const Outcome stored = archive.store(entry);
            storeTimes.push_back(clock.nsecsElapsed() / 1e6);
            // A store that succeeded but left shown empty also ends the run.
            if (!stored.succeeded() || entry.shown.isEmpty()) {
                std::printf("store failed: %s\n", qPrintable(stored.text));
                return 1;
            }
        }
    }

    // A year of a busy team's downloads: 10 000 entries of every kind over 200 circuits.
    const QString bigPath = dir.filePath(QStringLiteral("big.sqlite"));
    {
        Archive archive(ArchiveLocation::sqliteFile(bigPath));
        const QList<EntryKind> kinds = EntryKinds::all();
        QElapsedTimer fill;
        fill.start();
        for (int i = 0; i < Entries; ++i) {
            ArchiveEntry entry;
            // The kinds cycle through all(): with its eight kinds, entry 10 is jitter.
            entry.kind = kinds[i % kinds.size()];
            // 200 circuits zero-padded to four digits (E1-0000 to E1-0199), and 37 customers.
            entry.job = {QStringLiteral("E1-%1").arg(i % 200, 4, 10, QLatin1Char('0')),
                         QStringLiteral("Customer %1").arg(i % 37),
                         QStringLiteral("A"),
                         QStringLiteral("B"),
                         QStringLiteral("Operator"),
                         {}};
            entry.testerSerial = quint16(100 + i % 5);
            // Entries are 3000 s apart, so 10 000 of them span about 347 days.
            entry.time = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(i * 3000);
            entry.reply = QByteArray(256, 'r');
            entry.shown = QByteArray(512, 's');
            if (!archive.store(entry).succeeded())
                return 1;
        }
        std::printf("filling %d entries (one transaction each): %.1f s\n", Entries,
                    fill.elapsed() / 1000.0);
    }

    std::vector<double> openAll, filtered;
    for (int round = 0; round < 7; ++round) {
        QElapsedTimer clock;
        // Timing starts before the Archive is made, so opening the file counts together with the
        // first listing.
        clock.start();
        Archive archive(ArchiveLocation::sqliteFile(bigPath));
        QList<ArchiveSummary> rows;
        ArchiveFilter first;
        first.limit = FirstRows;
        // The listing must come back full, at exactly FirstRows rows.
        if (!archive.list(first, rows).succeeded() || rows.size() != FirstRows)
            return 1;
        openAll.push_back(clock.nsecsElapsed() / 1e6);

        clock.restart();
        // Entry 2001 fits the customer, kind and date: 2001 mod 37 is 3, 2001 mod 8 is 1 (event
        // statistics), and it lies about 69 days after the first entry, past the from date 59 days
        // in; its circuit is E1-0001.
        ArchiveFilter filter;
        filter.customer = QStringLiteral("Customer 3");
        filter.kind = EntryKind::EventStatistics;
        filter.from = QDate(2026, 3, 1);
        filter.search = QStringLiteral("E1-00");
        filter.limit = FirstRows;
        if (!archive.list(filter, rows).succeeded() || rows.isEmpty())
            return 1;
        filtered.push_back(clock.nsecsElapsed() / 1e6);
    }
    // All 10 000 summaries, as a listing without a limit would read them.
    QElapsedTimer clock;
    clock.start();
    Archive archive(ArchiveLocation::sqliteFile(bigPath));
    QList<ArchiveSummary> rows;
    // Neither the outcome nor the rows are checked; only the time is printed.
    archive.list({}, rows);
    const double everything = clock.nsecsElapsed() / 1e6;

    // The archive window: opened on the archive, then a filter typed; rows in the table.
    std::vector<double> windowOpen, windowFilter;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer clock;
        clock.start();
        Archive windowArchive(ArchiveLocation::sqliteFile(bigPath));
        // The form gets its own archive, so the window's open time includes opening the file.
        ArchiveForm form(windowArchive);
        form.refresh();
        auto *entries = form.findChild<QTableWidget *>(QStringLiteral("entriesTable"));
        // The run fails unless the table holds exactly MaxRows rows.
        if (entries->rowCount() != ArchiveForm::MaxRows)
            return 1;
        windowOpen.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        // Rows are counted straight after setText, so the timing covers what the form does on the
        // text change alone, with no further refresh call.
        form.findChild<QLineEdit *>(QStringLiteral("customerLineEdit"))
            ->setText(QStringLiteral("Customer 3"));
        if (entries->rowCount() == 0)
            return 1;
        windowFilter.push_back(clock.nsecsElapsed() / 1e6);
    }

    // Medians, so one slow round does not move the figure.
    const double store = median(storeTimes);
    const double open = median(openAll);
    const double filter = median(filtered);
    // A ratio below 1 is within target.
    std::printf("archive a 24-hour event statistics download (%lld reply bytes): %8.2f ms "
                "median of 15   target %.0f ms, ratio %.3f\n",
                qint64(reply.size()), store, StoreTargetMs, store / StoreTargetMs);
    std::printf("open a %d-entry archive, first %d rows:         %8.2f ms median of 7   "
                "target %.0f ms, ratio %.3f\n",
                Entries, FirstRows, open, FilterTargetMs, open / FilterTargetMs);
    std::printf("filter it (customer, kind, date, search), first rows: %8.2f ms median of 7   "
                "target %.0f ms, ratio %.3f\n",
                filter, FilterTargetMs, filter / FilterTargetMs);
    std::printf("open it and read all %d summaries:              %8.2f ms\n", Entries, everything);
    const double shown = median(windowOpen);
    const double narrowed = median(windowFilter);
    std::printf("archive window on it, first %d rows shown:       %8.2f ms median of 5   "
                "target %.0f ms, ratio %.3f\n",
                ArchiveForm::MaxRows, shown, FilterTargetMs, shown / FilterTargetMs);
    std::printf("a customer typed into its filter, rows shown:   %8.2f ms median of 5   "
                "target %.0f ms, ratio %.3f\n",
                narrowed, FilterTargetMs, narrowed / FilterTargetMs);
    return 0;
}

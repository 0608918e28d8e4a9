// Every download through the window lands in the archive with its job, the tester, the reply's
// bytes and what was shown; the archive outlives the window; a failed archive write is told once
// and the shown result stays.
#include "app/ArchiveForm.h"
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "archive/Archive.h"
#include "archive/ArchiveDownloads.h"
#include "archive/CsvImport.h"
#include "archive/EntryResults.h"
#include "common/AppSettings.h"
#include "config/ConfigRecord.h"
#include "config/ConfigTransfer.h"
#include "config/ParamStore.h"
#include "link/Commands.h"
#include "meas/EventStatistics.h"
#include "meas/ResultsText.h"
#include "meas/ui/ExtTable.h"
#include "meas/ui/MeasurementChart.h"
#include "sim/SimConfigRecord.h"
#include "sim/SimReplies.h"
#include "sim/TesterSimulator.h"
#include "sla/ui/SLAWidget.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"
#include "support/SessionWait.h"

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QXYSeries>

// Registered so EntryKind can be a QTest data column.
Q_DECLARE_METATYPE(EntryKind)

namespace {

// The job each download is filed under until a test sets another; entries are compared with it
// field by field.
const JobDetails TheJob{QStringLiteral("E1-0042"),    QStringLiteral("Northern Grid"),
                        QStringLiteral("Exchange 5"), QStringLiteral("Tower 12"),
                        QStringLiteral("Anna"),       {}};

// Builds EventStatistics::RecordCount records of EventRecord::Size bytes each; byte 4 holds the
// record's index and byte 27 is nonzero only for the first recorded ones. From eventBlock(90) the
// tests expect exactly 90 table rows.
QByteArray eventBlock(int recorded)
{
    QByteArray block;
    for (int k = 0; k < EventStatistics::RecordCount; ++k) {
        QByteArray r(EventRecord::Size, '\0');
        r[4] = char(k);
        r[27] = char(k < recorded ? 2 : 0);
        block += r;
    }
    return block;
}

// Every point the chart draws, series by series.
QList<QPointF> chartPoints(const MeasurementChart &chart)
{
    QList<QPointF> points;
    // Series that are not QXYSeries are skipped, so only drawn points are compared.
    for (QAbstractSeries *series : chart.chart()->series()) {
        if (auto *xy = qobject_cast<QXYSeries *>(series))
            points += xy->points();
    }
    return points;
}

// Gives an empty array when the file cannot be opened.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestArchiveDownloads : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyDownloadIsArchivedWithItsBytes_data();
    void everyDownloadIsArchivedWithItsBytes();
    void configurationEntriesOldAndNewGiveTheirRecord_data();
    void configurationEntriesOldAndNewGiveTheirRecord();
    void archiveOutlivesTheWindow();
    void failedArchiveWriteIsToldOnceAndTheResultStays();
    void savedTablesImportAndExportTheSameBytes_data();
    void savedTablesImportAndExportTheSameBytes();
    void importRefusesWhatIsNoResultTable();
    void importedEventTableIsReadAsMinutes_data();
    void importedEventTableIsReadAsMinutes();
    void archiveWindowFindsOpensExportsAndDeletes();
    void twoMeasurementsCompareOnOneChart();

private:
    void startSimulator();
    void download(EntryKind kind);
    QList<ArchiveSummary> entries();

    // Made before the window and destroyed after it, so scripted answers and the record of shown
    // dialogs cover the window's whole life.
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<MainformImpl> window;
    // Set only by startSimulator; tests that never call it leave it null, which cleanup checks.
    std::unique_ptr<TesterSimulator> sim;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestArchiveDownloads::init()
{
    // Settings cleared and the user archive file deleted before each test, so entries() sees only
    // this test's downloads; main places both under a temporary home.
    AppSettings::open().clear();
    QFile::remove(ArchiveLocation::userArchive().databaseName);
    dir = std::make_unique<QTemporaryDir>();
    dialogs = std::make_unique<ScriptedDialogs>();
    window = std::make_unique<MainformImpl>();
    window->setCurrentJob(TheJob);
}

void TestArchiveDownloads::cleanup()
{
    // The window is destroyed first, while the simulator's port still exists, then the simulator
    // is stopped; dialogs and the temporary directory go last.
    window.reset();
    if (sim)
        sim->stop();
    sim.reset();
    dialogs.reset();
    dir.reset();
}

void TestArchiveDownloads::startSimulator()
{
    // The serial "000777" is expected back as testerSerial 777, the firmware as given, and
    // eventStartTime 86400 as the imported start time; the block records 90 minutes.
    SimScenario scenario;
    scenario.serialNumber = QStringLiteral("000777");
    scenario.firmware = QStringLiteral("0.4.1");
    scenario.eventStartTime = 86400;
    scenario.eventBlock = eventBlock(90);
    sim = std::make_unique<TesterSimulator>(scenario);
    QVERIFY(sim->start());
    // The settings form's kept port is the port every download in these tests talks to.
    window->settingsForm->setPortName(sim->portPath());
}

void TestArchiveDownloads::download(EntryKind kind)
{
    // Each kind is started through the window's own handler; the SLA check needs its part count
    // set before it runs.
    switch (kind) {
    case EntryKind::Results:
        window->loadMesFromDevice();
        break;
    case EntryKind::EventStatistics:
        window->measLoadEventStat();
        break;
    case EntryKind::Jitter:
        window->measLoadJitterDate();
        break;
    case EntryKind::Mtj:
        window->measLoadMTJResults();
        break;
    case EntryKind::Jtf:
        window->measLoadJTFResults();
        break;
    case EntryKind::ConfigLoaded:
        window->loadFromDevice();
        break;
    case EntryKind::ConfigSent:
        window->sendToDevice();
        break;
    case EntryKind::SlaCheck:
        window->slaWidget->setPartCount(1);
        window->slaWidget->check();
        break;
    }
    // The caller's checks run only after the device session is idle again; a failed wait returns
    // from download alone and marks the test failed.
    QVERIFY(waitUntilIdle(*window->deviceSession));
}

QList<ArchiveSummary> TestArchiveDownloads::entries()
{
    // A default Archive is the user archive, the one the window writes.
    Archive archive;
    QList<ArchiveSummary> rows;
    const Outcome listed = archive.list({}, rows);
    // On failure the reason is logged and an empty list returned, so a size check in the caller
    // fails with the reason in the log.
    if (!listed.succeeded())
        qWarning() << listed.text;
    return rows;
}

void TestArchiveDownloads::everyDownloadIsArchivedWithItsBytes_data()
{
    QTest::addColumn<EntryKind>("kind");
    QTest::addColumn<bool>("readBack");
    // One row per kind, plus a send checked by reading back; that row must still leave a single
    // entry, so the read-back adds no entry of its own.
    for (const EntryKind kind : EntryKinds::all())
        QTest::newRow(qPrintable(EntryKinds::key(kind))) << kind << false;
    // A send checked by reading the record back is a send like any other.
    QTest::newRow("config-sent, read back") << EntryKind::ConfigSent << true;
}

void TestArchiveDownloads::everyDownloadIsArchivedWithItsBytes()
{
    QFETCH(EntryKind, kind);
    QFETCH(bool, readBack);
    startSimulator();
    window->settingsForm->setVerifyAfterSend(readBack);
    download(kind);
    // Any dialog means the download or its archive write went wrong; their texts are joined into
    // the failure message.
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(QLatin1Char('|'))));

    const QList<ArchiveSummary> rows = entries();
    QCOMPARE(rows.size(), 1);
    ArchiveEntry entry;
    QVERIFY(Archive().load(rows[0].id, entry).succeeded());
    QCOMPARE(entry.kind, kind);
    QCOMPARE(entry.job, TheJob);
    QCOMPARE(entry.testerSerial, quint16(777));
    QCOMPARE(entry.firmware, QStringLiteral("0.4.1"));
    QCOMPARE(entry.port, sim->portPath());
    // The entry's time lies within 600 s of now in either direction.
    QVERIFY(qAbs(entry.time.secsTo(QDateTime::currentDateTimeUtc())) < 600);

    switch (kind) {
    case EntryKind::Results:
        // The reply with its framing; the page shows the text between.
        QVERIFY(entry.reply.startsWith("atm0"));
        // The reply keeps its framing: ResultsText::payload takes the text out of it, and pageText
        // of that must equal both the page and the shown bytes.
        QCOMPARE(ResultsText::pageText(ResultsText::payload(entry.reply)),
                 window->measurementText->toPlainText());
        QCOMPARE(QString::fromUtf8(entry.shown), window->measurementText->toPlainText());
        break;
    case EntryKind::EventStatistics:
    case EntryKind::Jitter:
    case EntryKind::Mtj:
    case EntryKind::Jtf: {
        // What the table's "Save" writes is what the archive holds, and the reply makes the
        // same table again.
        const QString saved = dir->filePath(QStringLiteral("saved.csv"));
        // shown holds the very bytes of the table's CSV export, and ArchiveDownloads::table
        // rebuilds from the entry the headers and row count on screen.
        QVERIFY(window->resultTable->exportCsv(saved));
        QCOMPARE(entry.shown, readFile(saved));
        ArchiveDownloads::Table table;
        QVERIFY(ArchiveDownloads::table(entry, table));
        QCOMPARE(table.headers, window->resultTable->headerLabels());
        QCOMPARE(table.lines.size(), window->resultTable->rowCount());
        if (kind == EntryKind::EventStatistics) {
            // The reply reaches EventStatistics::MinimumReplyLength, and the 90 recorded minutes
            // of eventBlock(90) give 90 rows.
            QVERIFY(entry.reply.size() >= EventStatistics::MinimumReplyLength);
            QCOMPARE(table.lines.size(), 90);
        }
        break;
    }
    case EntryKind::ConfigLoaded:
    case EntryKind::ConfigSent: {
        // The reply as the tester sent it, or the bytes the send put on the line; the record
        // (what the tester now holds) as it was shown.
        const QByteArray record = sim->configRecord();
        // A load keeps the record framed as SimReplies frames it; a send keeps ETX, the write
        // command and the record in hex. shown is the hex record either way, and configRecord
        // returns the raw record.
        QCOMPARE(entry.reply, kind == EntryKind::ConfigLoaded
                                  ? SimReplies::configRecord(record)
                                  : Command::ETX + Command::WriteConfig + record.toHex());
        QCOMPARE(entry.shown, record.toHex());
        QCOMPARE(ArchiveDownloads::configRecord(entry), record);
        break;
    }
    case EntryKind::SlaCheck:
        QVERIFY2(entry.reply.contains("Far end"), entry.reply.constData());
        // The report file of the check, as "Create Report" writes it.
        QVERIFY(entry.shown.contains(SlaReport::deviceText(777).toLocal8Bit()));
        // inputs keep the check's settings, with the quoted keys "structure" and "es" among them.
        QVERIFY(entry.inputs.contains("\"structure\""));
        QVERIFY(entry.inputs.contains("\"es\""));
        break;
    }
}

void TestArchiveDownloads::configurationEntriesOldAndNewGiveTheirRecord_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<bool>("readable");

    const QByteArray record = SimConfigRecord::defaultRecord();
    const QByteArray hex = record.toHex();
    // Entries archived before the reply was kept hold the record itself.
    QTest::newRow("older entry") << record << hex << true;
    QTest::newRow("loaded") << SimReplies::configRecord(record) << hex << true;
    QTest::newRow("sent") << Command::ETX + Command::WriteConfig + hex << hex << true;
    // The last two rows keep a readable reply but spoil shown, with a non-hex letter or by cutting
    // it; configRecord then returns nothing, so the shown text decides, not the reply.
    QTest::newRow("shown damaged")
        << SimReplies::configRecord(record) << hex.left(149) + "g" << false;
    QTest::newRow("shown cut") << SimReplies::configRecord(record) << hex.left(148) << false;
}

void TestArchiveDownloads::configurationEntriesOldAndNewGiveTheirRecord()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, shown);
    QFETCH(bool, readable);
    ArchiveEntry entry;
    entry.kind = EntryKind::ConfigLoaded;
    entry.reply = reply;
    entry.shown = shown;
    const QByteArray record = ArchiveDownloads::configRecord(entry);
    // A readable entry gives exactly ConfigRecord::Size bytes whose hex is shown; an unreadable
    // one gives an empty array.
    QCOMPARE(record.size(), readable ? ConfigRecord::Size : 0);
    if (readable)
        QCOMPARE(record.toHex(), shown);

    // Opened in the window: the tree takes the record, or nothing at all.
    const QByteArray before = ConfigTransfer(*window->paramStore).deviceRecord();
    window->openArchiveEntry(entry);
    // An unreadable entry raises one dialog and leaves the tree as it was.
    QCOMPARE(dialogs->shown.size(), readable ? 0 : 1);
    QByteArray expected = before;
    if (readable) {
        // The tree must end as a fresh ParamStore does after applying the record and then its
        // rules.
        ParamStore store;
        ConfigTransfer(store).applyDeviceRecord(record);
        store.applyRules();
        expected = ConfigTransfer(store).deviceRecord();
        QVERIFY(expected != before); // the record changes the tree
    }
    QCOMPARE(ConfigTransfer(*window->paramStore).deviceRecord(), expected);
}

void TestArchiveDownloads::archiveOutlivesTheWindow()
{
    startSimulator();
    download(EntryKind::Jtf);
    download(EntryKind::Mtj);
    // The window is destroyed and a new one made; both entries come back from the archive file
    // alone.
    window.reset();
    window = std::make_unique<MainformImpl>();
    const QList<ArchiveSummary> rows = entries();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].kind, EntryKind::Mtj); // newest first
    QCOMPARE(rows[1].kind, EntryKind::Jtf);
    // The older entry still has the job it was downloaded under.
    QCOMPARE(rows[1].job, TheJob);
}

void TestArchiveDownloads::failedArchiveWriteIsToldOnceAndTheResultStays()
{
    startSimulator();
    // The first download creates the archive file, so its size can be read.
    download(EntryKind::Jitter); // the archive exists now
    const qint64 archiveSize = QFileInfo(ArchiveLocation::userArchive().databaseName).size();
    {
        // A limit at the file's current size leaves no room to grow, so the event statistics
        // cannot be archived.
        FileSizeLimit fullDisk(archiveSize);
        QVERIFY(fullDisk.isActive());
        download(EntryKind::EventStatistics);
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown[0].caption, QStringLiteral("Archive"));
        QVERIFY2(dialogs->shown[0].text.contains("could not be archived"),
                 qPrintable(dialogs->shown[0].text));
        QVERIFY2(dialogs->shown[0].text.contains("stays on the screen"),
                 qPrintable(dialogs->shown[0].text));
        // The table still shows all 90 rows although the archive write failed.
        QCOMPARE(window->resultTable->rowCount(), 90);
        // The disk is still full: the next download is not interrupted by the same box.
        download(EntryKind::EventStatistics);
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(window->resultTable->rowCount(), 90);
    }
    // With the limit gone only the jitter entry exists: neither failed download was written later.
    QCOMPARE(entries().size(), 1);
    download(EntryKind::EventStatistics);
    // A successful write raises no box; the count stays at the earlier one.
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(entries().size(), 2);
}

void TestArchiveDownloads::savedTablesImportAndExportTheSameBytes_data()
{
    QTest::addColumn<EntryKind>("kind");
    // Only kinds EntryKinds::isTable accepts have a saved table to import.
    for (const EntryKind kind : EntryKinds::all()) {
        if (EntryKinds::isTable(kind))
            QTest::newRow(qPrintable(EntryKinds::key(kind))) << kind;
    }
}

void TestArchiveDownloads::savedTablesImportAndExportTheSameBytes()
{
    QFETCH(EntryKind, kind);
    startSimulator();
    download(kind);
    const QString saved = dir->filePath(QStringLiteral("earlier.csv"));
    QVERIFY(window->resultTable->exportCsv(saved));
    // View and points are kept, then table and chart cleared, so what comes back can only come
    // from the import.
    const MeasurementChart::View view = window->resultChart->view();
    const QList<QPointF> points = chartPoints(*window->resultChart);
    QVERIFY(!points.isEmpty());
    window->resultTable->clearTable();
    window->resultChart->clearChart();
    const int before = entries().size();

    // A different job, so the entry is seen to take the job current at import, not the download's.
    window->setCurrentJob({QStringLiteral("E1-0007"), {}, {}, {}, {}, {}});
    // The queued name answers the import's file dialog.
    dialogs->fileNames.enqueue(saved);
    window->importResultsAction->trigger();
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(QLatin1Char('|'))));

    // The imported entry is the newest, rows[0]; rows[1] is the download it was saved from.
    const QList<ArchiveSummary> rows = entries();
    QCOMPARE(rows.size(), before + 1);
    ArchiveEntry entry;
    QVERIFY(Archive().load(rows[0].id, entry).succeeded());
    QCOMPARE(entry.kind, kind);
    QCOMPARE(entry.job.circuitId, QStringLiteral("E1-0007"));
    // origin holds the file's absolute path, reply stays empty with no tester reply behind it, and
    // shown is the file's bytes.
    QCOMPARE(entry.origin, QFileInfo(saved).absoluteFilePath());
    QVERIFY(entry.reply.isEmpty());
    QCOMPARE(entry.shown, readFile(saved));
    // Shown again in the table, whose "Save" writes the file's bytes once more.
    const QString again = dir->filePath(QStringLiteral("again.csv"));
    QVERIFY(window->resultTable->exportCsv(again));
    QCOMPARE(readFile(again), readFile(saved));
    // The chart beside it is drawn from the same table, as the download drew it.
    QCOMPARE(window->resultChart->view(), view);
    QCOMPARE(chartPoints(*window->resultChart), points);

    // The imported table holds the values of the download it was saved from, as the report
    // draws and judges them.
    ArchiveEntry downloaded;
    QVERIFY(Archive().load(rows[1].id, downloaded).succeeded());
    ArchiveDownloads::Table fromFile, fromReply;
    // Both entries rebuild the same table, one from the CSV bytes and one from the reply.
    QVERIFY(ArchiveDownloads::table(entry, fromFile));
    QVERIFY(ArchiveDownloads::table(downloaded, fromReply));
    QCOMPARE(fromFile.headers, fromReply.headers);
    QCOMPARE(fromFile.lines, fromReply.lines);
    if (kind == EntryKind::EventStatistics) {
        const auto imported = EntryResults::events(entry);
        const auto original = EntryResults::events(downloaded);
        QVERIFY(imported && original);
        // 86400 is the scenario's eventStartTime, read back from the file's time column; each of
        // the 90 minutes has the download's counters and counts as holding data.
        QCOMPARE(imported->startTime, quint32(86400));
        QCOMPARE(imported->minutes.size(), 90);
        QCOMPARE(imported->minutes.size(), original->minutes.size());
        for (qsizetype k = 0; k < original->minutes.size(); ++k) {
            QCOMPARE(imported->minutes[k].counters(), original->minutes[k].counters());
            QVERIFY(imported->minutes[k].holdsData());
        }
    } else if (kind != EntryKind::Jitter) {
        // Jitter is left out here; for MTJ and JTF every pair must agree in text tokens, numbers
        // and whether it can be judged.
        const QList<Characteristic::Pair> imported = EntryResults::pairs(entry);
        const QList<Characteristic::Pair> original = EntryResults::pairs(downloaded);
        QVERIFY(!original.isEmpty());
        QCOMPARE(imported.size(), original.size());
        for (qsizetype i = 0; i < original.size(); ++i) {
            QCOMPARE(imported[i].frequencyToken, original[i].frequencyToken);
            QCOMPARE(imported[i].valueToken, original[i].valueToken);
            QCOMPARE(imported[i].frequency, original[i].frequency);
            QCOMPARE(imported[i].value, original[i].value);
            QCOMPARE(Characteristic::judgeable(imported[i]),
                     Characteristic::judgeable(original[i]));
        }
    }
}

void TestArchiveDownloads::importedEventTableIsReadAsMinutes_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("los"); // of the first minute

    // Thirteen counters after the time column, one for each heading after Time.
    const QByteArray zeros = ";0;0;0;0;0;0;0;0;0;0;0;0;0;\n";
    // The first row's counters run 1 to 7 and then zeros, so LOS, the seventh counter in the
    // heading, is 7; two lines give two minutes.
    QTest::newRow("this century") << "05.12.25 00:00;1;2;3;4;5;6;7;0;0;0;0;0;0;\n05.12.25 00:01"
                                         + zeros
                                  << true << 1764892800u << 7u;
    // The 1970 row's first minute reads as start time 0, the zero point of the start times.
    QTest::newRow("1970") << "01.01.70 00:00" + zeros << true << 0u << 0u;
    // 300 does not fit the LOS field and is expected as 255, not as its low bits.
    QTest::newRow("wider than its field")
        << QByteArray("05.12.25 00:00;0;0;0;0;0;0;300;0;0;0;0;0;0;\n") << true << 1764892800u
        << 255u;
    // A letter in a counter, a time in another form, twelve counters instead of thirteen, or no
    // rows at all each make the whole table unreadable.
    QTest::newRow("not a number") << QByteArray("05.12.25 00:00;0;x;0;0;0;0;0;0;0;0;0;0;0;\n")
                                  << false << 0u << 0u;
    QTest::newRow("not a minute") << "Dec 5 2025" + zeros << false << 0u << 0u;
    QTest::newRow("a column short")
        << QByteArray("05.12.25 00:00;0;0;0;0;0;0;0;0;0;0;0;0;\n") << false << 0u << 0u;
    QTest::newRow("no rows") << QByteArray() << false << 0u << 0u;
}

void TestArchiveDownloads::importedEventTableIsReadAsMinutes()
{
    QFETCH(QByteArray, rows);
    QFETCH(bool, readable);
    QFETCH(quint32, start);
    QFETCH(quint32, los);
    ArchiveEntry entry;
    entry.kind = EntryKind::EventStatistics;
    // A fixed heading of Time and thirteen counters; only the rows vary between data rows.
    entry.shown = "Time;CODE;BIT;CRC;FASE;MFSE;REBE;LOS;AIS;LOF;LOM;RDI;RMA;LSS;\n" + rows;
    const std::optional<EntryResults::Events> events = EntryResults::events(entry);
    QCOMPARE(events.has_value(), readable);
    if (!readable)
        return;
    QCOMPARE(events->startTime, start);
    // One minute per line, and the first minute is in alarm exactly when its LOS is above zero.
    QCOMPARE(events->minutes.size(), rows.count('\n'));
    QCOMPARE(quint32(events->minutes.first().los), los);
    QCOMPARE(events->minutes.first().inAlarm(), los > 0);
}

void TestArchiveDownloads::importRefusesWhatIsNoResultTable()
{
    const QString path = dir->filePath(QStringLiteral("other.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A semicolon table whose heading is none of the four result tables.
    file.write("Name;Phone;\nAnna;123;\n");
    file.close();
    dialogs->fileNames.enqueue(path);
    window->importResultsAction->trigger();
    QCOMPARE(dialogs->shown.size(), 1);
    QVERIFY2(dialogs->shown[0].text.endsWith(": The first line is not the heading of an event "
                                             "statistics, jitter, MTJ or JTF table."),
             qPrintable(dialogs->shown[0].text));
    // The refused file leaves the archive empty.
    QVERIFY(entries().isEmpty());

    // A row wider than the heading is no table of the program's either.
    QString why;
    QVERIFY(!CsvImport::parse("N;Jitter, UI;\n1;0.5;7;\n", {}, &why));
    QVERIFY2(why.contains("Line 2"), qPrintable(why));
    // Line ends of a Windows editor are taken.
    const std::optional<CsvImport::Table> crlf = CsvImport::parse("N;Jitter, UI;\r\n1;0.5;\r\n");
    // The kind is found from the heading, and the \r is not kept in the stored line.
    QVERIFY(crlf);
    QCOMPARE(crlf->kind, EntryKind::Jitter);
    QCOMPARE(crlf->lines, QStringList{"1;0.5;"});
}

void TestArchiveDownloads::archiveWindowFindsOpensExportsAndDeletes()
{
    startSimulator();
    // The event statistics are downloaded under TheJob and saved; the job then changes to E1-0099
    // of Western Rail before the JTF and results downloads.
    download(EntryKind::EventStatistics);
    const QString original = dir->filePath(QStringLiteral("original.csv"));
    QVERIFY(window->resultTable->exportCsv(original));
    window->setCurrentJob(
        {QStringLiteral("E1-0099"), QStringLiteral("Western Rail"), {}, {}, {}, {}});
    download(EntryKind::Jtf);
    download(EntryKind::Results);
    window->measurementText->clear();

    window->archiveAction->trigger();
    auto *form = window->findChild<ArchiveForm *>(QStringLiteral("archiveForm"));
    // The archive action shows a child form named archiveForm; its filters take effect as the
    // fields change, with no button pressed.
    QVERIFY(form && form->isVisible());
    auto *table = form->findChild<QTableWidget *>(QStringLiteral("entriesTable"));
    QCOMPARE(table->rowCount(), 3);
    const auto find
        = [form](const char *name) { return form->findChild<QLineEdit *>(QLatin1String(name)); };
    find("customerLineEdit")->setText(QStringLiteral("western"));
    // "western" keeps the two entries under Western Rail; the JTF kind then narrows them to one.
    QCOMPARE(table->rowCount(), 2);
    auto *kinds = form->findChild<QComboBox *>(QStringLiteral("kindComboBox"));
    kinds->setCurrentIndex(kinds->findData(int(EntryKind::Jtf)));
    QCOMPARE(table->rowCount(), 1);
    find("customerLineEdit")->clear();
    kinds->setCurrentIndex(0);
    // With customer and kind cleared, E1-0042 finds only the event statistics, the one entry under
    // TheJob; a start two days ahead hides it and clearing the start shows it again.
    find("searchLineEdit")->setText(QStringLiteral("E1-0042"));
    QCOMPARE(table->rowCount(), 1);
    find("fromLineEdit")->setText(QDate::currentDate().addDays(2).toString(Qt::ISODate));
    QCOMPARE(table->rowCount(), 0);
    find("fromLineEdit")->clear();
    QCOMPARE(table->rowCount(), 1);

    // The event statistics open back into the table: its save gives the original bytes.
    window->resultTable->clearTable();
    // The table was cleared just before, so its 90 rows can only come from opening the entry.
    table->selectRow(0);
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("openButton")), Qt::LeftButton);
    QCOMPARE(window->tabWidget->currentIndex(), 3);
    QCOMPARE(window->resultTable->rowCount(), 90);
    const QString reopened = dir->filePath(QStringLiteral("reopened.csv"));
    QVERIFY(window->resultTable->exportCsv(reopened));
    QCOMPARE(readFile(reopened), readFile(original));

    // Exported as its save wrote it.
    const QString exported = dir->filePath(QStringLiteral("exported.csv"));
    // The export's file dialog gets this path; the exported bytes equal the original save.
    dialogs->fileNames.enqueue(exported);
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("exportButton")),
                      Qt::LeftButton);
    QCOMPARE(readFile(exported), readFile(original));

    // The results page opens back into its page.
    find("searchLineEdit")->clear();
    // Filtering by Results leaves one row; opening it switches tab and fills the text cleared
    // earlier.
    kinds->setCurrentIndex(kinds->findData(int(EntryKind::Results)));
    QCOMPARE(table->rowCount(), 1);
    table->selectRow(0);
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("openButton")), Qt::LeftButton);
    QCOMPARE(window->tabWidget->currentIndex(), 2);
    QVERIFY(!window->measurementText->toPlainText().isEmpty());

    // Deleting asks first; No keeps the entries, Yes removes the chosen ones only.
    kinds->setCurrentIndex(0);
    // Every row selected except row 2, the oldest, across columns 0 to 6.
    table->selectAll();
    table->setRangeSelected(QTableWidgetSelectionRange(2, 0, 2, 6), false);
    // The confirmation is answered No first and nothing is deleted; the same selection answered
    // Yes deletes the two chosen entries.
    dialogs->answers.enqueue(UserDialogs::No);
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("deleteButton")),
                      Qt::LeftButton);
    QCOMPARE(entries().size(), 3);
    table->selectAll();
    table->setRangeSelected(QTableWidgetSelectionRange(2, 0, 2, 6), false);
    dialogs->answers.enqueue(UserDialogs::Yes);
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("deleteButton")),
                      Qt::LeftButton);
    QCOMPARE(table->rowCount(), 1);
    const QList<ArchiveSummary> left = entries();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].kind, EntryKind::EventStatistics); // the oldest, last in the list
}

void TestArchiveDownloads::twoMeasurementsCompareOnOneChart()
{
    startSimulator();
    download(EntryKind::Mtj);
    // Series count of a chart showing one MTJ; each comparison below must add exactly one.
    const int seriesOfOne = int(window->resultChart->chart()->series().size());
    download(EntryKind::Mtj);
    download(EntryKind::Jtf);
    window->archiveAction->trigger();
    auto *form = window->findChild<ArchiveForm *>(QStringLiteral("archiveForm"));
    auto *table = form->findChild<QTableWidget *>(QStringLiteral("entriesTable"));
    auto *compare = form->findChild<QPushButton *>(QStringLiteral("compareButton"));
    // Newest first: row 0 is the JTF, rows 1 and 2 the two MTJ.
    QCOMPARE(table->rowCount(), 3);

    // An MTJ and a JTF curve are no pair.
    table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 6), true);
    // The button is enabled for any two rows; a JTF with an MTJ is refused with a box instead of
    // being drawn.
    QVERIFY(compare->isEnabled());
    QTest::mouseClick(compare, Qt::LeftButton);
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text,
             QStringLiteral("Choose two event statistics, two MTJ or two "
                            "JTF measurements to compare them on one chart."));

    // Two days of event statistics: the newer day's errors drawn over the older day's chart.
    download(EntryKind::EventStatistics);
    download(EntryKind::EventStatistics);
    const int eventSeries = int(window->resultChart->chart()->series().size());
    // refresh brings in the two new downloads as rows 0 and 1.
    form->refresh();
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 6), true);
    QTest::mouseClick(compare, Qt::LeftButton);
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(window->resultChart->view(), MeasurementChart::View::EventStatistics);
    // One series is added, named after row 0, the newer entry, and no new box is raised.
    QCOMPARE(int(window->resultChart->chart()->series().size()), eventSeries + 1);
    QVERIFY(window->resultChart->chart()->series().last()->name().startsWith(
        "Entry " + table->item(0, 0)->text()));
    form->refresh();
    // Five entries: two event statistics, the JTF and two MTJ, so rows 3 and 4 are the MTJ pair.
    QCOMPARE(table->rowCount(), 5);

    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(3, 0, 4, 6), true); // the two MTJ
    QTest::mouseClick(compare, Qt::LeftButton);
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(window->resultChart->view(), MeasurementChart::View::Mtj);
    QCOMPARE(int(window->resultChart->chart()->series().size()), seriesOfOne + 1);
    // Row 3 is the newer MTJ, and its curve is the one added.
    const QString newest = table->item(3, 0)->text();
    QVERIFY(window->resultChart->chart()->series().last()->name().startsWith("Entry " + newest));

    // A curve imported from a saved table compares as the download it was saved from.
    const QString saved = dir->filePath(QStringLiteral("mtj.csv"));
    // The table's save is imported as a new MTJ entry, with no box raised.
    QVERIFY(window->resultTable->exportCsv(saved));
    dialogs->fileNames.enqueue(saved);
    window->importResultsAction->trigger();
    QCOMPARE(dialogs->shown.size(), 1);
    form->refresh();
    table->clearSelection();
    // The loop selects the first imported and the first downloaded MTJ row it meets; an empty
    // reply marks an imported entry, and taken keeps each to one selection.
    bool imported = false, downloaded = false; // one of each
    for (int row = 0; row < table->rowCount(); ++row) {
        ArchiveEntry entry;
        QVERIFY(Archive().load(table->item(row, 0)->text().toLongLong(), entry).succeeded());
        if (entry.kind != EntryKind::Mtj)
            continue;
        bool &taken = entry.reply.isEmpty() ? imported : downloaded;
        if (!taken)
            table->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, 6), true);
        taken = true;
    }
    QVERIFY(imported && downloaded);
    // Exactly two ids chosen; comparing them adds one curve just as for two downloads.
    QCOMPARE(form->selectedIds().size(), 2);
    QTest::mouseClick(compare, Qt::LeftButton);
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(window->resultChart->view(), MeasurementChart::View::Mtj);
    QCOMPARE(int(window->resultChart->chart()->series().size()), seriesOfOne + 1);
}

int main(int argc, char *argv[])
{
    // Settings and the archive of their own: the user's are neither read nor changed.
    QTemporaryDir home;
    // Both variables are set before QApplication exists, so Qt's standard locations for settings
    // and data resolve inside the temporary home; home is declared first, so it outlives the
    // application and the test.
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    QApplication app(argc, argv);
    TestArchiveDownloads test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_archive_downloads.moc"

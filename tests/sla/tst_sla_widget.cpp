// The SLA page: its rows and choices, the results table, structure files and reports.
#include "link/DeviceSession.h"
#include "sla/SlaEvaluation.h"
#include "sla/ui/SLAWidget.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The first field of every line becomes a row label and the first line gives the column labels, so
// this text fills a 4 x 3 table whose bottom-right cell is "Test passed".
const QString PermanentResult = QStringLiteral(";Current Vals;Norm;Result\n"
                                               "ESR:;0.0e+00;6.4e-04;Passed\n"
                                               "SESR:;0.0e+00;1.6e-05;Passed\n"
                                               "BBER:;0.0e+00;4.8e-06;Passed\n"
                                               "Total:;;;Test passed\n");
// Three rows by four columns, with no newline after the last line; reportFollowsNormBoxNotCheck
// expects these lines copied into its report.
const QString OperationalResult
    = QStringLiteral(";Current Vals;S1;S2;Result\n"
                     "ESR:;1.0e+00;0.0e+00;1.8e+00;Passed conditionally\n"
                     "SESR:;0.0e+00;0.0e+00;3.2e-01;Passed\n"
                     "Total:;;;;Test passed conditionally");

// Gives an empty array when the file cannot be opened, so a file that was never written shows up
// as a failed comparison rather than an error here.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates or creates the file; a failed open is recorded by QVERIFY, which returns from this
// helper only, so the calling test carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Drives the SLA page through its public methods and finds its tables and combo boxes by object
// name; file dialogs take their names from dialogs->fileNames in order, and every message the page
// shows is recorded in dialogs->shown.
class TestSlaWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmptyWithDefaultChoices();
    void partCountKeepsFirstRowsAndAddsFreshOnes();
    void permanentNormDisablesOperationalChoicesKeepingThem();
    void nonNumericLengthReadsAsZero();
    void cellEditorsOfferChoicesOfTheirRow();
    void resultsTableShapes_data();
    void resultsTableShapes();
    void checkWithoutPartsAsksForParts();
    void checkWithoutPortAsksForOne();
    void savedStructureOpensToSameRows();
    void openingStructureFiles_data();
    void openingStructureFiles();
    void openingUnreadableFileKeepsTable();
    void reportNeedsCheckFirst();
    void reportFollowsNormBoxNotCheck();
    void pdfReportIsOnePdfPage();
    void savesOntoFullDiskKeepOldFile_data();
    void savesOntoFullDiskKeepOldFile();

private:
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<QTemporaryDir> dir;
    // Built on a reference to *session, so cleanup destroys the page before the session.
    std::unique_ptr<SLAWidget> page;
    int opened = 0; // jobs that asked for a port
    std::unique_ptr<DeviceSession> session;

    QTableWidget *parts() { return page->findChild<QTableWidget *>("partsTable"); }
    QTableWidget *results() { return page->findChild<QTableWidget *>("resultsTable"); }
    QComboBox *box(const char *name) { return page->findChild<QComboBox *>(name); }
    // Columns are fixed: 0 the network type text, 1 to 3 the international, RRS and STS check
    // boxes, 4 the length text; the row's items must already exist, as setPartCount or
    // loadTableData makes them.
    void setRow(int row, const QString &type, bool intl, bool rrs, bool sts, const QString &len)
    {
        parts()->item(row, 0)->setText(type);
        parts()->item(row, 1)->setCheckState(intl ? Qt::Checked : Qt::Unchecked);
        parts()->item(row, 2)->setCheckState(rrs ? Qt::Checked : Qt::Unchecked);
        parts()->item(row, 3)->setCheckState(sts ? Qt::Checked : Qt::Unchecked);
        parts()->item(row, 4)->setText(len);
    }
    // Renders a row as a saved structure line reads: PBN with international and STS checked and
    // length 2500 gives "PBN;X;;X;2500;", every cell followed by a semicolon.
    QString rowText(int row)
    {
        QString text;
        for (int c = 0; c < 5; ++c) {
            const QTableWidgetItem *item = parts()->item(row, c);
            text += (c >= 1 && c <= 3) ? (item->checkState() == Qt::Checked ? "X" : "")
                                       : item->text();
            text += u';';
        }
        return text;
    }
    // A name inside this test's own temporary directory, which init makes anew for each test
    // function.
    QString path(const QString &name) { return dir->filePath(name); }
};

// QTest calls this before every test function, so each starts with a new page, session, dialog
// script and directory.
void TestSlaWidget::init()
{
    dialogs = std::make_unique<ScriptedDialogs>();
    dir = std::make_unique<QTemporaryDir>();
    opened = 0;
    session = std::make_unique<DeviceSession>();
    // No port configured: the session asks the window for one instead of running the job.
    connect(session.get(), &DeviceSession::portMissing, this, [this] { ++opened; });
    // The lambda supplies the number the report prints after "s/n: ", as
    // reportFollowsNormBoxNotCheck checks.
    page = std::make_unique<SLAWidget>(*session, [] { return quint16(4711); });
}

// Runs after every test function.
void TestSlaWidget::cleanup()
{
    page.reset();
    session.reset();
    dialogs.reset();
}

// partCountBox holds 0 to 499, so its index equals the part count, which later tests compare with
// the row count; none of the 15 standard lengths is 400.
void TestSlaWidget::startsEmptyWithDefaultChoices()
{
    QCOMPARE(parts()->rowCount(), 0);
    QCOMPARE(parts()->columnCount(), 5);
    QCOMPARE(parts()->horizontalHeaderItem(4)->text(), QStringLiteral("Length, km ( <= )"));
    QCOMPARE(box("normBox")->currentText(), QStringLiteral("Operativ"));
    QCOMPARE(box("partCountBox")->count(), 500);
    QCOMPARE(box("partCountBox")->itemText(499), QStringLiteral("499"));
    QCOMPARE(box("checkTypeBox")->currentText(), QStringLiteral("Bringing into servise"));
    QCOMPARE(box("measTimeBox")->currentText(), QStringLiteral("15min"));
    QVERIFY(results()->isHidden());
    QCOMPARE(page->lengthChoiceList().size(), 15);
    QVERIFY(!page->lengthChoiceList().contains("400"));
}

void TestSlaWidget::partCountKeepsFirstRowsAndAddsFreshOnes()
{
    page->setPartCount(5);
    QCOMPARE(parts()->rowCount(), 5);
    setRow(0, "PBN", true, false, true, "2500");
    setRow(1, "PIN", false, true, false, "100");
    setRow(4, "PBN", true, true, true, "7500");

    // Shrinking to 2 drops rows 2 to 4, so row 4's PBN and 7500 do not come back when the table
    // grows again.
    page->setPartCount(2);
    QCOMPARE(parts()->rowCount(), 2);
    QCOMPARE(rowText(0), QStringLiteral("PBN;X;;X;2500;"));
    QCOMPARE(rowText(1), QStringLiteral("PIN;;X;;100;"));

    page->setPartCount(5);
    QCOMPARE(parts()->rowCount(), 5);
    QCOMPARE(rowText(1), QStringLiteral("PIN;;X;;100;"));
    // Rows added by growing take the defaults: PIN, no box checked, 50 km.
    for (int row = 2; row < 5; ++row)
        QCOMPARE(rowText(row), QStringLiteral("PIN;;;;50;"));
    // readPartRow parses the cells: "PBN" becomes Sla::Pbn, the check states become the three
    // flags and "2500" the length.
    const Sla::PartRow first = page->readPartRow(0);
    QCOMPARE(first.networkType, int(Sla::Pbn));
    QVERIFY(first.international && !first.rrs && first.sts);
    QCOMPARE(first.length, 2500u);
    QCOMPARE(page->readSelections().partCount, 5);
}

// Permanent disables the two operational boxes instead of hiding them, and switching back enables
// them with the indexes chosen before.
void TestSlaWidget::permanentNormDisablesOperationalChoicesKeepingThem()
{
    box("checkTypeBox")->setCurrentIndex(2);
    box("measTimeBox")->setCurrentIndex(3);
    page->hideOperativWidgets(Sla::Permanent);
    QVERIFY(!box("checkTypeBox")->isEnabled());
    QVERIFY(!box("measTimeBox")->isEnabled());
    page->hideOperativWidgets(Sla::Operational);
    QVERIFY(box("checkTypeBox")->isEnabled());
    QVERIFY(box("measTimeBox")->isEnabled());
    QCOMPARE(box("checkTypeBox")->currentIndex(), 2);
    QCOMPARE(box("measTimeBox")->currentIndex(), 3);
}

// The length cell is parsed as a whole number; text such as "about 300" yields 0 rather than 300.
void TestSlaWidget::nonNumericLengthReadsAsZero()
{
    page->setPartCount(1);
    setRow(0, "PIN", false, false, false, "about 300");
    QCOMPARE(page->readPartRow(0).length, 0u);
}

void TestSlaWidget::cellEditorsOfferChoicesOfTheirRow()
{
    page->setPartCount(1);
    // Reading this file puts 400, which is not a standard length, into the page's length choices.
    writeFile(path("in.csv"), "header\nPIN;;;;400;\n");
    dialogs->fileNames << path("in.csv");
    page->loadTableData();
    page->setPartCount(2); // made after "400" was read

    // edit() opens the delegate's editor on that cell; the editor is then a child of the table,
    // found by its object name.
    const auto openEditor = [this](int row, int column) {
        parts()->edit(parts()->model()->index(row, column));
        return parts()->findChild<QComboBox *>(column == 0 ? "networkTypeEditor" : "lengthEditor");
    };
    QComboBox *type = openEditor(1, 0);
    QVERIFY(type);
    QVERIFY(!type->isEditable());
    // Two network types, index 1 being PBN; committing and closing by hand does what the delegate
    // does when editing ends.
    QCOMPARE(type->count(), 2);
    type->setCurrentIndex(1);
    emit parts()->itemDelegate()->commitData(type);
    emit parts()->itemDelegate()->closeEditor(type);
    QCOMPARE(page->readPartRow(1).networkType, int(Sla::Pbn));

    QComboBox *length = openEditor(1, 4);
    QVERIFY(length && length->isEditable());
    QCOMPARE(length->count(), 16); // the 15 standard lengths and "400"
    QCOMPARE(length->itemText(15), QStringLiteral("400"));
    length->lineEdit()->clear();
    // The editor takes no semicolon, so the typed keys leave 350.
    QTest::keyClicks(length->lineEdit(), "35;0"); // a ";" would split the line in a saved file
    QCOMPARE(length->currentText(), QStringLiteral("350"));
    emit parts()->itemDelegate()->commitData(length);
    emit parts()->itemDelegate()->closeEditor(length);
    QCOMPARE(page->readPartRow(1).length, 350u);
}

void TestSlaWidget::resultsTableShapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rowLabels");
    QTest::addColumn<QStringList>("columnLabels");
    QTest::addColumn<QString>("firstCell");
    QTest::addColumn<QString>("lastCell");
    QTest::newRow("permanent 4 x 3")
        << PermanentResult << QStringList{"ESR:", "SESR:", "BBER:", "Total:"}
        << QStringList{"Current Vals", "Norm", "Result"} << "0.0e+00"
        << "Test passed";
    QTest::newRow("operational 3 x 4")
        << OperationalResult << QStringList{"ESR:", "SESR:", "Total:"}
        << QStringList{"Current Vals", "S1", "S2", "Result"} << "1.0e+00"
        << "Test passed conditionally";
}

void TestSlaWidget::resultsTableShapes()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rowLabels);
    QFETCH(QStringList, columnLabels);
    QFETCH(QString, firstCell);
    QFETCH(QString, lastCell);
    // A larger result first: the second one must replace it completely.
    page->showResults(text == PermanentResult ? OperationalResult : PermanentResult);
    page->showResults(text);
    QVERIFY(!results()->isHidden());
    QCOMPARE(results()->rowCount(), rowLabels.size());
    QCOMPARE(results()->columnCount(), columnLabels.size());
    for (int r = 0; r < rowLabels.size(); ++r)
        QCOMPARE(results()->verticalHeaderItem(r)->text(), rowLabels.at(r));
    for (int c = 0; c < columnLabels.size(); ++c)
        QCOMPARE(results()->horizontalHeaderItem(c)->text(), columnLabels.at(c));
    // Empty fields between a row label and its result still count as columns, so "Total:;;;Test
    // passed" puts the verdict in the last column.
    QCOMPARE(results()->item(rowLabels.size() - 1, columnLabels.size() - 1)->text(), lastCell);
    QCOMPARE(results()->item(0, 0)->text(), firstCell);
}

// With no rows the check stops at one information message and never reaches the session, so opened
// stays 0.
void TestSlaWidget::checkWithoutPartsAsksForParts()
{
    page->check();
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown.at(0).caption, QStringLiteral("R4id"));
    QCOMPARE(dialogs->shown.at(0).text, QStringLiteral("Parts number = 0"));
    QCOMPARE(dialogs->shown.at(0).kind, UserDialogs::Kind::Information);
    QCOMPARE(opened, 0);
}

// One row passes the parts test; the session, having no port, emits portMissing instead of
// running, and the page shows no message and no results.
void TestSlaWidget::checkWithoutPortAsksForOne()
{
    page->setPartCount(1);
    page->check();
    QCOMPARE(opened, 1);
    QVERIFY(dialogs->shown.isEmpty());
    QVERIFY(dialogs->popups.isEmpty());
    QVERIFY(results()->isHidden());
}

void TestSlaWidget::savedStructureOpensToSameRows()
{
    page->setPartCount(3);
    setRow(0, "PIN", false, true, false, "500");
    setRow(1, "PBN", false, false, false, "7500");
    setRow(2, "PBN", true, true, true, "12500");
    dialogs->fileNames << path("net.csv");
    // Writes a header line and one line per row, each cell followed by a semicolon, in the form
    // rowText gives.
    page->saveTableData();
    QCOMPARE(dialogs->fileRequests.at(0).filter, QStringLiteral("csv format (*.csv)"));
    QVERIFY(dialogs->fileRequests.at(0).save);
    QCOMPARE(readAll(path("net.csv")),
             QByteArray("Network type;Internationl part;RRS;STS;Length, km ( <= );\n"
                        "PIN;;X;;500;\nPBN;;;;7500;\nPBN;X;X;X;12500;\n"));

    // Shrinking to one different row makes the load both grow the table to 3 and replace row 0.
    page->setPartCount(1);
    setRow(0, "PBN", true, false, false, "50");
    dialogs->fileNames << path("net.csv");
    page->loadTableData();
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(parts()->rowCount(), 3);
    QCOMPARE(box("partCountBox")->currentIndex(), 3);
    QCOMPARE(rowText(0), QStringLiteral("PIN;;X;;500;"));
    QCOMPARE(rowText(1), QStringLiteral("PBN;;;;7500;"));
    QCOMPARE(rowText(2), QStringLiteral("PBN;X;X;X;12500;"));

    // A cancelled dialog changes nothing.
    page->loadTableData();
    page->saveTableData();
    QCOMPARE(parts()->rowCount(), 3);
    QVERIFY(dialogs->shown.isEmpty());
}

void TestSlaWidget::openingStructureFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("fault"); // after "<file>, line "; empty: the file is correct
    const QByteArray header = "Network type;Internationl part;RRS;STS;Length, km ( <= );\n";
    QTest::newRow("header only") << header << QStringList() << QString();
    QTest::newRow("length 400") << header + "PIN;;;X;400;\n"
                                << QStringList{"PIN;;;X;400;"} << QString();
    // Only upper-case type names and an upper-case X are taken, a length of 0 is refused, and an
    // empty line, even the last one, is reported.
    QTest::newRow("lower-case pin after a good line")
        << header + "PBN;;;;50;\npin;;;;50;\n"
        << QStringList{"PBN;;;;50;"} << "3: \"pin;;;;50;\"";
    QTest::newRow("lower-case x") << header + "PIN;x;;;50;\n"
                                  << QStringList() << "2: \"PIN;x;;;50;\"";
    QTest::newRow("length 0") << header + "PIN;;;;0;\n" << QStringList() << "2: \"PIN;;;;0;\"";
    QTest::newRow("trailing empty line")
        << header + "PIN;;;;50;\nPBN;;;;100;\n\n"
        << QStringList{"PIN;;;;50;", "PBN;;;;100;"} << "4: an empty line.";
}

void TestSlaWidget::openingStructureFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, rows);
    QFETCH(QString, fault);
    // Starting from four rows, which no case yields, shows that a load sets the row count, down to
    // zero for a header-only file.
    page->setPartCount(4);
    writeFile(path("in.csv"), content);
    dialogs->fileNames << path("in.csv");
    page->loadTableData();
    QCOMPARE(parts()->rowCount(), rows.size());
    QCOMPARE(box("partCountBox")->currentIndex(), rows.size());
    for (int r = 0; r < rows.size(); ++r)
        QCOMPARE(rowText(r), rows.at(r));
    if (!fault.isEmpty()) {
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown.at(0).kind, UserDialogs::Kind::Warning);
        QCOMPARE(dialogs->shown.at(0).caption, QStringLiteral("R4ID"));
        // The file and the first line it could not take.
        QCOMPARE(dialogs->shown.at(0).text, "File is incorrect\n"
                                                + QDir::toNativeSeparators(path("in.csv"))
                                                + ", line " + fault);
    } else {
        QVERIFY(dialogs->shown.isEmpty());
    }
    // Every length read is offered from then on, and rows made later offer it too.
    for (const QString &row : rows)
        QVERIFY(page->lengthChoiceList().contains(row.section(u';', 4, 4)));
}

// The load fails at open, shows one critical message with the native path and the reason, and
// leaves the two rows in place.
void TestSlaWidget::openingUnreadableFileKeepsTable()
{
    page->setPartCount(2);
    dialogs->fileNames << path("missing.csv");
    page->loadTableData();
    QCOMPARE(dialogs->texts(),
             QStringList{"Can't open file\n" + QDir::toNativeSeparators(path("missing.csv"))
                         + ": there is no such file."});
    QCOMPARE(dialogs->shown.at(0).kind, UserDialogs::Kind::Critical);
    QCOMPARE(parts()->rowCount(), 2);

    // Forgets the messages so far, so the save's message is checked alone.
    dialogs->clear();
    // A folder that does not exist makes the message name that folder as the reason.
    dialogs->fileNames << path("no/such/dir/out.csv");
    page->saveTableData();
    QCOMPARE(dialogs->texts(),
             QStringList{"Can't open file\n" + QDir::toNativeSeparators(path("no/such/dir/out.csv"))
                         + ": the folder " + QDir::toNativeSeparators(path("no/such/dir"))
                         + " does not exist."});
}

// Without results from a check, both report kinds stop at the same message before asking for a
// file name.
void TestSlaWidget::reportNeedsCheckFirst()
{
    page->saveReport();
    page->savePdfReport();
    QCOMPARE(dialogs->texts(), (QStringList{"Press check before", "Press check before"}));
    QCOMPARE(dialogs->shown.at(0).caption, QStringLiteral("R4ID"));
    QVERIFY(dialogs->fileRequests.isEmpty());
}

// The results shown come from an operational check, but the norm written is the one the box shows
// when the report is saved.
void TestSlaWidget::reportFollowsNormBoxNotCheck()
{
    page->setPartCount(1);
    setRow(0, "PBN", false, false, false, "1000");
    box("checkTypeBox")->setCurrentIndex(1);
    page->showResults(OperationalResult); // as a check under the operational norm leaves it
    box("normBox")->setCurrentIndex(Sla::Permanent);

    dialogs->fileNames << path("report.csv");
    page->saveReport();
    const QString text = QString::fromUtf8(readAll(path("report.csv")));
    QStringList lines = text.split(u'\n');
    // The third line is the save time as dd.MM.yyyy hh:mm:ss between semicolons; it is replaced so
    // the rest can be compared exactly.
    QVERIFY(lines.at(2).contains(
        QRegularExpression("^;\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d;$")));
    lines[2] = "<date>";
    // Section titles stand alone; every other line gets a leading semicolon and ends with one,
    // including each results line copied from the shown text.
    QCOMPARE(lines,
             (QStringList{"Service Level Agreement;", "Date:;", "<date>", "Device:;",
                          ";Tarvik-E1 2 Mbit/s communications tester, s/n: 4711;", "Norm:;",
                          ";Permanent;", "", "Network struct:",
                          ";Network type;Internationl part;RRS;STS;Length, km ( <= );",
                          ";PBN;;;;1000;", "", "Testing results:", ";Current Vals;S1;S2;Result;",
                          ";ESR:;1.0e+00;0.0e+00;1.8e+00;Passed conditionally;",
                          ";SESR:;0.0e+00;0.0e+00;3.2e-01;Passed;",
                          ";Total:;;;;Test passed conditionally;", ";"}));

    // Under the operational norm the report adds two lines after the norm: checkTypeBox index 1,
    // "After repair", and the default measurement time.
    box("normBox")->setCurrentIndex(Sla::Operational);
    dialogs->fileNames << path("report2.csv");
    page->saveReport();
    const QStringList operational = QString::fromUtf8(readAll(path("report2.csv"))).split(u'\n');
    QCOMPARE(operational.at(7), QStringLiteral(";Check type:;After repair;"));
    QCOMPARE(operational.at(8), QStringLiteral(";Measurmets time:;15min;"));
    QVERIFY(dialogs->shown.isEmpty());
}

void TestSlaWidget::pdfReportIsOnePdfPage()
{
    page->setPartCount(499); // more than one page holds: cut with a note
    page->showResults(PermanentResult);
    // Given no extension, the report is written as report.pdf.
    dialogs->fileNames << path("report");
    page->savePdfReport();
    QVERIFY(dialogs->shown.isEmpty());
    const QByteArray pdf = readAll(path("report.pdf"));
    QVERIFY(pdf.startsWith("%PDF-"));
    // Matches page objects but not the /Pages tree node, so a count of 1 means one page despite
    // 499 rows.
    const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
    QCOMPARE(QString::fromLatin1(pdf).count(pageObject), 1);
}

void TestSlaWidget::savesOntoFullDiskKeepOldFile_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("network structure") << 0;
    QTest::newRow("report") << 1;
    QTest::newRow("PDF report") << 2;
}

void TestSlaWidget::savesOntoFullDiskKeepOldFile()
{
    QFETCH(int, which);
    // Forty rows and shown results make every kind of output longer than 64 bytes and let the
    // reports pass the check-first test.
    page->setPartCount(40);
    page->showResults(PermanentResult);
    const QString name = path("kept.pdf");
    const QByteArray old("the earlier file\n");
    writeFile(name, old);
    // All three kinds save under the same name, over a file that already holds other bytes.
    dialogs->fileNames << name;
    {
        // The limit holds only within this block, and whichever save runs must fail to write.
        FileSizeLimit fullDisk(64);
        QVERIFY(fullDisk.isActive());
        if (which == 0)
            page->saveTableData();
        else if (which == 1)
            page->saveReport();
        else
            page->savePdfReport();
    }
    // One critical message with the native path and a reason, and the earlier file unchanged byte
    // for byte.
    QCOMPARE(dialogs->headlines(), QStringList{QStringLiteral("Can't open file")});
    QVERIFY(dialogs->details().at(0).startsWith(QDir::toNativeSeparators(name) + ": "));
    QCOMPARE(dialogs->shown[0].kind, UserDialogs::Kind::Critical);
    QCOMPARE(readAll(name), old);
}

QTEST_MAIN(TestSlaWidget)
#include "tst_sla_widget.moc"

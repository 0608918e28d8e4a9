// The G.821 results page parser, the network structure file and the report text.
#include "common/WholeFile.h"
#include "sla/G821Reply.h"
#include "sla/SlaReport.h"
#include "sla/StructureFile.h"

#include <QTest>

#include <cmath>

using StructureFile::Line;

namespace {

// Type names by index: networkType 0 is "PIN" and 1 is "PBN", both when written to and when parsed
// from the file.
const QStringList Types{QStringLiteral("PIN"), QStringLiteral("PBN")};
const QStringList Headers{QStringLiteral("Network type"), QStringLiteral("Internationl part"),
                          QStringLiteral("RRS"), QStringLiteral("STS"),
                          QStringLiteral("Length, km ( <= )")};
// The header line as written: each field followed by ';', then a line feed.
const QByteArray Header = "Network type;Internationl part;RRS;STS;Length, km ( <= );\n";

// Header plus count PBN rows with lengths 100, 101 and so on, so the last of n rows has length 99
// + n; 499 rows end at 598.
QByteArray partLines(int count)
{
    QByteArray text = Header;
    for (int i = 0; i < count; ++i)
        text += "PBN;;;;" + QByteArray::number(100 + i) + ";\n";
    return text;
}

} // namespace

class TestSlaFiles : public QObject
{
    Q_OBJECT

private slots:
    void g821Figures_data();
    void g821Figures();
    void leadingNumber_data();
    void leadingNumber();
    void structureWriteThenParseGivesSameRows();
    void translatedStructureUsesTableExportEncoding();
    void structureParse_data();
    void structureParse();
    void reportLines_data();
    void reportLines();
};

void TestSlaFiles::g821Figures_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("es");
    QTest::addColumn<double>("ses");
    QTest::addColumn<double>("bbe");

    // Only the section from "G.821" to "Far end" is read. "ES  : 176" lacks the %, and the far-end
    // %ES 9 lies past the section, so neither is taken.
    QTest::newRow("page with far end") << QByteArray("atm0\r\nG.821 Near end\r\n"
                                                     "ES  : 176\r\n%ES      : 0.204\r\n"
                                                     "%SES     : 0.175\r\n%BBE : 0.0243\r\n"
                                                     "G.821 Far end\r\n%ES : 9\r\nOK\r\n")
                                       << true << 0.204 << 0.175 << 0.0243;
    QTest::newRow("%SES before %ES") << QByteArray("G.821\n%SES: 0.5\n%ES: 0.25\n%BBE: 1\n"
                                                   "Far end\nOK")
                                     << true << 0.25 << 0.5 << 1.0;
    QTest::newRow("blanks around colon") << QByteArray("G.821\n%ES   : 0.125\n%SES:  2\n%BBE:3\n"
                                                       "Far end\nOK")
                                         << true << 0.125 << 2.0 << 3.0;
    // A value that does not start with a number reads as 0, as does an empty one; "4 s" reads as
    // 4.
    QTest::newRow("not a number is 0") << QByteArray("G.821\n%ES: n/a\n%SES:\n%BBE: 4 s\n"
                                                     "Far end")
                                       << true << 0.0 << 0.0 << 4.0;
    // The first occurrence of a tag wins.
    QTest::newRow("first occurrence of a tag")
        << QByteArray("G.821\n%ES: 1\n%ES: 2\n%SES: 3\n%BBE: 4\nFar end") << true << 1.0 << 3.0
        << 4.0;
    // A near-end section without the tags gives no figures, even though tags follow "Far end".
    QTest::newRow("figures only after far end")
        << QByteArray("G.821 Near end\nno figures\nFar end\n%ES: 1\n%SES: 2\n%BBE: 3\nOK") << false
        << 0.0 << 0.0 << 0.0;
    QTest::newRow("no G.821") << QByteArray("%ES: 1\n%SES: 2\n%BBE: 3\nFar end\nOK") << false << 0.0
                              << 0.0 << 0.0;
    // "Far end" must come after "G.821"; one that comes only before it does not close a section.
    QTest::newRow("far end only before G.821")
        << QByteArray("Far end\nG.821\n%ES: 1\n%SES: 2\n%BBE: 3\nOK") << false << 0.0 << 0.0 << 0.0;
    // The end of the %BBE line lies past "Far end", so the tag is not within the section and
    // parsing fails.
    QTest::newRow("line end of last tag beyond section")
        << QByteArray("G.821\n%ES: 1\n%SES: 2\n%BBE: 3 Far end\n") << false << 0.0 << 0.0 << 0.0;
    // Each tag needs a colon after it.
    QTest::newRow("tag without colon")
        << QByteArray("G.821\n%ES 1\n%SES 2\n%BBE 3\nFar end") << false << 0.0 << 0.0 << 0.0;
    // "G.821" and "Far end" are matched with their case.
    QTest::newRow("case-sensitive markers")
        << QByteArray("g.821\n%ES: 1\n%SES: 2\n%BBE: 3\nfar end") << false << 0.0 << 0.0 << 0.0;
}

void TestSlaFiles::g821Figures()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QFETCH(double, es);
    QFETCH(double, ses);
    QFETCH(double, bbe);
    const auto figures = G821Reply::parse(reply);
    // parse yields no value on failure; figures are read only when it succeeded.
    QCOMPARE(bool(figures), ok);
    if (!ok)
        return;
    QCOMPARE(figures->es, es);
    QCOMPARE(figures->ses, ses);
    QCOMPARE(figures->bbe, bbe);
}

void TestSlaFiles::leadingNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");
    // Leading blanks are skipped and trailing text is ignored, so " 1.5e-3 %" gives 0.0015.
    QTest::newRow("blanks then number") << QByteArray("   0.125") << 0.125;
    QTest::newRow("trailing text") << QByteArray(" 1.5e-3 %") << 0.0015;
    // An exponent mark with no digits is dropped, and the digits before it are kept.
    QTest::newRow("exponent without digits") << QByteArray("2e") << 2.0;
    QTest::newRow("negative") << QByteArray("-3") << -3.0;
    QTest::newRow("leading dot") << QByteArray(".5") << 0.5;
    QTest::newRow("sign alone") << QByteArray("-") << 0.0;
    // Words are not numbers: "inf" gives 0, as a lone sign does.
    QTest::newRow("words") << QByteArray("inf") << 0.0;
    QTest::newRow("empty") << QByteArray() << 0.0;
    // A value that overflows gives infinity, not 0.
    QTest::newRow("too large stays large") << QByteArray("1e999") << qInf();
}

void TestSlaFiles::leadingNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    QCOMPARE(G821Reply::leadingNumber(text), value);
}

void TestSlaFiles::structureWriteThenParseGivesSameRows()
{
    // Each Line holds networkType, international, rrs, sts and the length text, in that order.
    const QList<Line> parts{{0, false, true, false, "500"},
                            {1, false, false, false, "7500"},
                            {1, true, true, true, "400"}};
    const QByteArray bytes = StructureFile::write(Headers, parts, Types);
    // Flags are written as "X" or nothing. Each field ends with ';' and each row with a line feed.
    QCOMPARE(bytes, Header + "PIN;;X;;500;\nPBN;;;;7500;\nPBN;X;X;X;400;\n");

    // 499 is the most parts parse keeps.
    const auto parsed = StructureFile::parse(bytes, Types, 499);
    QVERIFY(!parsed.incorrect);
    QCOMPARE(parsed.parts.size(), parts.size());
    for (int i = 0; i < parts.size(); ++i) {
        const Line &a = parsed.parts.at(i);
        const Line &b = parts.at(i);
        QCOMPARE(a.networkType, b.networkType);
        QCOMPARE(a.international, b.international);
        QCOMPARE(a.rrs, b.rrs);
        QCOMPARE(a.sts, b.sts);
        // lengthText comes back as the same text that was written.
        QCOMPARE(a.lengthText, b.lengthText);
    }
}

void TestSlaFiles::translatedStructureUsesTableExportEncoding()
{
    // Written and read in the same local 8-bit encoding as the CSV export of the result table.
    const QStringList types{QString::fromUtf8("\xd0\x9c\xd0\xa1\xd0\xa1"),    // "МСС"
                            QString::fromUtf8("\xd0\x9c\xd0\xa1\xd0\x9e")};   // "МСО"
    const QStringList headers{QString::fromUtf8("\xd0\xa2\xd0\xb8\xd0\xbf")}; // "Тип"
    const QByteArray bytes = StructureFile::write(headers, {{1, false, true, false, "500"}}, types);
    // The expected bytes are built with WholeFile::localEncoded, so write must encode through that
    // same local 8-bit encoding. The header line here has one field.
    QCOMPARE(bytes, WholeFile::localEncoded(headers[0] + ";\n" + types[1] + ";;X;;500;\n"));
    // Parsing maps the encoded type name back to index 1.
    const auto parsed = StructureFile::parse(bytes, types, 499);
    QVERIFY(!parsed.incorrect);
    QCOMPARE(parsed.parts.size(), 1);
    QCOMPARE(parsed.parts[0].networkType, 1);
}

void TestSlaFiles::structureParse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("truncated");
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("incorrect");
    QTest::addColumn<QString>("lastLength");

    // truncated says the bytes are known to be cut off. lastLength is checked only when parts are
    // kept.
    QTest::newRow("empty file") << QByteArray() << false << 0 << false << "";
    QTest::newRow("header only") << Header << false << 0 << false << "";
    // The header line need not end with a line feed.
    QTest::newRow("header without line feed") << Header.chopped(1) << false << 0 << false << "";
    // The first line is skipped without being read.
    QTest::newRow("header not examined")
        << QByteArray("anything\nPIN;;;;50;\n") << false << 1 << false << "50";
    QTest::newRow("length 400 kept") << Header + "PIN;;;;400;" << false << 1 << false << "400";
    // Fields after the length are ignored.
    QTest::newRow("extra fields ignored") << Header + "PBN;X;;X;750;note;\n"
                                          << false << 1 << false << "750";
    // CR LF line ends are accepted.
    QTest::newRow("CR LF line ends") << Header + "PIN;;X;;500;\r\nPBN;;;;50;\r\n"
                                     << false << 2 << false << "50";
    // Type names are matched with their case, so "pin" stops the parse; the row before it is kept.
    QTest::newRow("lower-case pin") << Header + "PIN;;;;50;\npin;;;;50;\n"
                                    << false << 1 << true << "50";
    // Only a single upper-case X counts as a mark, and any other non-empty text is incorrect.
    QTest::newRow("lower-case x") << Header + "PIN;x;;;50;\n" << false << 0 << true << "";
    QTest::newRow("mark other than X") << Header + "PIN;;XX;;50;\n" << false << 0 << true << "";
    // The length must be a positive number; 0, a negative number or non-numeric text is incorrect.
    QTest::newRow("length 0") << Header + "PIN;;;;0;\n" << false << 0 << true << "";
    QTest::newRow("length not a number") << Header + "PIN;;;;far;\n" << false << 0 << true << "";
    QTest::newRow("length negative") << Header + "PIN;;;;-5;\n" << false << 0 << true << "";
    QTest::newRow("length missing") << Header + "PIN;;;\n" << false << 0 << true << "";
    // An empty line after the rows marks the file incorrect, but the rows already read are kept.
    QTest::newRow("trailing empty line") << Header + "PIN;;;;50;\nPBN;;;;100;\n\n"
                                         << false << 2 << true << "100";
    // Parsing stops at the first bad line, so the row after it is not kept.
    QTest::newRow("parts before a bad line stay") << Header + "PIN;;;;50;\nbad\nPBN;;;;100;\n"
                                                  << false << 1 << true << "50";
    QTest::newRow("499 parts") << partLines(499) << false << 499 << false << "598";
    // The 500th row goes over the limit of 499, so it is dropped and the file is flagged.
    QTest::newRow("500 parts: first 499") << partLines(500) << false << 499 << true << "598";
    // A truncated file is flagged even though all its rows parse.
    QTest::newRow("cut-off file") << partLines(3) << true << 3 << true << "102";
    QTest::newRow("cut-off header") << QByteArray("Network type;Inter") << true << 0 << true << "";
}

void TestSlaFiles::structureParse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, truncated);
    QFETCH(int, parts);
    QFETCH(bool, incorrect);
    QFETCH(QString, lastLength);
    const auto parsed = StructureFile::parse(bytes, Types, 499, truncated);
    QCOMPARE(parsed.parts.size(), parts);
    QCOMPARE(parsed.incorrect, incorrect);
    if (parts > 0)
        QCOMPARE(parsed.parts.last().lengthText, lastLength);
}

void TestSlaFiles::reportLines_data()
{
    QTest::addColumn<bool>("operational");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("expected");

    // A units note is written as its own row after Total. Every row is prefixed with ';', and the
    // text ends with a lone ";" and no line feed.
    QTest::newRow("operational, units under the results")
        << true << "Values, S1 and S2 are seconds."
        << "Service Level Agreement;\n"
           "Date:;\n"
           ";05.03.2024 07:08:09;\n"
           "Device:;\n"
           ";Tarvik-E1 2 Mbit/s communications tester, s/n: 12345;\n"
           "Norm:;\n"
           ";Operativ;\n"
           ";Check type:;After repair;\n"
           ";Measurmets time:;2hrs;\n"
           "\n"
           "Network struct:\n"
           ";Network type;Internationl part;RRS;STS;Length, km ( <= );\n"
           ";PIN;;X;;500;\n"
           ";PBN;;;;7500;\n"
           "\n"
           "Testing results:\n"
           ";Current Vals;S1;S2;Result;\n"
           ";ESR:;1.0e+00;0.0e+00;1.8e+00;Passed conditionally;\n"
           ";Total:;;;;Test passed conditionally;\n"
           ";Values, S1 and S2 are seconds.;\n"
           ";";
    QTest::newRow("operational") << true << QString()
                                 << "Service Level Agreement;\n"
                                    "Date:;\n"
                                    ";05.03.2024 07:08:09;\n"
                                    "Device:;\n"
                                    ";Tarvik-E1 2 Mbit/s communications tester, s/n: 12345;\n"
                                    "Norm:;\n"
                                    ";Operativ;\n"
                                    ";Check type:;After repair;\n"
                                    ";Measurmets time:;2hrs;\n"
                                    "\n"
                                    "Network struct:\n"
                                    ";Network type;Internationl part;RRS;STS;Length, km ( <= );\n"
                                    ";PIN;;X;;500;\n"
                                    ";PBN;;;;7500;\n"
                                    "\n"
                                    "Testing results:\n"
                                    ";Current Vals;S1;S2;Result;\n"
                                    ";ESR:;1.0e+00;0.0e+00;1.8e+00;Passed conditionally;\n"
                                    ";Total:;;;;Test passed conditionally;\n"
                                    ";";
    // The permanent report has no check type or measuring time lines, so the norm block is
    // followed directly by the blank line.
    QTest::newRow("permanent") << false << QString()
                               << "Service Level Agreement;\n"
                                  "Date:;\n"
                                  ";05.03.2024 07:08:09;\n"
                                  "Device:;\n"
                                  ";Tarvik-E1 2 Mbit/s communications tester, s/n: 12345;\n"
                                  "Norm:;\n"
                                  ";Permanent;\n"
                                  "\n"
                                  "Network struct:\n"
                                  ";Network type;Internationl part;RRS;STS;Length, km ( <= );\n"
                                  ";PIN;;X;;500;\n"
                                  ";PBN;;;;7500;\n"
                                  "\n"
                                  "Testing results:\n"
                                  ";Current Vals;S1;S2;Result;\n"
                                  ";ESR:;1.0e+00;0.0e+00;1.8e+00;Passed conditionally;\n"
                                  ";Total:;;;;Test passed conditionally;\n"
                                  ";";
}

void TestSlaFiles::reportLines()
{
    QFETCH(bool, operational);
    QFETCH(QString, units);
    QFETCH(QString, expected);
    SlaReportData data;
    data.resultUnits = units;
    data.when = QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
    data.serialNumber = 12345;
    data.operational = operational;
    // normText is printed as given, while operational decides whether the check type and measuring
    // time lines are written.
    data.normText = operational ? "Operativ" : "Permanent";
    data.checkTypeText = "After repair";
    data.measTimeText = "2hrs";
    data.networkTypes = Types;
    data.partHeaders = Headers;
    // The parts use type indexes into Types, so 0 prints as PIN and 1 as PBN.
    data.parts = {{0, false, true, false, "500"}, {1, false, false, false, "7500"}};
    data.resultHeaders = QStringList{"Current Vals", "S1", "S2", "Result"};
    // Each result row is a label and its cells, and empty cells print as empty fields.
    data.resultRows = {{"ESR:", {"1.0e+00", "0.0e+00", "1.8e+00", "Passed conditionally"}},
                       {"Total:", {"", "", "", "Test passed conditionally"}}};
    QCOMPARE(SlaReport::text(data), expected);
}

QTEST_GUILESS_MAIN(TestSlaFiles)
#include "tst_sla_files.moc"

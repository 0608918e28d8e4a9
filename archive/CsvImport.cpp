/*
 * Turns a result table the program exported back into an archive entry. readFile reads at most one
 * byte past MaxFileBytes and passes the bytes to parse. Only when parse returns a table does it
 * fill a fresh entry from the file. parse decodes the bytes and tidies the line ends. It then
 * takes the kind from a heading that matches a measurement kind's headers, or from the kind it was
 * given, and finally checks the row count and each row's separators.
 */
#include "archive/CsvImport.h"

#include "archive/EntryResults.h"
#include "meas/MeasurementKinds.h"
#include "meas/TableText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace CsvImport {

namespace {

// Empty for a kind that holds no result table.
QStringList headersOf(EntryKind kind)
{
    const MeasurementKind *measured = EntryResults::measurement(kind);
    return measured ? measured->headers() : QStringList();
}

// Every result table the program shows can be exported, so each one can come back.
QString notATable()
{
    // The list begins with the event statistics.
    //: %1: the tables' names, each as it is set for this sentence, joined with "or"
    return QCoreApplication::translate("Archive",
                                       "The first line is not the heading of an %1 table.")
        .arg(MeasurementKinds::tableNames());
}

} // namespace

std::optional<Table> parse(const QByteArray &bytes, std::optional<EntryKind> kind, QString *why)
{
    // Sets *why only when the caller passed one; every refusal returns nothing through this, so
    // each failure is a single return.
    const auto refuse = [why](const QString &text) -> std::optional<Table> {
        if (why)
            *why = text;
        return std::nullopt;
    };
    // Written in the system's 8-bit encoding, as the export writes it.
    const QString text = QString::fromLocal8Bit(bytes);
    // A file ending in a newline splits into an empty last element, dropped so it is not taken for
    // a row: "h;\r\nr;\r\n" gives three parts, then two lines, whose "\r" is chopped next.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1); // a file that passed through a Windows editor
    }
    if (lines.isEmpty())
        return refuse(QCoreApplication::translate("Archive", "The file is empty."));
    // The heading ends in ";" like every row, so "A;B;" splits into A, B and an empty part that is
    // removed before comparing.
    QStringList headers = lines.first().split(QLatin1Char(';'));
    if (!headers.isEmpty() && headers.last().isEmpty())
        headers.removeLast();
    std::optional<EntryKind> found;
    // Only kinds whose name is also an entry key can match; if several match, the last one wins.
    for (const MeasurementKind &candidate : MeasurementKinds::all()) {
        const std::optional<EntryKind> stored = EntryKinds::fromKey(QLatin1String(candidate.name));
        if (stored && headers == candidate.headers())
            found = stored;
    }
    // A given kind that differs from the match is kept when its column count equals the heading's,
    // whatever the names are; otherwise the file is refused.
    if (kind && found != kind)
        found = headers.size() == headersOf(*kind).size() ? kind : std::nullopt;
    if (!found) {
        return refuse(notATable());
    }
    // Minus one for the heading line.
    if (lines.size() - 1 > TableText::MaxRows)
        return refuse(QCoreApplication::translate("Archive", "The table has more than %1 rows.")
                          .arg(TableText::MaxRows));
    Table table;
    table.kind = *found;
    table.headers = headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Each field followed by ";": as many separators as columns, no more.
        if (lines[i].count(QLatin1Char(';')) > headers.size())
            return refuse(QCoreApplication::translate(
                              "Archive", "Line %1 has more fields than the table has columns.")
                              .arg(i + 1));
        table.lines << lines[i];
    }
    return table;
}

Outcome readFile(const QString &path, std::optional<EntryKind> kind, ArchiveEntry &entry)
{
    const QString caption = QCoreApplication::translate("Archive", "Import");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::failed(caption,
                               QCoreApplication::translate("Archive", "%1 cannot be read: %2")
                                   .arg(path, file.errorString()));
    // Asking for one byte past the limit tells a file of exactly MaxFileBytes from a larger one
    // without reading the rest.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes)
        return Outcome::failed(
            caption, QCoreApplication::translate("Archive", "%1 is too large for a result table.")
                         .arg(path));
    QString why;
    const std::optional<Table> table = parse(bytes, kind, &why);
    if (!table)
        return Outcome::failed(
            caption,
            QCoreApplication::translate("Archive", "%1 cannot be imported: %2").arg(path, why));
    // Reset first, so nothing of the caller's previous entry survives; only kind, shown, origin
    // and time are set.
    entry = ArchiveEntry{};
    entry.kind = table->kind;
    entry.shown = bytes;
    entry.origin = QFileInfo(path).absoluteFilePath();
    entry.time = QFileInfo(path).lastModified().toUTC();
    return Outcome::done();
}

} // namespace CsvImport

/*
 * Writes the network structure in the file format and reads such a file back into Lines, stopping
 * at the first line it cannot take. readFile treats a read longer than MaxFileBytes as cut off: it
 * keeps the first MaxFileBytes and tells parse, which then reports TooLarge at the line where the
 * cut falls. faultDescription turns a Parsed fault into the message line for the user, and partRow
 * turns a Line into the PartRow the evaluation takes.
 */
#include "sla/StructureFile.h"

#include "common/InputFile.h"
#include "common/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace StructureFile {
namespace {

// Marks are compared exactly, so a field such as "x" or " X" makes the line bad.
const QString Mark = QStringLiteral("X");
// Larger files cannot be a structure of at most 499 parts with sensible lines.
constexpr qint64 MaxFileBytes = 1 << 20;

// An empty field stands for an unset mark.
bool validMark(const QString &field)
{
    return field.isEmpty() || field == Mark;
}

} // namespace

QStringList partCells(const Line &line, const QStringList &networkTypes)
{
    // value() gives an empty type text for an index outside networkTypes.
    return {networkTypes.value(line.networkType), line.international ? Mark : QString(),
            line.rrs ? Mark : QString(), line.sts ? Mark : QString(), line.lengthText};
}

QString partLine(const Line &line, const QStringList &networkTypes)
{
    QString text;
    for (const QString &cell : partCells(line, networkTypes))
        text += cell + u';';
    return text;
}

QByteArray write(const QStringList &headerLabels, const QList<Line> &parts,
                 const QStringList &networkTypes)
{
    QString text;
    for (const QString &label : headerLabels)
        text += label + u';';
    text += u'\n';
    for (const Line &line : parts)
        text += partLine(line, networkTypes) + u'\n';
    // Uses the same 8-bit system encoding as the report file.
    return WholeFile::localEncoded(text);
}

Parsed parse(const QByteArray &bytes, const QStringList &networkTypes, int maxParts, bool truncated)
{
    Parsed parsed;
    QStringList lines = WholeFile::localDecoded(bytes).split(u'\n');
    // A final line feed ends the last line rather than starting an empty one; a cut-off file's
    // last piece is unusable.
    if (truncated || lines.last().isEmpty())
        lines.removeLast();
    // Once the cut piece is removed, the lines left are whole.
    if (truncated) {
        if (lines.isEmpty()) { // not even the header line ended
            parsed.incorrect = true;
            parsed.fault = Parsed::Fault::TooLarge;
            parsed.faultLine = 1;
            return parsed;
        }
        lines.append(QString()); // stands for the unread rest: always invalid
    }
    // Empty bytes give no header and no parts, with no fault.
    if (lines.isEmpty())
        return parsed;

    // Starts at 1 because the header line is skipped.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString text = lines.at(i);
        if (text.endsWith(u'\r')) // written on a system with CR LF line ends
            text.chop(1);
        const QStringList fields = text.split(u';');
        // The size test on networkTypes guards the at(0) and at(1) calls. Fields after the fifth
        // are ignored, so the empty field after the final ";" does no harm.
        bool valid = fields.size() >= 5 && networkTypes.size() >= 2
                     && (fields.at(0) == networkTypes.at(0) || fields.at(0) == networkTypes.at(1))
                     && validMark(fields.at(1)) && validMark(fields.at(2))
                     && validMark(fields.at(3));
        uint length = 0;
        if (valid) {
            bool ok = false;
            // ok is false when the field is not an unsigned decimal number. A length of 0 is
            // rejected just below.
            length = fields.at(4).toUInt(&ok, 10);
            valid = ok && length > 0;
        }
        if (!valid || parsed.parts.size() >= maxParts) {
            parsed.incorrect = true;
            parsed.faultLine = int(i + 1);
            parsed.faultText = text;
            // The cut-off last line counts as TooLarge even though it is invalid. For any other
            // line, a valid line can only have failed on the part limit.
            parsed.fault = truncated && i == lines.size() - 1 ? Parsed::Fault::TooLarge
                           : valid                            ? Parsed::Fault::TooManyParts
                                                              : Parsed::Fault::BadLine;
            return parsed;
        }
        Line line;
        // Validation let through only the first two types, so any type that is not the first is
        // the second.
        line.networkType = fields.at(0) == networkTypes.at(0) ? 0 : 1;
        line.international = fields.at(1) == Mark;
        line.rrs = fields.at(2) == Mark;
        line.sts = fields.at(3) == Mark;
        // The text is kept as written, so "0050" is taken as a length and shown again as "0050".
        line.lengthText = fields.at(4);
        parsed.parts.append(line);
    }
    return parsed;
}

QString faultDescription(const QString &path, const Parsed &parsed, int maxParts)
{
    const QString where = QCoreApplication::translate("SLAWidget", "%1, line %2: ")
                              .arg(QDir::toNativeSeparators(path))
                              .arg(parsed.faultLine);
    switch (parsed.fault) {
    case Parsed::Fault::None:
        return {};
    case Parsed::Fault::TooManyParts:
        return where
               + QCoreApplication::translate("SLAWidget", "more than %1 parts.").arg(maxParts);
    case Parsed::Fault::TooLarge:
        return where
               + QCoreApplication::translate("SLAWidget", "the file is larger than %1 bytes.")
                     .arg(MaxFileBytes);
    case Parsed::Fault::BadLine:
        break;
    }
    // A line of only spaces is also reported as empty.
    if (parsed.faultText.trimmed().isEmpty())
        return where + QCoreApplication::translate("SLAWidget", "an empty line.");
    // A long line is cut: the start shows which line it is.
    constexpr int Shown = 80;
    // For example, a 100-character line shows its first 80 characters followed by "...".
    const QString text = parsed.faultText.size() > Shown
                             ? parsed.faultText.left(Shown) + QStringLiteral("...")
                             : parsed.faultText;
    return where + u'"' + text + u'"';
}

FileRead readFile(const QString &path, const QStringList &networkTypes, int maxParts)
{
    FileRead result;
    const InputFile::Read input = InputFile::read(path, MaxFileBytes);
    // opened stays false, and the error comes from InputFile.
    if (!input.ok) {
        result.error = input.error;
        return result;
    }
    result.opened = true;
    QByteArray bytes = input.bytes;
    const bool truncated = bytes.size() > MaxFileBytes;
    if (truncated)
        bytes.truncate(MaxFileBytes);
    result.parsed = parse(bytes, networkTypes, maxParts, truncated);
    return result;
}

Sla::PartRow partRow(const Line &line)
{
    Sla::PartRow row;
    row.networkType = line.networkType;
    row.international = line.international;
    row.rrs = line.rrs;
    row.sts = line.sts;
    // A length that is not a number becomes 0, because no ok flag is checked.
    row.length = line.lengthText.toUInt();
    return row;
}

} // namespace StructureFile

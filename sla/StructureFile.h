#pragma once

#include "sla/SlaTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The network structure file: a header line of the five column labels, then one line per part,
// "type;international;RRS;STS;length;" with "X" for a set mark. Every field ends with ";" and
// every line with a line feed; texts are those shown in the table, in the user's language.
namespace StructureFile {

struct Line
{
    int networkType = 0; // index into the network type list
    bool international = false;
    bool rrs = false;
    bool sts = false;
    QString lengthText;
};

struct Parsed
{
    enum class Fault { None, BadLine, TooManyParts, TooLarge };

    QList<Line> parts;      // the valid lines before the first fault, at most maxParts
    bool incorrect = false; // an invalid line, or more parts than the table can hold
    Fault fault = Fault::None;
    int faultLine = 0; // the first line not taken, counted from 1 (the header is line 1)
    QString faultText; // that line as written
};

// The line under "File is incorrect": the file, the first line not taken and why.
QString faultDescription(const QString &path, const Parsed &parsed, int maxParts);

// The five texts of a part as the table shows them, the network type from networkTypes.
QStringList partCells(const Line &line, const QStringList &networkTypes);
// "type;mark;mark;mark;length;": the cells, each followed by ";".
QString partLine(const Line &line, const QStringList &networkTypes);
QByteArray write(const QStringList &headerLabels, const QList<Line> &parts,
                 const QStringList &networkTypes);

// Reads a file's bytes. The header line is skipped unexamined; a line is valid when its type is
// one of the first two networkTypes, each mark field is empty or exactly "X" and its length is
// a decimal number above 0. truncated says the bytes are only the start of a longer file.
Parsed parse(const QByteArray &bytes, const QStringList &networkTypes, int maxParts,
             bool truncated = false);

// Reads and parses the file at path; opened is false when it cannot be read. Only the first
// megabyte is read: a structure of the largest size is far smaller.
struct FileRead
{
    bool opened = false; // a regular file was opened and read
    QString error;       // why not, in the system's words
    Parsed parsed;
};
FileRead readFile(const QString &path, const QStringList &networkTypes, int maxParts);

// The part a line describes, as the evaluation takes it (a length that is no number is 0 km).
Sla::PartRow partRow(const Line &line);

} // namespace StructureFile

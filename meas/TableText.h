#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The result table as text: how a ";"-terminated row line becomes cells, and the CSV export of
// a table filled from headers and row lines. The window's table and the command-line tool both
// go through here, so their exports are the same bytes.
namespace TableText {

inline constexpr int MaxColumns = 255;
inline constexpr int MaxRows = 65535;

// columnCount cells: the ";"-separated fields of line up to the first empty one, the rest empty.
QStringList cells(const QString &line, int columnCount);

// The export of a table with these columns, filled with these row lines.
QByteArray csv(const QStringList &headers, const QStringList &lines);

} // namespace TableText

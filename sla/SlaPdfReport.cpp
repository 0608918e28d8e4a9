/*
 * Draws an SLA report as a single A4 PDF page: a title with a rule, the date, device and norm
 * fields, the network structure table, the results table and then the units sentence. TablePainter
 * sizes the columns of one table once from all its rows, then draws one row per call and returns
 * the next free y. The results are always drawn in full, and the structure table is cut short to
 * leave them room. writeFile() renders into memory first and writes the file only when drawing
 * succeeded.
 */
#include "sla/SlaPdfReport.h"

#include "common/WholeFile.h"
#include "sla/VerdictColours.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <numeric>

namespace SlaPdfReport {
namespace {

QString localized(const char *source)
{
    return QCoreApplication::translate("SLAWidget", source);
}

// Draws rows of cells over the full width, each column as wide as its longest text needs
// (shared out in proportion when the page is too narrow or wider than needed).
class TablePainter
{
public:
    TablePainter(QPainter &painter, int left, int width, int rowHeight,
                 const QList<QStringList> &rows)
        : p(painter), left(left), rowHeight(rowHeight), pad(rowHeight / 5)
    {
        QFont bold = p.font();
        bold.setBold(true);
        // Widths are measured in bold so that heading cells, which are drawn bold, fit; each
        // column also gets three pads of slack.
        const QFontMetrics metrics(bold);
        for (const QStringList &cells : rows) {
            if (widths.size() < cells.size())
                widths.resize(cells.size());
            for (int c = 0; c < cells.size(); ++c)
                widths[c] = std::max(widths[c], metrics.horizontalAdvance(cells.at(c)) + 3 * pad);
        }
        const qint64 needed = std::accumulate(widths.begin(), widths.end(), qint64(0));
        for (int &w : widths)
            w = needed > 0 ? int(qint64(w) * width / needed) : width;
    }

    int row(int top, const QStringList &cells, bool heading, bool colourVerdicts) const
    {
        QFont font = p.font();
        font.setBold(heading);
        p.setFont(font);
        int x = left;
        // Cells beyond the measured columns are not drawn.
        for (int c = 0; c < cells.size() && c < widths.size(); ++c) {
            const QRect rect(x, top, widths.at(c), rowHeight);
            x += widths.at(c);
            // Only results rows ask for verdict colours. A verdict cell gets its fill unless the
            // row is a heading, which always takes the grey-blue heading fill.
            const VerdictColours colours
                = colourVerdicts ? VerdictColours::of(cells.at(c)) : VerdictColours();
            if (heading)
                p.fillRect(rect, QColor(0xe8, 0xea, 0xf0));
            else if (colours.isVerdict())
                p.fillRect(rect, colours.fill);
            // A pen of width 0 is cosmetic, one device pixel wide at any resolution.
            p.setPen(QPen(QColor(0x90, 0x90, 0x90), 0));
            p.drawRect(rect);
            p.setPen(colours.text);
            // Text longer than its cell is cut with an ellipsis on one line rather than wrapped.
            p.drawText(
                rect.adjusted(pad, 0, -pad, 0),
                Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                p.fontMetrics().elidedText(cells.at(c), Qt::ElideRight, rect.width() - 2 * pad));
        }
        // The font is reset to non-bold so that text drawn after a heading row is not bold.
        font.setBold(false);
        p.setFont(font);
        return top + rowHeight;
    }

private:
    QPainter &p;
    int left;
    int rowHeight;
    int pad;
    QList<int> widths;
};

} // namespace

bool write(QIODevice &device, const SlaReportData &data)
{
    QPdfWriter writer(&device);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(localized(QT_TRANSLATE_NOOP("SLAWidget", "Service Level Agreement")));
    writer.setCreator(QStringLiteral("TarvikRC"));

    QPainter p;
    if (!p.begin(&writer))
        return false;
    const QRect page = p.viewport();
    const int left = 0;
    const int width = page.width();

    QFont font(QStringLiteral("DejaVu Sans"), 10);
    p.setFont(font);
    // Spacing follows the 10 point font: field lines are 1.4 times its height and table rows 1.6
    // times.
    const int line = p.fontMetrics().height() * 14 / 10;
    const int rowHeight = p.fontMetrics().height() * 16 / 10;
    int y = 0;

    QFont title = font;
    title.setPointSize(18);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(left, y, width, p.fontMetrics().height() * 2),
               Qt::AlignLeft | Qt::AlignVCenter,
               localized(QT_TRANSLATE_NOOP("SLAWidget", "Service Level Agreement")));
    y += p.fontMetrics().height() * 2;
    p.setPen(QPen(QColor(0x30, 0x3f, 0x9f), 6));
    p.drawLine(left, y, left + width, y);
    p.setPen(Qt::black);
    y += line / 2;
    p.setFont(font);

    auto field = [&](const QString &label, const QString &value) {
        QFont bold = font;
        bold.setBold(true);
        p.setFont(bold);
        p.drawText(QRect(left, y, width / 4, line), Qt::AlignLeft | Qt::AlignVCenter, label + u':');
        p.setFont(font);
        p.drawText(QRect(left + width / 4, y, width * 3 / 4, line),
                   Qt::AlignLeft | Qt::AlignVCenter, value);
        y += line;
    };
    field(localized(QT_TRANSLATE_NOOP("SLAWidget", "Date")), SlaReport::dateText(data.when));
    field(localized(QT_TRANSLATE_NOOP("SLAWidget", "Device")),
          SlaReport::deviceText(data.serialNumber));
    field(localized(QT_TRANSLATE_NOOP("SLAWidget", "Norm")), data.normText);
    // Check type and measurement time are shown only for the operational norm.
    if (data.operational) {
        field(localized(QT_TRANSLATE_NOOP("SLAWidget", "Check type")), data.checkTypeText);
        field(localized(QT_TRANSLATE_NOOP("SLAWidget", "Measurmets time")), data.measTimeText);
    }

    auto heading = [&](const QString &text) {
        y += line / 2;
        QFont bold = font;
        bold.setBold(true);
        bold.setPointSize(12);
        p.setFont(bold);
        p.drawText(QRect(left, y, width, line), Qt::AlignLeft | Qt::AlignVCenter, text);
        p.setFont(font);
        y += line;
    };

    QList<QStringList> partCells{data.partHeaders};
    for (const StructureFile::Line &part : data.parts)
        partCells.append(StructureFile::partCells(part, data.networkTypes));
    // The first results column holds the row labels, so the heading row gets an empty cell above
    // them.
    QList<QStringList> resultCells{QStringList{QString()} + data.resultHeaders};
    for (const SlaReportData::ResultRow &row : data.resultRows)
        resultCells.append(QStringList{row.label} + row.cells);

    // The results must fit: reserve their space before the structure takes what is left.
    const QRect unitsRect = data.resultUnits.isEmpty()
                                ? QRect()
                                : p.fontMetrics().boundingRect(QRect(left, 0, width, page.height()),
                                                               Qt::TextWordWrap, data.resultUnits);
    const int unitsHeight = data.resultUnits.isEmpty() ? 0 : line / 2 + unitsRect.height();
    // The reserved height covers the results heading (half a line of space plus a line), one row
    // for each results row including its heading, and the units block with its half-line gap.
    const int resultsHeight = line * 3 / 2 + rowHeight * int(resultCells.size()) + unitsHeight;

    heading(localized(QT_TRANSLATE_NOOP("SLAWidget", "Network struct")));
    const TablePainter partsTable(p, left, width, rowHeight, partCells);
    y = partsTable.row(y, partCells.first(), true, false);
    // Counts the whole rows that fit between the structure header and the reserved results space;
    // it is 0 when the results alone fill the page.
    const int room = std::max(0, (page.height() - y - resultsHeight) / rowHeight);
    const int parts = int(data.parts.size());
    // When not all parts fit, one row is given up for the count line: room for 10 rows with 12
    // parts shows 9 and reports 3 more.
    const int shown = parts <= room ? parts : std::max(0, room - 1);
    for (int i = 0; i < shown; ++i)
        y = partsTable.row(y, partCells.at(i + 1), false, false);
    if (shown < parts) {
        p.drawText(QRect(left, y, width, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("SLAWidget", "%n more part(s) not shown", nullptr,
                                               parts - shown));
        y += rowHeight;
    }

    heading(localized(QT_TRANSLATE_NOOP("SLAWidget", "Testing results")));
    const TablePainter resultsTable(p, left, width, rowHeight, resultCells);
    y = resultsTable.row(y, resultCells.first(), true, false);
    for (qsizetype i = 1; i < resultCells.size(); ++i)
        y = resultsTable.row(y, resultCells.at(i), false, true);
    if (!data.resultUnits.isEmpty()) {
        y += line / 2;
        p.setPen(Qt::black); // the last verdict's colour is still set
        p.drawText(QRect(left, y, width, unitsRect.height()), Qt::AlignLeft | Qt::TextWordWrap,
                   data.resultUnits);
    }

    return p.end();
}

bool writeFile(const QString &path, const SlaReportData &data, QString *error)
{
    // The PDF is drawn into memory first, so a drawing failure returns before WholeFile::write()
    // is reached and the target file is left untouched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer, data)) {
        if (error)
            *error = QCoreApplication::translate("SlaPdfReport", "the page could not be drawn");
        return false;
    }
    buffer.close();
    return WholeFile::write(path, bytes, error);
}

} // namespace SlaPdfReport

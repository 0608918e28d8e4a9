#include "sla/SlaPdfReport.h"

#include "sla/SlaEvaluation.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace SlaPdfReport {
namespace {

QString tr(const char *text, int n = -1)
{
    return QCoreApplication::translate("SLAWidget", text, nullptr, n);
}

struct Palette
{
    QColor fill;
    QColor text;
};

Palette verdictColours(const QString &cell)
{
    switch (SlaEvaluation::verdictOf(cell)) {
    case SlaEvaluation::Verdict::Passed:
        return {QColor(0xc8, 0xe6, 0xc9), QColor(0x1b, 0x5e, 0x20)};
    case SlaEvaluation::Verdict::Conditional:
        return {QColor(0xff, 0xe0, 0xb2), QColor(0x8a, 0x4b, 0x00)};
    case SlaEvaluation::Verdict::NotPassed:
        return {QColor(0xff, 0xcd, 0xd2), QColor(0xb7, 0x1c, 0x1c)};
    case SlaEvaluation::Verdict::None:
        break;
    }
    return {Qt::transparent, Qt::black};
}

// Draws rows of cells over the full width; the first row is the heading.
class TablePainter
{
public:
    TablePainter(QPainter &painter, int left, int width, int rowHeight)
        : p(painter), left(left), width(width), rowHeight(rowHeight)
    {}

    int row(int top, const QStringList &cells, bool heading, bool colourVerdicts) const
    {
        const int columns = std::max<int>(1, int(cells.size()));
        const int cellWidth = width / columns;
        QFont font = p.font();
        font.setBold(heading);
        p.setFont(font);
        for (int c = 0; c < cells.size(); ++c) {
            const QRect rect(left + c * cellWidth, top, cellWidth, rowHeight);
            const Palette colours = colourVerdicts ? verdictColours(cells.at(c))
                                                   : Palette{Qt::transparent, Qt::black};
            if (heading)
                p.fillRect(rect, QColor(0xe8, 0xea, 0xf0));
            else if (colours.fill != Qt::transparent)
                p.fillRect(rect, colours.fill);
            p.setPen(QPen(QColor(0x90, 0x90, 0x90), 0));
            p.drawRect(rect);
            p.setPen(colours.text);
            p.drawText(rect.adjusted(rowHeight / 5, 0, -rowHeight / 5, 0),
                       Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                       p.fontMetrics().elidedText(cells.at(c), Qt::ElideRight,
                                                  rect.width() - 2 * (rowHeight / 5)));
        }
        font.setBold(false);
        p.setFont(font);
        return top + rowHeight;
    }

private:
    QPainter &p;
    int left;
    int width;
    int rowHeight;
};

} // namespace

bool write(QIODevice &device, const SlaReportData &data)
{
    QPdfWriter writer(&device);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(tr("Service Level Agreement"));
    writer.setCreator(QStringLiteral("TarvikRC"));

    QPainter p;
    if (!p.begin(&writer))
        return false;
    const QRect page = p.viewport();
    const int left = 0;
    const int width = page.width();

    QFont font(QStringLiteral("DejaVu Sans"), 10);
    p.setFont(font);
    const int line = p.fontMetrics().height() * 14 / 10;
    const int rowHeight = p.fontMetrics().height() * 16 / 10;
    int y = 0;

    QFont title = font;
    title.setPointSize(18);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(left, y, width, p.fontMetrics().height() * 2),
               Qt::AlignLeft | Qt::AlignVCenter, tr("Service Level Agreement"));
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
        p.drawText(QRect(left, y, width / 4, line), Qt::AlignLeft | Qt::AlignVCenter,
                   label + u':');
        p.setFont(font);
        p.drawText(QRect(left + width / 4, y, width * 3 / 4, line),
                   Qt::AlignLeft | Qt::AlignVCenter, value);
        y += line;
    };
    field(tr("Date"), SlaReport::dateText(data.when));
    field(tr("Device"), SlaReport::deviceText(data.serialNumber));
    field(tr("Norm"), data.normText);
    if (data.operational) {
        field(tr("Check type"), data.checkTypeText);
        field(tr("Measurmets time"), data.measTimeText);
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

    const TablePainter table(p, left, width, rowHeight);
    // The results must fit: reserve their space before the structure takes what is left.
    const int resultsHeight = line * 3 / 2 + rowHeight * int(1 + data.resultRows.size());

    heading(tr("Network struct"));
    y = table.row(y, data.partHeaders, true, false);
    const int room = std::max(0, (page.height() - y - resultsHeight) / rowHeight);
    const int parts = int(data.parts.size());
    const int shown = parts <= room ? parts : std::max(0, room - 1);
    for (int i = 0; i < shown; ++i) {
        const StructureFile::Line &part = data.parts.at(i);
        const QString mark = QStringLiteral("X");
        y = table.row(y,
                      {data.networkTypes.value(part.networkType),
                       part.international ? mark : QString(), part.rrs ? mark : QString(),
                       part.sts ? mark : QString(), part.lengthText},
                      false, false);
    }
    if (shown < parts) {
        p.drawText(QRect(left, y, width, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   tr("%n more part(s) not shown", parts - shown));
        y += rowHeight;
    }

    heading(tr("Testing results"));
    y = table.row(y, QStringList{QString()} + data.resultHeaders, true, false);
    for (const SlaReportData::ResultRow &row : data.resultRows)
        y = table.row(y, QStringList{row.label} + row.cells, false, true);

    return p.end();
}

} // namespace SlaPdfReport

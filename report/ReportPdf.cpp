/*
 * Turns a CommissioningReport into an A4 PDF at 300 dots per inch. PageWriter keeps a cursor y in
 * device units; each block it draws first asks need() for its height, so a block that does not fit
 * moves whole to a fresh page, and newPage stamps the footer before the page turns. write() sets
 * up the writer and painter, then walks the report's sections in a fixed order, drawing each one's
 * content or a "Not measured." note, with charts drawn by ReportCharts into rectangles that
 * chart() hands out. finish() must come last so that the final page gets its footer too. writeFile
 * renders into memory first and touches the path only when drawing succeeded.
 */
#include "report/ReportPdf.h"

#include "common/WholeFile.h"
#include "report/ReportCharts.h"
#include "sla/SlaReport.h"
#include "sla/VerdictColours.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <numeric>

namespace {

const QColor ruleColour(0x30, 0x3f, 0x9f);
const QColor headingFill(0xe8, 0xea, 0xf0);
const QColor cellBorder(0x90, 0x90, 0x90);

// Lays the report out from top to bottom, starting a new page when a block does not fit and
// numbering the pages in their footers.
class PageWriter
{
public:
    PageWriter(QPdfWriter &writer, QPainter &painter, const QString &footer)
        : writer(writer), p(painter), footer(footer)
    {
        // Every later font is derived from body, so the whole document shares one family.
        body = QFont(QStringLiteral("DejaVu Sans"), 10);
        // Any letter spacing turns the "fi" and "fl" ligatures off, so the PDF's words stay
        // searchable and copy as they read.
        body.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
        p.setFont(body);
        // All sizes below are in the writer's device units: 300 dpi dots inside the margins.
        page = p.viewport();
        // A line is 1.4 times the font's height. Headings, fields and gaps are all measured in
        // lines.
        line = p.fontMetrics().height() * 14 / 10;
        bottom = page.height() - line * 2; // room for the footer
        width = page.width();
    }

    void finish() { drawFooter(); }

    void newPage()
    {
        drawFooter();
        writer.newPage();
        ++pageNumber;
        // The footer was drawn with the body font restored, but callers that changed fonts must
        // set theirs again after a new page.
        y = 0;
    }
    // Starts a new page unless height fits below the cursor.
    void need(int height)
    {
        // At the top of a page it never breaks, so a block taller than a page is drawn anyway
        // instead of starting empty pages without end.
        if (y > 0 && y + height > bottom)
            newPage();
    }

    // Needs no room check, as it is drawn first at the top of the first page.
    void title(const QString &text, const QString &subtitle)
    {
        QFont font = body;
        font.setPointSize(18);
        font.setBold(true);
        p.setFont(font);
        const int h = p.fontMetrics().height() * 3 / 2;
        p.drawText(QRect(0, y, width, h), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += h;
        if (!subtitle.isEmpty()) {
            font.setPointSize(12);
            font.setBold(false);
            p.setFont(font);
            p.drawText(QRect(0, y, width, line), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
            y += line;
        }
        // A rule six dots thick, a quarter line under the text.
        p.setPen(QPen(ruleColour, 6));
        p.drawLine(0, y + line / 4, width, y + line / 4);
        p.setPen(Qt::black);
        y += line / 2;
        p.setFont(body);
    }

    void heading(const QString &text, int keepWith)
    {
        // keepWith adds the height of what follows, so the heading moves to the next page with its
        // block rather than being left alone at the bottom.
        need(line * 2 + keepWith);
        y += line / 2;
        QFont font = body;
        font.setBold(true);
        font.setPointSize(13);
        p.setFont(font);
        p.setPen(ruleColour);
        p.drawText(QRect(0, y, width, line), Qt::AlignLeft | Qt::AlignVCenter, text);
        p.setPen(Qt::black);
        p.setFont(body);
        y += line;
    }

    // A label and its value side by side; either wraps within its column when it is long.
    void field(const QString &label, const QString &value)
    {
        QFont bold = body;
        bold.setBold(true);
        // Labels take the left 30% of the width, less a half-line gap. Example: a width of 2000
        // gives a label column of 600, with text up to 600 − gap.
        const int labelWidth = width * 3 / 10;
        const int gap = line / 2;
        // The inset centres a single line of text in a line's height and keeps the same top margin
        // when the text wraps.
        const int inset = (line - p.fontMetrics().height()) / 2;
        const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
        p.setFont(bold);
        // The 100000-unit height is room enough that the measured height is the whole wrapped
        // text. Both sides are measured before need, so a wrapped field moves to a new page as one
        // piece.
        const QRect labelRect(0, 0, labelWidth - gap, 100000);
        const int labelHeight = p.boundingRect(labelRect, flags, label + u':').height();
        p.setFont(body);
        const QRect valueRect(labelWidth, 0, width - labelWidth, 100000);
        const int valueHeight = p.boundingRect(valueRect, flags, value).height();
        const int h = std::max(line, std::max(labelHeight, valueHeight) + 2 * inset);
        need(h);
        p.setFont(bold);
        p.drawText(QRect(0, y + inset, labelWidth - gap, h), flags, label + u':');
        p.setFont(body);
        p.drawText(QRect(labelWidth, y + inset, width - labelWidth, h), flags, value);
        y += h;
    }

    void note(const QString &text)
    {
        QFont italic = body;
        italic.setItalic(true);
        p.setFont(italic);
        // A long note wraps within the page's width.
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        // The height is measured over up to 100 lines and is at least one line.
        const int h
            = std::max(line, p.boundingRect(QRect(0, 0, width, 100 * line), flags, text).height());
        need(h);
        p.setFont(italic);
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawText(QRect(0, y, width, h), flags, text);
        p.setPen(Qt::black);
        p.setFont(body);
        y += h;
    }

    // A text in a fixed-width font, as the tester's page shows it; cut at the page's width.
    void preformatted(const QString &text)
    {
        QFont mono(QStringLiteral("DejaVu Sans Mono"), 8);
        p.setFont(mono);
        const int h = p.fontMetrics().lineSpacing();
        QString plain = text;
        // CRLF becomes LF so that splitting on LF leaves no stray carriage returns in the rows.
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (const QString &row : plain.split(u'\n')) {
            // The check is made row by row, as the text may run longer than a page. The monospace
            // font is set again because newPage leaves the body font in place.
            if (y + h > bottom) {
                newPage();
                p.setFont(mono);
            }
            p.drawText(QRect(0, y, width, h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       p.fontMetrics().elidedText(row, Qt::ElideRight, width));
            y += h;
        }
        p.setFont(body);
    }

    // Rows of cells over the full width, each column as wide as its longest text asks, shared
    // out in proportion; the first row is the heading. Verdict words are coloured.
    void table(const QList<QStringList> &rows)
    {
        if (rows.isEmpty())
            return;
        const int rowHeight = p.fontMetrics().height() * 16 / 10;
        const int pad = rowHeight / 5;
        QFont bold = body;
        bold.setBold(true);
        // Widths are measured in bold, the wider of the two faces. Each cell asks its text's width
        // plus three pads.
        const QFontMetrics metrics(bold);
        QList<int> widths;
        for (const QStringList &cells : rows) {
            if (widths.size() < cells.size())
                widths.resize(cells.size());
            for (int c = 0; c < cells.size(); ++c)
                widths[c] = std::max(widths[c], metrics.horizontalAdvance(cells.at(c)) + 3 * pad);
        }
        const qint64 needed = std::accumulate(widths.begin(), widths.end(), qint64(0));
        for (int &w : widths)
            w = needed > 0 ? int(qint64(w) * width / needed) : width;
        // A table that fits on a page is kept on one.
        if (rowHeight * rows.size() <= bottom)
            need(rowHeight * int(rows.size()));
        for (qsizetype r = 0; r < rows.size(); ++r) {
            // The heading row asks room for itself and one body row, so it is never the last row
            // on a page.
            need(rowHeight * (r == 0 ? 2 : 1));
            p.setFont(r == 0 ? bold : body);
            int x = 0;
            for (int c = 0; c < widths.size(); ++c) {
                // value() gives an empty cell where a row is shorter than the widest row.
                const QString cell = rows[r].value(c);
                const QRect rect(x, y, widths.at(c), rowHeight);
                x += widths.at(c);
                // Body cells are looked up by their text, and only those that are verdicts get a
                // fill. The heading row uses default colours over the heading fill.
                const VerdictColours colours = r > 0 ? VerdictColours::of(cell) : VerdictColours();
                if (r == 0)
                    p.fillRect(rect, headingFill);
                else if (colours.isVerdict())
                    p.fillRect(rect, colours.fill);
                p.setPen(QPen(cellBorder, 0));
                p.drawRect(rect);
                p.setPen(colours.text);
                p.drawText(
                    rect.adjusted(pad, 0, -pad, 0),
                    Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                    p.fontMetrics().elidedText(cell, Qt::ElideRight, rect.width() - 2 * pad));
            }
            y += rowHeight;
        }
        p.setPen(Qt::black);
        p.setFont(body);
    }

    void verdict(const QString &label, const QString &word, const VerdictColours &colours)
    {
        need(line * 3 / 2);
        y += line / 4;
        QFont bold = body;
        bold.setBold(true);
        p.setFont(bold);
        const QString text = label + QStringLiteral(": ") + word;
        // The box is as wide as the text plus one line, so the fill hugs the words instead of
        // spanning the page.
        const QRect rect(0, y, p.fontMetrics().horizontalAdvance(text) + line, line);
        if (colours.isVerdict())
            p.fillRect(rect, colours.fill);
        p.setPen(colours.text);
        p.drawText(rect, Qt::AlignCenter, text);
        p.setPen(Qt::black);
        p.setFont(body);
        y += line * 5 / 4;
    }

    // A chart of the given height, drawn by draw into its rectangle.
    template<typename Draw>
    void chart(int height, Draw draw)
    {
        need(height);
        QFont small = body;
        // Charts draw at 8 points, so tick labels fit between the grid lines.
        small.setPointSize(8);
        p.setFont(small);
        draw(QRectF(0, y, width, height));
        p.setFont(body);
        y += height;
    }

    void signatures(const QList<std::pair<QString, QString>> &blocks)
    {
        const int h = line * 5;
        need(h + line);
        y += line;
        const int gap = line;
        // The blocks share the width equally, with a gap of one line between them. Example: three
        // blocks on 2000 with a line of 60 give (2000 − 120) / 3 = 626 each.
        const int w = (width - gap * (int(blocks.size()) - 1)) / int(blocks.size());
        int x = 0;
        QFont bold = body;
        bold.setBold(true);
        for (const auto &[label, name] : blocks) {
            p.setFont(bold);
            p.drawText(QRect(x, y, w, line), Qt::AlignLeft | Qt::AlignVCenter, label);
            p.setFont(body);
            p.drawText(QRect(x, y + line, w, line), Qt::AlignLeft | Qt::AlignVCenter, name);
            p.setPen(QPen(Qt::black, 3));
            // The signing line sits three lines below the name, leaving room for a handwritten
            // signature.
            p.drawLine(x, y + line * 4, x + w, y + line * 4);
            p.setPen(Qt::black);
            x += w + gap;
        }
        y += h;
    }

    // The usable height above the footer strip, not the whole page.
    int pageHeight() const { return bottom; }
    int lineHeight() const { return line; }

private:
    void drawFooter()
    {
        QFont small = body;
        small.setPointSize(8);
        p.setFont(small);
        p.setPen(QColor(0x60, 0x60, 0x60));
        // The footer text and the page number share the page's last line, at left and right,
        // inside the two lines that bottom keeps free.
        p.drawText(QRect(0, page.height() - line, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                   footer);
        p.drawText(QRect(0, page.height() - line, width, line), Qt::AlignRight | Qt::AlignVCenter,
                   ReportPdf::tr("Page %1").arg(pageNumber));
        p.setPen(Qt::black);
        p.setFont(body);
    }

    QPdfWriter &writer;
    QPainter &p;
    QString footer;
    QFont body;
    QRect page;
    int line = 0;
    int bottom = 0;
    int width = 0;
    int y = 0;
    int pageNumber = 1;
};

QString orDash(const QString &text)
{
    // Text that is empty or only whitespace shows as a dash.
    return text.trimmed().isEmpty() ? QStringLiteral("—") : text;
}

QString durationText(int minutes)
{
    // Minutes are padded to two digits: 125 gives "2 h 05 min".
    return ReportPdf::tr("%1 h %2 min")
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// A mask verdict in words, with the colours of the SLA verdicts.
void maskVerdict(PageWriter &out, const QString &label, const Characteristic::Verdict &v)
{
    // With no point to judge, neither pass nor fail is claimed, and the verdict is drawn in
    // default colours.
    if (v.judged == 0) {
        out.verdict(label, ReportPdf::tr("no points to judge"), VerdictColours());
        return;
    }
    if (v.passed()) {
        out.verdict(label, ReportPdf::tr("passed (%1 points)").arg(v.judged),
                    VerdictColours::of(SlaEvaluation::Verdict::Passed));
    } else {
        out.verdict(
            label,
            ReportPdf::tr("not passed (%1 of %2 points outside)").arg(v.violations).arg(v.judged),
            VerdictColours::of(SlaEvaluation::Verdict::NotPassed));
    }
}

} // namespace

bool ReportPdf::write(QIODevice &device, const CommissioningReport &report)
{
    QPdfWriter writer(&device);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 15, 15, 12), QPageLayout::Millimeter);
    // At 300 dpi every size PageWriter and ReportCharts use is in dots of 1/300 inch.
    writer.setResolution(300);
    writer.setTitle(tr("Commissioning report") + QStringLiteral(" — ") + report.job.circuitId);
    writer.setCreator(QStringLiteral("TarvikRC"));

    QPainter p;
    // If the painter cannot start on the writer, nothing is drawn and false is returned.
    if (!p.begin(&writer))
        return false;
    // The local date of creation is built once and shown in both the footer of every page and the
    // signature block.
    const QString made = report.made.toLocalTime().toString(QStringLiteral("dd.MM.yyyy"));
    const QString footer = tr("Commissioning report") + QStringLiteral(" · ")
                           + orDash(report.job.circuitId) + QStringLiteral(" · ") + made;
    // The footer is fixed here because PageWriter stamps it on each page as the page closes.
    PageWriter out(writer, p, footer);
    const QString notMeasured = tr("Not measured.");

    out.title(tr("Commissioning report"), report.job.circuitId.isEmpty()
                                              ? QString()
                                              : tr("Circuit %1").arg(report.job.circuitId));

    out.heading(tr("Job"), 0);
    out.field(tr("Circuit ID"), orDash(report.job.circuitId));
    out.field(tr("Customer"), orDash(report.job.customer));
    out.field(tr("Site A"), orDash(report.job.siteA));
    out.field(tr("Site B"), orDash(report.job.siteB));
    out.field(tr("Operator"), orDash(report.job.operatorName));
    if (!report.job.notes.trimmed().isEmpty())
        out.field(tr("Notes"), report.job.notes);

    out.heading(tr("Tester"), 0);
    out.field(tr("Device"), SlaReport::deviceText(report.testerSerial));
    out.field(tr("Firmware"), orDash(report.firmware));

    out.heading(tr("Configuration"), 0);
    if (report.configuration.isEmpty())
        out.note(tr("No configuration archived."));
    for (const CommissioningReport::Row &row : report.configuration)
        out.field(row.label, row.value);

    out.heading(tr("Measurement period"), 0);
    // Without a start, the SLA check's own measurement-time text is shown as the duration, if
    // there is one.
    if (report.periodStart.isValid()) {
        out.field(tr("Start"), report.periodStart.toString(QStringLiteral("dd.MM.yyyy hh:mm"))
                                   + QStringLiteral(" UTC"));
        out.field(tr("Duration"), durationText(report.periodMinutes));
    } else if (!report.slaMeasTime.isEmpty()) {
        out.field(tr("Duration"), report.slaMeasTime);
    } else {
        out.note(tr("Not known."));
    }

    out.heading(tr("Results page"), 0);
    if (report.hasResults)
        out.preformatted(report.resultsPage);
    else
        out.note(notMeasured);

    // A chart takes a third of the usable page height. It is passed as keepWith, so each heading
    // moves with its chart.
    const int chartHeight = out.pageHeight() / 3;
    out.heading(tr("Event statistics"), report.hasEvents ? chartHeight : 0);
    if (report.hasEvents) {
        out.chart(chartHeight, [&](const QRectF &area) {
            ReportCharts::drawEvents(p, area, report.eventStart, report.minutes);
        });
        const auto totals = ReportAssembly::totals(report.minutes);
        // Thirteen names in counter order. The first ErrorCounterCount go to the error table and
        // the rest to the alarm table.
        const QStringList names{"CODE", "BIT", "CRC", "FASE", "MFSE", "REBE", "LOS",
                                "AIS",  "LOF", "LOM", "RDI",  "RMA",  "LSS"};
        QStringList errorCells{tr("Errors")}, alarmCells{tr("Alarm minutes")};
        // The empty first cell sits over the row labels "Errors" and "Alarm minutes".
        QStringList errorNames{QString()}, alarmNames{QString()};
        for (int i = 0; i < EventRecord::CounterCount; ++i) {
            (i < EventRecord::ErrorCounterCount ? errorNames : alarmNames) << names[i];
            (i < EventRecord::ErrorCounterCount ? errorCells : alarmCells)
                << QString::number(totals[size_t(i)]);
        }
        out.table({errorNames, errorCells});
        out.table({alarmNames, alarmCells});
    } else {
        out.note(notMeasured);
    }

    out.heading(tr("Maximum tolerable jitter (MTJ)"), report.hasMtj ? chartHeight : 0);
    if (report.hasMtj) {
        out.chart(chartHeight,
                  [&](const QRectF &area) { ReportCharts::drawMtj(p, area, report.mtj); });
        maskVerdict(out, tr("Against the G.823 mask"), Characteristic::mtjVerdict(report.mtj));
    } else {
        out.note(notMeasured);
    }

    out.heading(tr("Jitter transfer function (JTF)"), report.hasJtf ? chartHeight : 0);
    if (report.hasJtf) {
        out.chart(chartHeight,
                  [&](const QRectF &area) { ReportCharts::drawJtf(p, area, report.jtf); });
        maskVerdict(out, tr("Against G.736 with jitter reduction"),
                    Characteristic::jtfVerdict(report.jtf, true));
        maskVerdict(out, tr("Against G.736 without jitter reduction"),
                    Characteristic::jtfVerdict(report.jtf, false));
    } else {
        out.note(notMeasured);
    }

    // The heading, the choices and the table stay together when they fit on a page.
    out.heading(tr("Service level (G.821)"),
                report.hasSla ? out.lineHeight() * (5 + int(report.slaRows.size())) : 0);
    if (report.hasSla) {
        if (!report.slaNorm.isEmpty())
            out.field(tr("Norm"), report.slaNorm);
        if (!report.slaCheckType.isEmpty())
            out.field(tr("Check type"), report.slaCheckType);
        if (!report.slaMeasTime.isEmpty())
            out.field(tr("Measurement time"), report.slaMeasTime);
        out.table(QList<QStringList>{report.slaHeaders} + report.slaRows);
        if (!report.slaUnits.isEmpty())
            out.note(report.slaUnits);
        if (!report.slaVerdict.isEmpty())
            out.verdict(tr("SLA verdict"), report.slaVerdict,
                        VerdictColours::of(report.slaVerdictCode));
    } else {
        out.note(notMeasured);
    }

    // Keeps the signature block with its heading; the block needs six lines after the heading's
    // own room.
    out.heading(tr("Signatures"), p.fontMetrics().height() * 8);
    out.signatures({{tr("Operator"), report.job.operatorName},
                    {tr("Customer"), report.job.customer},
                    {tr("Date"), made}});
    // The last page's footer is drawn here, because only newPage stamps footers otherwise.
    out.finish();
    // Returns whether the painter finished the document without error.
    return p.end();
}

bool ReportPdf::writeFile(const QString &path, const CommissioningReport &report, QString *error)
{
    // Rendering into memory first means a drawing failure returns before anything is written to
    // the path.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer, report)) {
        // The message is set only when the caller passed somewhere to put it.
        if (error)
            *error = tr("the pages could not be drawn");
        return false;
    }
    buffer.close();
    return WholeFile::write(path, bytes, error);
}

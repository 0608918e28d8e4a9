// The chart beside the result table: masks, marked violations, the summary and the saved files.
#include "meas/Characteristic.h"
#include "meas/EventRecord.h"
#include "meas/EventStatistics.h"
#include "meas/MeasurementKinds.h"
#include "meas/ui/ChartInteraction.h"
#include "meas/ui/ChartTicks.h"
#include "meas/ui/MeasurementChart.h"
#include "support/ScriptedDialogs.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>

namespace {

// Exercises the chart widget beside the result table. Each measurement kind is fed through the
// same Characteristic parsing and MeasurementKinds lookup the window uses. The tests then inspect
// the QChart's series and axes, the summary text, the legend label and the files saveChart writes.
// Helpers at the top turn reply text into pairs, draw one kind, and collect series of one type;
// marked violations live in scatter series. Interaction is driven both by real wheel, drag and
// click events sent to the chart view's viewport and by direct calls such as panBy and pointText.
// In pairsOf text the leading "hdr" token and the trailing "xx 5" add no point: the MTJ summary
// counts 3.
QList<Characteristic::Pair> pairsOf(const char *text)
{
    return Characteristic::pairs(Characteristic::tokens(QString::fromLatin1(text)));
}

// Each kind drawn as the window draws it, from its row of the table.
void showJitter(MeasurementChart &chart, const QList<Characteristic::JitterValue> &values)
{
    chart.showValues(MeasurementKinds::of(MeasKind::Jitter), values);
}

void showMtj(MeasurementChart &chart, const QList<Characteristic::Pair> &pairs)
{
    chart.showCurve(MeasurementKinds::of(MeasKind::Mtj), pairs);
}

void showJtf(MeasurementChart &chart, const QList<Characteristic::Pair> &pairs)
{
    chart.showCurve(MeasurementKinds::of(MeasKind::Jtf), pairs);
}

// Keeps the chart's series order. Later tests rely on that when they take value(0) as the
// event-statistics line.
template<typename T>
QList<T *> seriesOf(QChart *chart)
{
    QList<T *> found;
    for (QAbstractSeries *s : chart->series()) {
        if (auto *t = qobject_cast<T *>(s))
            found << t;
    }
    return found;
}

// Points are gathered from every scatter series, so the count does not depend on how the marks are
// split between series.
QList<QPointF> markedPoints(QChart *chart)
{
    QList<QPointF> points;
    for (QScatterSeries *s : seriesOf<QScatterSeries>(chart))
        points += s->points();
    return points;
}

// Reads only the first n bytes to compare a file's opening. An unreadable file gives an empty
// array, which fails any non-empty expectation.
QByteArray head(const QString &path, int n)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

} // namespace

// Each slot builds its own chart. Slots that map values to pixels first show the widget and wait
// for it to be exposed, because positions depend on the laid-out plot area.
class TestMeasChart : public QObject
{
    Q_OBJECT

private slots:
    void mtjMarksPointsBelowTheMask();
    void jtfShowsBothMasksAndMarksViolations();
    void eventStatisticsShadeAlarmMinutes();
    void jitterValuesAsLine();
    void garbledFrequencyKeepsAxisFinite_data();
    void garbledFrequencyKeepsAxisFinite();
    void saveChartAsPngOrSvg_data();
    void saveChartAsPngOrSvg();
    void saveChartCancelledOrEmpty();
    void savedChartIsPrintSizedWithTitleLine_data();
    void savedChartIsPrintSizedWithTitleLine();
    void hoverNamesThePoint();
    void wheelZoomsDragMovesAndResetReturns();
    void legendShowsEveryEntryWhole();
    void tickStepsAreRound_data();
    void tickStepsAreRound();
    void zoomedTimeAxisLabelsHalfHoursExactly();
    void wheelZoomsTimeShiftWheelValuesCountsKeepZero();
    void legendEntryHidesAndShowsItsLines();
    void clickedPointPicksItsTableRow();
    void eventCountsOnALogarithmicScale();
};

void TestMeasChart::mtjMarksPointsBelowTheMask()
{
    MeasurementChart chart;
    // 0.1 UI at 10 Hz and 1.0 at 1000 Hz are below the mask; 2.0 at 3600 Hz is above it.
    showMtj(chart, pairsOf("hdr 10 0.1 1000 1.0 3600 2.0 xx 5"));
    QCOMPARE(chart.view(), MeasurementChart::View::Mtj);
    QVERIFY(qobject_cast<QLogValueAxis *>(chart.chart()->axes(Qt::Horizontal).value(0)));
    // Exactly the two points under the mask are marked, in input order.
    QCOMPARE(markedPoints(chart.chart()), (QList<QPointF>{{10, 0.1}, {1000, 1.0}}));
    QCOMPARE(chart.summary(),
             QStringLiteral("MTJ against the G.823 mask: FAIL (2 of 3 points outside)"));

    // A new curve replaces the previous one: its marks and summary do not carry over.
    showMtj(chart, pairsOf("hdr 100 1.6 10000 0.5"));
    QVERIFY(markedPoints(chart.chart()).isEmpty());
    QCOMPARE(chart.summary(), QStringLiteral("MTJ against the G.823 mask: PASS (2 points)"));
}

void TestMeasChart::jtfShowsBothMasksAndMarksViolations()
{
    MeasurementChart chart;
    // 0 dB at 100 Hz exceeds only the mask with jitter reduction; 1 dB at 1000 Hz both.
    showJtf(chart, pairsOf("hdr 10 -20 100 0 1000 1"));
    QVERIFY(qobject_cast<QLogValueAxis *>(chart.chart()->axes(Qt::Horizontal).value(0)));
    QStringList names;
    for (QLineSeries *s : seriesOf<QLineSeries>(chart.chart()))
        names << s->name();
    QVERIFY(names.contains(QStringLiteral("G.736, jitter reduction")));
    QVERIFY(names.contains(QStringLiteral("G.736, no jitter reduction")));
    // Two points are marked, one each for 100 Hz and 1000 Hz. Against the reduction mask both fail
    // (2 of 3); against the other mask only 1000 Hz fails (1 of 3).
    QCOMPARE(markedPoints(chart.chart()).size(), 2);
    QCOMPARE(chart.summary(),
             QStringLiteral("JTF against G.736 with jitter reduction: FAIL (2 of 3 points "
                            "outside); without jitter reduction: FAIL (1 of 3 points outside)"));
}

void TestMeasChart::eventStatisticsShadeAlarmMinutes()
{
    // All ninety minutes are empty except the four set below. Minutes 3 and 4 carry error counters
    // (bit, code) and minutes 10 and 11 carry alarms (los, rdi), which gives the summary's "2 with
    // errors, 2 in alarm".
    QList<EventRecord> minutes(90);
    minutes[3].bit = 12;
    minutes[4].code = 5;
    minutes[10].los = 1;
    minutes[11].rdi = 1;
    MeasurementChart chart;
    // A start of 0 yields the "01.01.70 00:00 UTC" shown in the summary.
    chart.showEventStatistics(0, minutes);
    QCOMPARE(chart.summary(), QStringLiteral("Event statistics from 01.01.70 00:00 UTC, 90 "
                                             "minutes: 2 with errors, 2 in alarm"));
    // A single area series shades the alarm minutes; its upper line is raised only over those
    // minutes.
    const QList<QAreaSeries *> bands = seriesOf<QAreaSeries>(chart.chart());
    QCOMPARE(bands.size(), 1);
    int raised = 0;
    for (const QPointF &p : bands[0]->upperSeries()->points())
        raised += p.y() > 0 ? 1 : 0;
    QCOMPARE(raised, 4); // two alarm minutes, two points each
    QCOMPARE(seriesOf<QLineSeries>(chart.chart()).size(), 6);

    // With no minutes at all the summary has its own wording instead of a zero-minute range.
    chart.showEventStatistics(0, {});
    QCOMPARE(chart.summary(), QStringLiteral("Event statistics: no recorded minutes"));
}

void TestMeasChart::jitterValuesAsLine()
{
    MeasurementChart chart;
    // Only the values before "bad" become points, numbered from 1. The later 0.2 and the "OK" add
    // nothing.
    showJitter(chart, Characteristic::jitterValues(
                          Characteristic::tokens(QStringLiteral("hdr 0.1 0.35 bad 0.2\r\nOK"))));
    const QList<QLineSeries *> lines = seriesOf<QLineSeries>(chart.chart());
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0]->points(), (QList<QPointF>{{1, 0.1}, {2, 0.35}}));
    // The peak is the largest value, printed with three decimals.
    QCOMPARE(chart.summary(), QStringLiteral("Jitter: 2 values, peak 0.350 UI"));
}

void TestMeasChart::garbledFrequencyKeepsAxisFinite_data()
{
    QTest::addColumn<bool>("jtf");
    QTest::addColumn<QString>("text");
    // Numbers a garbled reply can hold: doubling the largest for the margin overflowed the axis.
    QTest::newRow("MTJ huge") << false << "hdr 1e308 0.5 10 1";
    // 1.7e308 alone: doubling it goes past the largest double, so the margin must be found another
    // way.
    QTest::newRow("MTJ huge only") << false << "hdr 1.7e308 0.5";
    // 5e-324 is the smallest positive double. Any margin below it must still stay above zero,
    // which is what the axis check below requires.
    QTest::newRow("MTJ tiny") << false << "hdr 5e-324 1";
    QTest::newRow("JTF huge") << true << "hdr 1e308 0.5 10 -20";
    QTest::newRow("JTF tiny") << true << "hdr 5e-324 0.5";
}

void TestMeasChart::garbledFrequencyKeepsAxisFinite()
{
    QFETCH(bool, jtf);
    QFETCH(QString, text);
    MeasurementChart chart;
    chart.resize(800, 500);
    chart.show();
    const QList<Characteristic::Pair> pairs = pairsOf(qPrintable(text));
    if (jtf)
        showJtf(chart, pairs);
    else
        showMtj(chart, pairs);
    auto *axis = qobject_cast<QLogValueAxis *>(chart.chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(axis);
    QVERIFY(std::isfinite(axis->max()));
    QVERIFY(axis->min() > 0);
    QVERIFY(axis->min() < axis->max());
    // The chart is rendered into an off-screen image of its own size, so drawing happens even
    // without waiting for the window to be exposed.
    QImage image(chart.size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    chart.render(&painter); // drawn without hanging or crashing
}

void TestMeasChart::saveChartAsPngOrSvg_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter"); // 0 PNG, 1 SVG
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    // Without a suffix the chosen filter decides the format. A typed suffix wins over the filter,
    // as the third row shows.
    QTest::newRow("png by filter") << "mtj" << 0 << "mtj.png" << QByteArray("\x89PNG");
    QTest::newRow("svg by filter") << "mtj" << 1 << "mtj.svg" << QByteArray("<?xml");
    QTest::newRow("suffix wins") << "mtj.svg" << 0 << "mtj.svg" << QByteArray("<?xml");
}

void TestMeasChart::saveChartAsPngOrSvg()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    MeasurementChart chart;
    showMtj(chart, pairsOf("hdr 10 0.1 1000 1.6"));
    // The scripted dialogs answer with this path and then this filter, and saveChart uses both.
    dialogs.fileNames.enqueue(dir.filePath(typed));
    dialogs.fileFilters.enqueue(filter == 0 ? QStringLiteral("PNG image (*.png)")
                                            : QStringLiteral("SVG image (*.svg)"));
    chart.saveChart();
    QVERIFY(dialogs.shown.isEmpty());
    // The opening bytes identify the written format, and a size over 1000 bytes shows a real
    // picture was written, not an empty file.
    QCOMPARE(head(dir.filePath(written), start.size()), start);
    QVERIFY(QFile(dir.filePath(written)).size() > 1000);
}

void TestMeasChart::saveChartCancelledOrEmpty()
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    MeasurementChart chart;
    // An empty chart refuses before asking for a file name.
    chart.saveChart();
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nothing to save")});
    QVERIFY(dialogs.fileRequests.isEmpty());

    showJitter(chart, Characteristic::jitterValues({"h", "0.1"}));
    dialogs.clear();
    chart.saveChart(); // the dialog is cancelled
    QCOMPARE(dialogs.fileRequests.size(), 1);
    QVERIFY(dialogs.shown.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());

    // An unwritable path produces only the "Can't save chart" message.
    dialogs.fileNames.enqueue(dir.filePath(QStringLiteral("no/such/dir/c.png")));
    chart.saveChart();
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Can't save chart")});
}

void TestMeasChart::savedChartIsPrintSizedWithTitleLine_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << QByteArray("png");
    QTest::newRow("svg") << QByteArray("svg");
}

void TestMeasChart::savedChartIsPrintSizedWithTitleLine()
{
    QFETCH(QByteArray, format);
    QTemporaryDir dir;
    MeasurementChart chart;
    chart.resize(420, 260); // a small window: the saved picture does not depend on it
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.setTesterSerial(QStringLiteral("1234"));
    showJtf(chart, pairsOf("hdr 10 -20 100 0 1000 1"));
    // Kept so the end of the test can show that the print-sized export left the on-screen chart
    // untouched.
    const QSizeF screenSize = chart.chart()->size();
    const QString path = dir.filePath(QStringLiteral("jtf.") + format);
    const QDateTime before = QDateTime::currentDateTime();
    QVERIFY(chart.saveChartTo(path, format));

    // What was measured, the tester and when, in the picture and in its metadata.
    const QString title = chart.exportTitle(before);
    // exportTitle builds its text from the time passed in, so calling it with the same time as the
    // save gives the title the file should hold.
    QVERIFY(title.startsWith(QStringLiteral("Jitter transfer function, tester No. 1234, ")));
    QVERIFY(title.endsWith(before.toString(QStringLiteral("yyyy-MM-dd hh:mm"))));
    if (format == "png") {
        QImage image(path);
        // The saved image is at least 2400 pixels wide whatever the 420-pixel window, and less
        // than twice as wide as it is tall.
        QVERIFY(image.width() >= 2400);
        QVERIFY(image.height() > image.width() / 2);
        // Only the first 40 characters are compared, "Jitter transfer function, tester No. 1234"
        // without the date. A minute changing during the save therefore does not matter.
        QVERIFY(image.text(QStringLiteral("Title")).startsWith(title.left(40)));
        // The title line is drawn: dark pixels in the band above the plot.
        int dark = 0;
        // This band (y 40 to 110, x 40 to 1200) is where the title line sits. Over 500 dark pixels
        // there means text was drawn, not just background.
        for (int y = 40; y < 110; ++y)
            for (int x = 40; x < 1200; ++x)
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        QVERIFY2(dark > 500, qPrintable(QString::number(dark)));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.contains("<title>" + title.left(40).toUtf8()));
        // Vectors: the curves are paths, not an embedded picture.
        QVERIFY(svg.contains("<path") || svg.contains("<polyline"));
        QVERIFY(!svg.contains("<image"));
    }
    // The chart on screen is as it was.
    QCOMPARE(chart.chart()->size(), screenSize);

    // An empty serial drops the whole tester part from the title.
    chart.setTesterSerial(QString());
    QVERIFY(!chart.exportTitle(before).contains(QStringLiteral("tester")));
}

void TestMeasChart::hoverNamesThePoint()
{
    MeasurementChart chart;
    chart.resize(800, 500);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    showMtj(chart, pairsOf("hdr 100 1.6 1000 0.5 10000 2.5"));
    // The short wait lets the chart lay out its plot area for the new series, so mapToPosition
    // agrees with what pointText sees.
    QTest::qWait(50);
    QLineSeries *measured = nullptr;
    for (QLineSeries *s : seriesOf<QLineSeries>(chart.chart()))
        if (s->name() == QStringLiteral("Tolerable jitter"))
            measured = s;
    QVERIFY(measured);
    // This is the pixel of (1000, 0.5) on the measured curve. pointText is asked 3 px to the right
    // and 2 px up, so it has to accept a nearby point, not only an exact hit.
    const QPointF at = chart.chart()->mapToPosition(QPointF(1000, 0.5), measured);
    const QString text = chart.pointText(at + QPointF(3, -2));
    QVERIFY2(text.contains(QStringLiteral("Frequency, Hz: 1000")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral(": 0.5")), qPrintable(text));
    // No point lies near the top-left corner of the plot area, so the text there is empty.
    QVERIFY(chart.pointText(chart.chart()->plotArea().topLeft() + QPointF(1, 1)).isEmpty());

    // Event statistics: the minute under the pointer with its counters.
    EventRecord busy;
    busy.bit = 7;
    busy.los = 60;
    chart.showEventStatistics(0, {EventRecord{}, busy, EventRecord{}});
    QTest::qWait(50);
    QLineSeries *line = seriesOf<QLineSeries>(chart.chart()).value(0);
    // The x axis is in hours, so minute 1 runs from 1/60 to 2/60. Its middle, 1.5/60, names 00:01
    // and minute 1's counters.
    const QPointF minute1 = chart.chart()->mapToPosition(QPointF(1.5 / 60, 0), line);
    const QString minuteText = chart.pointText(minute1);
    QVERIFY2(minuteText.contains(QStringLiteral("01.01.70 00:01")), qPrintable(minuteText));
    QVERIFY(minuteText.contains(QStringLiteral("BIT: 7")));
    QVERIFY(minuteText.contains(QStringLiteral("LOS: 60")));
}

void TestMeasChart::wheelZoomsDragMovesAndResetReturns()
{
    MeasurementChart chart;
    chart.resize(800, 500);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    showJitter(chart, Characteristic::jitterValues({"h", "0.1", "0.2", "0.3", "0.2", "0.1"}));
    QTest::qWait(50);
    auto *x = qobject_cast<QValueAxis *>(chart.chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(x);
    const double min = x->min();
    const double max = x->max();
    auto *button = chart.findChild<QPushButton *>(QStringLiteral("wholeChartButton"));
    // Before any zoom the whole chart is shown, so the reset button starts disabled.
    QVERIFY(button && !button->isEnabled());

    QWidget *viewport = chart.chartView()->viewport();
    const QPoint centre = chart.chartView()->mapFromScene(
        chart.chart()->mapToScene(chart.chart()->plotArea().center()));
    // A delta of 240 is two standard 120-unit wheel notches, in the direction that zooms in.
    QWheelEvent wheel(centre, viewport->mapToGlobal(centre), {}, QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    // Two notches must shrink the span below 70% of the original, centred on the pointer at the
    // plot centre.
    QVERIFY(x->max() - x->min() < (max - min) * 0.7);
    QVERIFY(x->min() > min && x->max() < max); // about the pointer, inside the old range
    QVERIFY(button->isEnabled());

    const double zoomedMin = x->min();
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre);
    QTest::mouseMove(viewport, centre + QPoint(60, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre + QPoint(60, 0));
    QVERIFY(x->min() < zoomedMin); // dragged right: earlier values come into view

    // The reset button brings back exactly the original range and disables itself again.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(x->min(), min);
    QCOMPARE(x->max(), max);
    QVERIFY(!button->isEnabled());

    QApplication::sendEvent(viewport, &wheel);
    // After zooming in again, a double click also returns to the whole chart.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
    QCOMPARE(x->min(), min);
    QCOMPARE(x->max(), max);

    // The wheel never goes wider than the whole chart.
    QWheelEvent out(centre, viewport->mapToGlobal(centre), {}, QPoint(0, -480), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &out);
    QCOMPARE(x->min(), min);
    QCOMPARE(x->max(), max);

    // Logarithmic axes moved or zoomed without end stay drawable.
    showMtj(chart, pairsOf("hdr 100 1.6 1000 0.5 10000 2.5"));
    QTest::qWait(50);
    auto *frequency = qobject_cast<QLogValueAxis *>(chart.chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(frequency);
    // Three hundred pans of 20000 px in both directions: the frequency axis must stay finite and
    // above zero after every step, not only at the end.
    for (int i = 0; i < 300; ++i) {
        chart.interaction()->panBy(QPoint(-20000, 20000));
        QVERIFY(std::isfinite(frequency->max()) && frequency->min() > 0);
    }
    // Three hundred double-notch turns zoom in far past any useful range, yet min must stay below
    // max.
    for (int i = 0; i < 300; ++i)
        QApplication::sendEvent(viewport, &wheel);
    QVERIFY(std::isfinite(frequency->max()) && frequency->min() < frequency->max());
}

void TestMeasChart::legendShowsEveryEntryWhole()
{
    // At the width the chart gets in the default window, the legend wraps instead of cutting.
    MeasurementChart chart;
    chart.resize(520, 300);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    showJtf(chart, pairsOf("hdr 10 -20 100 0 1000 1"));
    auto *legend = chart.findChild<QLabel *>(QStringLiteral("chartLegendLabel"));
    QVERIFY(legend && legend->isVisible());
    for (const char *name :
         {"G.736, jitter reduction", "G.736, no jitter reduction", "Transfer Function",
          "Above the jitter reduction mask", "Above both masks"})
        QVERIFY2(legend->text().contains(QString::fromLatin1(name)), name);
    // QTRY_VERIFY retries while the label's layout settles. The label must be at least as tall as
    // its text needs at its width, meaning no line is cut off.
    QTRY_VERIFY(legend->height() >= legend->heightForWidth(legend->width()));
    // The chart's own legend stays hidden; the label carries the entries instead.
    QVERIFY(!chart.chart()->legend()->isVisible());
}

void TestMeasChart::tickStepsAreRound_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<int>("most");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    // 24 hours in at most 12 ticks needs a step of 2, which is already round. The other rows round
    // up, for example 3 hours over 12 ticks needs 0.25 and gets 0.5.
    QTest::newRow("a day in hours") << 24.0 << 12 << false << 2.0 << 0;
    QTest::newRow("an hour zoomed") << 1.0 << 12 << false << 0.1 << 1;
    QTest::newRow("three hours") << 3.0 << 12 << false << 0.5 << 1;
    QTest::newRow("minutes of an hour") << 0.1 << 12 << false << 0.01 << 2;
    // 1000 over at most 8 ticks needs at least 125 per step, and the next round step is 200.
    QTest::newRow("a thousand errors") << 1000.0 << 8 << true << 200.0 << 0;
    // 3 over 8 ticks would need only 0.375, but a whole-count step is at least 1.
    QTest::newRow("counts never step below one") << 3.0 << 8 << true << 1.0 << 0;
    QTest::newRow("gain in dB") << 25.0 << 8 << false << 5.0 << 0;
    QTest::newRow("exactly on a step") << 8.0 << 8 << false << 1.0 << 0;
}

void TestMeasChart::tickStepsAreRound()
{
    QFETCH(double, span);
    QFETCH(int, most);
    QFETCH(bool, whole);
    QFETCH(double, step);
    QFETCH(int, decimals);
    const double found = ChartTicks::niceStep(span, most, whole);
    // The tolerance is relative because steps such as 0.1 and 0.01 are not exact in binary.
    // decimalsFor then gives just enough decimals to print the step, for example 0.01 gives 2.
    QVERIFY2(std::abs(found - step) < step * 1e-9, qPrintable(QString::number(found)));
    QCOMPARE(ChartTicks::decimalsFor(found), decimals);
}

void TestMeasChart::zoomedTimeAxisLabelsHalfHoursExactly()
{
    MeasurementChart chart;
    // A full day of 1440 empty minutes, on an x axis measured in hours.
    chart.showEventStatistics(0, QList<EventRecord>(1440));
    auto *x = qobject_cast<QValueAxis *>(chart.chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(x);
    // Formats a value with the axis's own printf-style label format, so the test compares the
    // exact label text.
    const auto label = [x](double value) {
        return QString::asprintf(x->labelFormat().toLatin1().constData(), value);
    };
    QCOMPARE(label(6), QStringLiteral("6"));
    // A three-hour range switches to dynamic ticks every 0.5 hours with one decimal. Narrowing to
    // 0.1 hours needs two decimals, so 7.51 reads as "7.51".
    x->setRange(6.5, 9.5); // as the wheel leaves it
    QCOMPARE(x->tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(x->tickInterval(), 0.5);
    QCOMPARE(label(7.5), QStringLiteral("7.5"));
    x->setRange(7.45, 7.55);
    QCOMPARE(label(7.51), QStringLiteral("7.51"));
}

void TestMeasChart::wheelZoomsTimeShiftWheelValuesCountsKeepZero()
{
    MeasurementChart chart;
    chart.resize(800, 500);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Two hours of minutes with one error count, so the count axis has a positive maximum to zoom.
    QList<EventRecord> minutes(120);
    minutes[30].bit = 40;
    chart.showEventStatistics(0, minutes);
    QTest::qWait(50);
    auto *x = qobject_cast<QValueAxis *>(chart.chart()->axes(Qt::Horizontal).value(0));
    auto *y = qobject_cast<QValueAxis *>(chart.chart()->axes(Qt::Vertical).value(0));
    QVERIFY(x && y);
    const double yMax = y->max();
    const double xSpan = x->max() - x->min();
    QWidget *viewport = chart.chartView()->viewport();
    const QPoint centre = chart.chartView()->mapFromScene(
        chart.chart()->mapToScene(chart.chart()->plotArea().center()));
    // turn sends two wheel notches at the plot centre with the given modifiers.
    const auto turn = [&](Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(centre, viewport->mapToGlobal(centre), {}, QPoint(0, 240), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    };

    // Exactly, not nearly: a count axis starting at 1e-12 no longer labels its zero line.
    turn(Qt::NoModifier); // the time axis only
    QVERIFY(x->max() - x->min() < xSpan * 0.7);
    QVERIFY(y->min() == 0.0);
    QVERIFY(y->max() == yMax);

    const double zoomedMin = x->min();
    const double zoomedMax = x->max();
    turn(Qt::ShiftModifier); // the counts only, from their zero line
    QVERIFY(x->min() == zoomedMin && x->max() == zoomedMax);
    QVERIFY(y->min() == 0.0);
    QVERIFY(y->max() < yMax * 0.7);

    // A drag moves the time, never the zero line.
    const double countsMax = y->max();
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre);
    // The drag also moves 60 px up, which must leave the count axis where it is.
    QTest::mouseMove(viewport, centre + QPoint(40, -60));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre + QPoint(40, -60));
    QVERIFY(x->min() < zoomedMin);
    QVERIFY(y->min() == 0.0 && y->max() == countsMax);
}

void TestMeasChart::legendEntryHidesAndShowsItsLines()
{
    MeasurementChart chart;
    showJtf(chart, pairsOf("hdr 10 -20 100 0 1000 1"));
    auto *legend = chart.findChild<QLabel *>(QStringLiteral("chartLegendLabel"));
    QVERIFY(legend);
    QLineSeries *loose = nullptr;
    for (QLineSeries *s : seriesOf<QLineSeries>(chart.chart()))
        if (s->name() == QStringLiteral("G.736, no jitter reduction"))
            loose = s;
    QVERIFY(loose && loose->isVisible());
    // Each legend entry is a link whose href is its index. Here entry 1 is the mask without jitter
    // reduction.
    QVERIFY(legend->text().contains(QStringLiteral("href=\"1\"")));
    emit legend->linkActivated(QStringLiteral("1")); // as a click on the entry does
    QVERIFY(!loose->isVisible());
    QVERIFY(!chart.isLegendEntryShown(1));
    // A hidden entry stays in the legend, struck through, so it can be clicked again.
    QVERIFY(legend->text().contains(QStringLiteral("<s>G.736, no jitter reduction</s>")));
    QVERIFY(chart.isLegendEntryShown(2)); // the others stay
    emit legend->linkActivated(QStringLiteral("1"));
    QVERIFY(loose->isVisible());
    emit legend->linkActivated(QStringLiteral("99")); // nothing there: nothing happens
}

void TestMeasChart::clickedPointPicksItsTableRow()
{
    MeasurementChart chart;
    chart.resize(800, 500);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QSignalSpy picked(&chart, &MeasurementChart::rowPicked);
    QWidget *viewport = chart.chartView()->viewport();
    // Maps a data value on a series to scene and then view coordinates, so the click hits exactly
    // where the point is drawn.
    const auto click = [&](const QPointF &value, QAbstractSeries *series) {
        const QPoint at = chart.chartView()->mapFromScene(
            chart.chart()->mapToScene(chart.chart()->mapToPosition(value, series)));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    };

    // The second pair of three is the second row; a point of a mask stands for none.
    showMtj(chart, pairsOf("hdr 100 1.6 1000 0.5 10000 2.5"));
    QTest::qWait(50);
    QLineSeries *measured = nullptr;
    QLineSeries *mask = nullptr;
    for (QLineSeries *s : seriesOf<QLineSeries>(chart.chart()))
        (s->name() == QStringLiteral("Tolerable jitter") ? measured : mask) = s;
    QVERIFY(measured && mask);
    click(QPointF(1000, 0.5), measured);
    QCOMPARE(picked.size(), 1);
    // rowPicked carries a zero-based row: the second pair, (1000, 0.5), is row 1.
    QCOMPARE(picked[0][0].toInt(), 1);
    // A point taken from the middle of the mask curve emits nothing.
    click(mask->points().at(mask->count() / 2), mask);
    QCOMPARE(picked.size(), 1);

    // Event statistics: the minute under the pointer.
    chart.showEventStatistics(0, QList<EventRecord>(120));
    QTest::qWait(50);
    QLineSeries *line = seriesOf<QLineSeries>(chart.chart()).value(0);
    // x = 75.5/60 hours is the middle of minute 75, which is the row picked.
    click(QPointF(75.5 / 60, 0.5), line);
    QCOMPARE(picked.size(), 2);
    QCOMPARE(picked[1][0].toInt(), 75);
}

void TestMeasChart::eventCountsOnALogarithmicScale()
{
    MeasurementChart chart;
    auto *box = chart.findChild<QCheckBox *>(QStringLiteral("logarithmicCountsCheckBox"));
    QVERIFY(box);
    chart.show();
    QList<EventRecord> minutes(60);
    // One minute has 1000 bit errors and one is in alarm. The other minutes are zero, which a
    // logarithmic axis cannot place as such.
    minutes[5].bit = 1000;
    minutes[6].rdi = 1;
    chart.showEventStatistics(0, minutes);
    QVERIFY(box->isVisible());
    box->setChecked(true);
    QVERIFY(chart.logarithmicCounts());
    auto *y = qobject_cast<QLogValueAxis *>(chart.chart()->axes(Qt::Vertical).value(0));
    QVERIFY(y);
    QVERIFY(y->min() > 0 && y->min() < 1); // minutes without errors just below one error
    QVERIFY(y->max() >= 1000);
    // Every point, zeros included, is on or above the axis minimum, so zero minutes are drawn
    // below one error rather than left out.
    for (QLineSeries *s : seriesOf<QLineSeries>(chart.chart())) {
        for (const QPointF &p : s->points())
            QVERIFY(p.y() >= y->min());
    }
    bool kept = false; // the errors themselves are drawn as counted
    for (QLineSeries *s : seriesOf<QLineSeries>(chart.chart()))
        kept = kept || s->points().at(5).y() == 1000.0;
    QVERIFY(kept);
    // Unchecking the box returns the counts to a linear axis.
    box->setChecked(false);
    QVERIFY(qobject_cast<QValueAxis *>(chart.chart()->axes(Qt::Vertical).value(0)));
    // The switch belongs to the counts: other views have no use for it.
    showJitter(chart, Characteristic::jitterValues({"h", "0.1", "0.2"}));
    QVERIFY(!box->isVisible());
}

QTEST_MAIN(TestMeasChart)
#include "tst_measchart.moc"

#pragma once

#include "common/Outcome.h"
#include "common/TesterMeasurements.h"
#include "meas/Characteristic.h"
#include "meas/EventStatistics.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class JobContext;

// The result tables the program downloads, one row each: what is sent, what the user picks, how
// the reply becomes table lines, the summary and the chart. The window's result page, its menu,
// tarvikctl's commands and the archive all read this list; a new kind is a new row here.
enum class MeasKind { EventStatistics, Jitter, Mtj, Jtf };

// What one download of a result table brought.
struct MeasData
{
    QString text;                     // a characteristic: the accumulated reply
    EventStatistics::Download events; // the event statistics
    QByteArray reply;                 // the event statistics as received
};

// A mask drawn over a frequency curve, and the marks of the points that violate it.
struct ChartMask
{
    enum class Tone { Strict, Loose }; // red or orange
    enum class Stroke { Dashed, Dotted };
    enum class Marker { Square, Circle };

    const char *name; // legend text, context "MeasurementChart"
    double (*limit)(double frequency);
    QList<double> corners; // where the mask bends: drawn sharp on both sides
    bool (*violates)(const Characteristic::Pair &pair);
    Tone tone;
    Stroke stroke;
    const char *marksName; // the violating points; a point is marked by the last mask it violates
    Tone marksTone;
    Marker marker;
};

// How the chart draws a kind: its own view for the event minutes, the values against their
// number, or a curve over a logarithmic frequency axis with its masks.
struct ChartDescription
{
    enum class Shape { EventMinutes, Values, FrequencyCurve };
    Shape shape = Shape::Values;
    const char *title = nullptr;  // what was measured, on saved charts; context "MeasurementChart"
    const char *xTitle = nullptr; // Values only; a frequency curve's axis is "Frequency, Hz"
    const char *yTitle = nullptr;
    const char *curveName = nullptr; // legend of the measured line
    bool logValues = false; // the value axis is logarithmic: values at or below 0 are not drawn
    double valueBottom = 0; // the value axis reaches at least from here
    double valueTop = 0;    // to here (frequency curves)
    QList<ChartMask> masks = {};
    // MeasurementChart::addComparison draws a second event statistics or frequency curve over
    // the shown one; values against their number are not compared.
    bool comparable() const { return shape != Shape::Values; }
    // The summary line above the chart, translated; the one of the chart's shape is set.
    QString (*eventsSummary)(quint32 startTime, const QList<EventRecord> &minutes) = nullptr;
    QString (*valuesSummary)(const QList<Characteristic::JitterValue> &values) = nullptr;
    QString (*pairsSummary)(const QList<Characteristic::Pair> &pairs) = nullptr;
};

struct MeasurementKind
{
    MeasKind id;
    const TesterMeasurements::Wire *wire;
    const char *name;           // tarvikctl's command and the archive's key
    const char *label;          // the result type box, context "MainForm"
    const char *archiveLabel;   // the archive window's kind, context "ArchiveForm"
    const char *action;         // the main window's menu action (object name)
    const char *icon;           // its tool-bar picture, ":/images/act_<icon>.png"
    const char *loading;        // the job's progress label, context "MainformImpl"
    const char *loaded;         // the popup once shown, context "Meas"
    const char *ctlSummary;     // tarvikctl's command list, context "TarvikCtl"
    const char *ctlDescription; // tarvikctl COMMAND --help, context "TarvikCtl"
    // The table in the lists of what an imported file can be (the import's refusal, its menu
    // entry and tarvikctl's help), context "Archive".
    const char *importName;
    // What the archive window asks the user to pick to compare two of them, context
    // "ArchiveForm"; only for a chart that compares.
    const char *compareChoice = nullptr;
    QStringList (*headers)();
    QStringList (*rows)(const MeasData &data);
    ChartDescription chart;

    QString labelText() const;
    QString archiveLabelText() const;
    QString loadingText() const;
    QString loadedText() const;
    QString importNameText() const;
    QString compareChoiceText() const;
    QByteArray command() const { return QByteArray(wire->command); }
    bool isCharacteristic() const;
    // The download on the session's thread: the characteristic's reply, or the event block.
    Outcome download(JobContext &context, MeasData &data) const;
    // The same from a reply kept as received (the archive); false when it cannot be read.
    bool readReply(const QByteArray &reply, MeasData &data) const;
};

namespace MeasurementKinds {

// In the order of the result type box.
const QList<MeasurementKind> &all();
const MeasurementKind &of(MeasKind id);
int indexOf(MeasKind id); // its place in all()
const MeasurementKind *byName(const QString &name);
// Names joined as alternatives: "a, b or c".
QString either(const QStringList &names);
// Every table by its importName, as alternatives: "event statistics, jitter, MTJ or JTF".
QString tableNames();

} // namespace MeasurementKinds

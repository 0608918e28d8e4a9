#pragma once

#include "meas/Characteristic.h"
#include "meas/EventRecord.h"

#include <QCoreApplication>
#include <QList>
#include <QRectF>

class QPainter;

// The report's charts, drawn straight onto a page: print-sized lines and labels in the painter's
// font, no widgets.
class ReportCharts
{
    Q_DECLARE_TR_FUNCTIONS(ReportCharts)

public:
    // Errors per minute (all error counters of a minute together) over the recorded minutes,
    // the minutes in alarm shaded; the time axis in UTC from the start.
    static void drawEvents(QPainter &p, const QRectF &area, quint32 startTime,
                           const QList<EventRecord> &minutes);
    // MTJ against the G.823 mask (logarithmic values) or JTF against both G.736 masks (dB);
    // points that break a mask are drawn red.
    static void drawMtj(QPainter &p, const QRectF &area, const QList<Characteristic::Pair> &pairs);
    static void drawJtf(QPainter &p, const QRectF &area, const QList<Characteristic::Pair> &pairs);
};

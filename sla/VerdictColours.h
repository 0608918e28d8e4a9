/*
 * Maps a verdict, or a cell text through SlaEvaluation::verdictOf, to a pair of fill and text
 * colours, with a transparent fill and black text when there is no verdict.
 */
#pragma once

#include "sla/SlaEvaluation.h"

#include <QColor>

// The colours of a verdict on the page and in the PDF report: green, amber, red.
struct VerdictColours
{
    QColor fill = Qt::transparent;
    QColor text = Qt::black;

    static VerdictColours of(const QString &cell) { return of(SlaEvaluation::verdictOf(cell)); }
    static VerdictColours of(SlaEvaluation::Verdict verdict)
    {
        switch (verdict) {
        case SlaEvaluation::Verdict::Passed:
            return {QColor(0xc8, 0xe6, 0xc9), QColor(0x1b, 0x5e, 0x20)};
        case SlaEvaluation::Verdict::Conditional:
            return {QColor(0xff, 0xe0, 0xb2), QColor(0x8a, 0x4b, 0x00)};
        case SlaEvaluation::Verdict::NotPassed:
            return {QColor(0xff, 0xcd, 0xd2), QColor(0xb7, 0x1c, 0x1c)};
        case SlaEvaluation::Verdict::None:
            break;
        }
        // Verdict::None ends here with the default transparent fill.
        return {};
    }
    // Relies on only the three verdict cases giving a fill that is not transparent.
    bool isVerdict() const { return fill != Qt::transparent; }
};

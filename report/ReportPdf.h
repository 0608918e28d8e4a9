#pragma once

#include "report/CommissioningReport.h"

#include <QCoreApplication>

class QIODevice;

// The commissioning report as A4 pages for the customer: the job, the tester, the configuration
// in brief, the measurement period, the results page, the event chart with its totals, the MTJ
// and JTF charts against their masks, the SLA table with its verdict and a block to sign. A part
// whose entry is absent says it was not measured. Needs a QGuiApplication (fonts); no display.
class ReportPdf
{
    Q_DECLARE_TR_FUNCTIONS(ReportPdf)

public:
    static bool write(QIODevice &device, const CommissioningReport &report);
    // Draws the pages and writes them as one whole file; false (an old file untouched, the
    // reason in error) on failure.
    static bool writeFile(const QString &path, const CommissioningReport &report,
                          QString *error = nullptr);
};

#pragma once

#include "sla/SlaReport.h"

class QIODevice;

// The report as one A4 page for the customer: title, date, tester, norm and choices, the network
// structure and the results with their verdicts in green, amber or red. A structure too long for
// the page is cut with a note saying how many parts are not shown.
namespace SlaPdfReport {

bool write(QIODevice &device, const SlaReportData &data);
// Renders the page and writes it as one whole file; false (old file untouched, the reason in
// error) on failure. Needs a QGuiApplication (fonts); no display.
bool writeFile(const QString &path, const SlaReportData &data, QString *error = nullptr);

} // namespace SlaPdfReport

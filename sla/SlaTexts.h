#pragma once

#include <QStringList>

// The SLA page's choice texts and part headers, in the user's language (context "SLAWidget").
// The page shows them; the structure file, the report and the command-line tool write and read
// them, so they are kept in one place.
namespace SlaTexts {

QStringList norms();          // "Operativ", "Permanent": by Sla::Norm
QStringList networkTypes();   // "PIN", "PBN"
QStringList checkTypes();     // "Bringing into servise", "After repair", "Low quality"
QStringList measTimes();      // "15min", "1hrs", "2hrs", "24hrs"
QStringList partHeaders();    // the five column labels of the parts table
QStringList partHeaderTips(); // what each of those columns means, for its tooltip
QStringList labels();         // "Norm", "Part number", "Check type", "Measurmets time"

} // namespace SlaTexts

/*
 * Builds the default results page as fixed CR LF text. Titled sections hold aligned "tag: value"
 * lines, and blank lines separate them.
 */
#include "sim/SimResults.h"

#include <QByteArrayList>

namespace SimResults {

namespace {

// Pads the tag to 16 characters so the colons line up. leftJustified does not truncate here, so a
// longer tag pushes its colon to the right.
QByteArray line(const char *tag, const char *value)
{
    return QByteArray(tag).leftJustified(16, ' ') + ": " + value + "\r\n";
}

} // namespace

// The numbers are constant text and are not computed from the event block. Only the order of the
// sections matters to a reader of the page: the near-end block with its "%" lines comes before the
// far-end block.
QByteArray defaultText()
{
    QByteArray t;
    t += "TARVIK-E1 MEASUREMENT RESULTS\r\n";
    t += "\r\n";
    t += line("Start", "05.12.25 00:00:00");
    t += line("Duration", "24:00:00");
    t += line("Mode", "Term PCM30 CRC-4 HDB3");
    t += line("Pattern", "2e15");
    t += "\r\n";
    t += line("Code errors", "118432");
    t += line("Bit errors", "26951");
    t += line("BER", "1.5e-07");
    t += line("CRC errors", "4473");
    t += line("FAS errors", "402");
    t += line("MFAS errors", "23");
    t += line("REBE", "4150");
    t += line("Slips", "0");
    t += "\r\n";
    t += "Alarm seconds\r\n";
    t += line("LOS", "155");
    t += line("AIS", "45");
    t += line("LOF", "159");
    t += line("LOM", "164");
    t += line("RDI", "30");
    t += line("RMA", "30");
    t += line("LSS", "220");
    t += "\r\n";
    t += "G.821 Near end\r\n";
    t += line("ES", "176");
    t += line("%ES", "0.204");
    t += line("SES", "151");
    t += line("%SES", "0.175");
    t += line("BBE", "2093");
    t += line("%BBE", "0.0243");
    t += line("UAS", "125");
    t += line("%UAS", "0.145");
    t += "\r\n";
    t += "G.821 Far end\r\n";
    t += line("ES", "31");
    t += line("%ES", "0.036");
    t += line("SES", "2");
    t += line("%SES", "0.002");
    t += line("BBE", "838");
    t += line("%BBE", "0.0097");
    t += line("UAS", "0");
    t += line("%UAS", "0.000");
    return t;
}

} // namespace SimResults

#pragma once

#include <QByteArray>
#include <QString>

// The results text of "atm0": the tester frames it with 10 leading and 5 trailing characters.
namespace ResultsText {

inline constexpr int LeadingFraming = 10;
inline constexpr int TrailingFraming = 5;

// The text between the framing; empty for a reply of 15 characters or fewer. Bytes are taken
// one to one as characters.
QString payload(const QByteArray &reply);

// The payload as the measurement page shows it and its "Save" writes it: every line end (CR LF,
// a lone CR or LF, the Unicode separators) one line feed, a no-break space a plain one.
QString pageText(const QString &payload);

} // namespace ResultsText

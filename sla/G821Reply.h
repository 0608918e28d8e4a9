#pragma once

#include "sla/SlaTypes.h"

#include <QByteArray>

#include <optional>

// Reads the near-end ES, SES and BBE figures from the tester's results page: the section from
// "G.821" up to the first "Far end" after it holds lines "<tag> ... : <number>\n" for the tags
// "%ES", "%SES" and "%BBE". Empty when a marker, a tag, its colon or its line end is missing.
namespace G821Reply {

std::optional<Sla::Figures> parse(const QByteArray &reply);

// The number at the start of text after leading blanks; anything after it is ignored and a text
// without a number gives 0.
double leadingNumber(QByteArrayView text);

} // namespace G821Reply

#pragma once

#include <QByteArray>

// The tester's results page ("atm0"): free text with a G.821 near-end section ("%ES", "%SES",
// "%BBE" lines) closed by the far-end section. Lines end in CR LF.
namespace SimResults {

QByteArray defaultText();

} // namespace SimResults

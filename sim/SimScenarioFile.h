#pragma once

#include "sim/TesterSimulator.h"

#include <QString>

// Reads a scenario from a JSON file into *scenario (only the keys present change anything):
//
// { "serialNumber": "012345", "firmware": "0.3.82",
//   "leds": ["5555", "8000"], "ledStepMs": 2000,       words as hexadecimal text or numbers
//   "configRecord": "<150 hexadecimal digits>",
//   "results": "text of the results page",
//   "statistics": { "start": "2025-12-05T00:00:00Z" or seconds, "minutes": 1440,
//                   "events": [ { "minute": 10, "length": 2, "BIT": 5, "LOS": 60 } ] },
//   "jitter": [0.05, 0.06], "mtj": [[20, 12.5], [100, 8]], "jtf": [[20, -3.1]],
//   "replies": { "atm3\n": "verbatim reply" },
//   "faults": { "silentAfter": 5, "noOk": true, "lowercaseOk": true, "noSerial": true,
//               "garbage": 3, "truncate": 2, "frameOverrun": true, "hangupAfter": 7,
//               "hangupInReply": 120, "freezeInReply": 120, "splitOkMs": 150,
//               "junk": "xx OK\r\nERROR\r\n" } }
//
// False with *error set when the file cannot be read or a value has the wrong form.
bool loadScenarioFile(const QString &path, SimScenario *scenario, QString *error);
bool parseScenario(const QByteArray &json, SimScenario *scenario, QString *error);

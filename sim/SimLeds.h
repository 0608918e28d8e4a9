#pragma once

#include <QList>

#include <array>

// The tester's eight alarm LEDs as one 16-bit word: two bits per LED, LOS in bits 15-14 down to
// LSS in bits 1-0; codes 0 grey, 1 green, 2 red (alarm), 3 yellow.
namespace SimLeds {

enum Led { Los, Ais, Lof, Lom, Rdi, Ser, Rma, Lss };
enum Code { Grey = 0, Green = 1, Red = 2, Yellow = 3 };

quint16 word(const std::array<int, 8> &codes); // codes by LED index (Los first)

// A believable sequence: a healthy line, an error burst, a loss of signal with its follow-on
// alarms, recovery, a remote alarm.
QList<quint16> defaultScript();

} // namespace SimLeds

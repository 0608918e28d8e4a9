#pragma once

// The measurements the tester keeps, as they cross the line: the command that asks for one, the
// shape of its reply, and the name a simulator scenario gives its values. The program's readers
// and the simulator both start from here, so a command is written once.
namespace TesterMeasurements {

enum class Reply {
    Page,       // the results page: text lines between framing
    EventBlock, // start time and 1440 records of 29 bytes, as hexadecimal digits
    Values,     // numbers separated by single spaces
    Pairs,      // frequency and value pairs separated by single spaces
};

struct Wire
{
    const char *command; // lower-case, one line feed at the end
    Reply reply;
    const char *scenarioKey;
    const char *title; // a characteristic's first token, before its numbers
};

inline constexpr Wire Results{"atm0\n", Reply::Page, "results", nullptr};
inline constexpr Wire EventStatistics{"atm2\n", Reply::EventBlock, "statistics", nullptr};
inline constexpr Wire Jitter{"atm3\n", Reply::Values, "jitter", "JITTER"};
inline constexpr Wire MaxTolerableJitter{"atm4\n", Reply::Pairs, "mtj", "MTJ"};
inline constexpr Wire JitterTransfer{"atm5\n", Reply::Pairs, "jtf", "JTF"};

// The characteristics: sent as numbers in one text reply, each kept as one scenario list.
inline constexpr const Wire *characteristics[] = {&Jitter, &MaxTolerableJitter, &JitterTransfer};

} // namespace TesterMeasurements

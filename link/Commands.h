#pragma once

#include <QByteArray>

// What the program sends to the tester. Every command is lower-case, ends with one line feed and
// goes out in one write.
namespace Command {
inline constexpr char ETX = 0x03;
inline const QByteArray Identify = QByteArrayLiteral("ati\n");
inline const QByteArray Presence = QByteArrayLiteral("at\n");
inline const QByteArray KeyEntry = QByteArrayLiteral("atc7\n");
inline const QByteArray LedState = QByteArrayLiteral("atm1\n");
inline const QByteArray ScreenFrame = QByteArrayLiteral("at-\n");
inline const QByteArray Results = QByteArrayLiteral("atm0\n");
inline const QByteArray EventStatistics = QByteArrayLiteral("atm2\n");
inline const QByteArray Jitter = QByteArrayLiteral("atm3\n");
inline const QByteArray MaxTolerableJitter = QByteArrayLiteral("atm4\n");
inline const QByteArray JitterTransfer = QByteArrayLiteral("atm5\n");
inline const QByteArray ReadConfig = QByteArrayLiteral("atm9\n");
inline const QByteArray WriteConfig = QByteArrayLiteral("atn\n");
} // namespace Command

#pragma once

#include "common/TesterMeasurements.h"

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
inline const QByteArray Results(TesterMeasurements::Results.command);
inline const QByteArray EventStatistics(TesterMeasurements::EventStatistics.command);
inline const QByteArray Jitter(TesterMeasurements::Jitter.command);
inline const QByteArray MaxTolerableJitter(TesterMeasurements::MaxTolerableJitter.command);
inline const QByteArray JitterTransfer(TesterMeasurements::JitterTransfer.command);
inline const QByteArray ReadConfig = QByteArrayLiteral("atm9\n");
inline const QByteArray WriteConfig = QByteArrayLiteral("atn\n");
} // namespace Command

#pragma once

#include <QByteArray>
#include <QString>

// The tester's replies, byte for byte. Every reply starts with the echo of its command and is
// sized to the program's fixed reads where it has one.
namespace SimReplies {

constexpr int PresenceSize = 10;           // "at"
constexpr int IdentificationSize = 200;    // "ati": fills the program's single read
constexpr int KeyEntryStartSize = 8;       // "atc7"
constexpr int KeyEntryEndSize = 4;         // after the key bytes and ETX
constexpr int LedStateSize = 18;           // "atm1"
constexpr int LedWordOffset = 8;           // four hexadecimal digits there
constexpr int ConfigDataOffset = 8;        // "atm9" and 4 more characters, then 150 digits
constexpr int EventStatisticsSize = 83540; // "atm2": 8 + 8 + 83520 + 4

QByteArray presence();
QByteArray identification(const QString &serialNumber, const QString &firmware,
                          bool withSerialMarker);
QByteArray keyEntryStart();
QByteArray keyEntryEnd();
QByteArray ledState(quint16 word);
QByteArray configRecord(const QByteArray &record);
QByteArray results(const QByteArray &text);
QByteArray eventStatistics(quint32 startTime, const QByteArray &block);
// command is one of the characteristics' commands; numbers separated by single spaces.
QByteArray characteristic(const QByteArray &command, const QByteArray &numbers);
QByteArray unknownCommand(const QByteArray &line);

} // namespace SimReplies

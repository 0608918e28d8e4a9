#include "sim/SimReplies.h"

#include "common/TesterMeasurements.h"
#include "sim/SimConfigRecord.h"
#include "sim/SimEventStatistics.h"

namespace SimReplies {

namespace {

QByteArray echo(const QByteArray &command)
{
    QByteArray e = command;
    if (e.endsWith('\n'))
        e.chop(1);
    if (e.endsWith('\r'))
        e.chop(1);
    return e + "\r\n";
}

} // namespace

QByteArray presence()
{
    return QByteArrayLiteral("at\r\n\r\nOK\r\n");
}

QByteArray identification(const QString &serialNumber, const QString &firmware,
                          bool withSerialMarker)
{
    QByteArray r = "ati\r\nTarvik-E1 2 Mbit/s communications tester\r\n";
    if (withSerialMarker)
        r += "s/n: " + serialNumber.toLatin1() + "\r\n";
    else
        r += "serial number not set\r\n";
    // The program reads the version from the 13 characters that start at "MCU": "MCU v.0.3.82\r".
    r += "MCU v." + firmware.toLatin1() + "\r\n";
    r += "HW rev. B2, options: JITTER G.821 VF\r\n";
    const QByteArray tail = "\r\nOK\r\n";
    if (r.size() + tail.size() < IdentificationSize)
        r += QByteArray(IdentificationSize - r.size() - tail.size(), ' ');
    return r + tail;
}

QByteArray keyEntryStart()
{
    return QByteArrayLiteral("atc7\r\n\r\n");
}

QByteArray keyEntryEnd()
{
    return QByteArrayLiteral("OK\r\n");
}

QByteArray ledState(quint16 word)
{
    return "atm1\r\n\r\n" + QByteArray::number(word, 16).rightJustified(4, '0').toUpper()
           + "\r\nOK\r\n";
}

QByteArray configRecord(const QByteArray &record)
{
    return "atm9\r\n\r\n" + SimConfigRecord::toHex(record) + "\r\nOK\r\n";
}

QByteArray results(const QByteArray &text)
{
    // Ten characters of echo and blank lines before the page and five after it with the "OK",
    // which is what the program strips from the page it shows.
    return "atm0\r\n\r\n\r\n" + text + "\r\nOK\n";
}

QByteArray eventStatistics(quint32 startTime, const QByteArray &block)
{
    return "atm2\r\n\r\n" + SimEventStatistics::payload(startTime, block) + "OK\r\n";
}

QByteArray characteristic(const QByteArray &command, const QByteArray &numbers)
{
    // The first space-separated token (echo and title) is not a value.
    QByteArray title;
    for (const TesterMeasurements::Wire *wire : TesterMeasurements::characteristics) {
        if (command.startsWith(QByteArray(wire->command).chopped(1)))
            title = wire->title;
    }
    return echo(command) + title + " " + numbers + " OK\r\n";
}

QByteArray unknownCommand(const QByteArray &line)
{
    return echo(line) + "\r\nERROR\r\n";
}

} // namespace SimReplies

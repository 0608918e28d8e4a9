#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Records a tester may hold, each with the record that "Get" then "Set" must send back. The two
// are the same except where a decided behaviour of the program names a difference; `decided`
// then says which. The expected bytes follow from the record's documented conversions, written
// out here afresh rather than taken from the program.
namespace ConfigRoundTrip {

struct Case
{
    QByteArray name;
    QByteArray record;   // 75 bytes, as the tester sends them
    QByteArray expected; // 75 bytes, as the program must send them back
    QString decided;     // empty: expected == record
};

// Every frame structure with voice slots inside, at and beyond its list; every listed parameter
// at and beyond its list's ends; masks and patterns; numbers; measurement times; every
// backlight byte; the bytes no parameter carries; and a few hundred pseudo-random records of
// values the tester holds (fixed seed).
QList<Case> generated();
// A few for the slow routes (a child process or the window against the simulator): the
// unstructured line with voice slots set, slot 16 under PCM31, and one of each decided kind.
QList<Case> sample();

} // namespace ConfigRoundTrip

#pragma once

#include <QString>

// The values the SLA page and its computation exchange. Norm, check type and measurement time
// are the indexes of their choice boxes.
namespace Sla {

enum Norm { Operational = 0, Permanent = 1 };
enum NetworkType { Pin = 0, Pbn = 1 };

inline constexpr int MaxParts = 499; // the highest entry of the part count box

struct Selections
{
    int norm = Operational;
    int checkType = 0;
    int measTime = 0;
    int partCount = 0;
};

// One row of the network structure.
struct PartRow
{
    int networkType = Pin;
    bool international = false;
    bool rrs = false;
    bool sts = false;
    uint length = 0; // km; a length text that is not a number counts as 0
};

// The result of allocating one part; only the members of the chosen norm are meaningful.
struct PartAllocation
{
    double operationalShare = 0;
    double permanentShare = 0;
    bool sts = false;
    bool rrs = false;
};

// Near-end G.821 figures read from the tester.
struct Figures
{
    double es = 0;
    double ses = 0;
    double bbe = 0;
};

// Seconds of the measurement time choices "15min", "1hrs", "2hrs", "24hrs"; 0 for an unknown index.
double measurementSeconds(int measTimeIndex);
// Check type factor k: "Bringing into servise" and "Low quality" 0.5, "After repair" 0.75.
double checkTypeFactor(int checkTypeIndex);

} // namespace Sla

/*
 * Holds the share tables as fixed arrays, hands each out as a read-only span and looks a length up
 * in any of them. The spans refer to static storage, so they stay valid for the whole run.
 * lookup() is the only place that reads the steps, and it scans them in stored order.
 */
#include "sla/ShareTables.h"

#include <array>

namespace ShareTables {
namespace {

// Over 400 km up to 500 km the PIN share is 0.063: it sits between 0.059 and 0.075 like every
// other step of those tables (0.63 would let one part use most of the objective).
constexpr std::array<Step, 11> PermanentPbn{{{250, 0.004},
                                             {500, 0.008},
                                             {750, 0.012},
                                             {1000, 0.016},
                                             {1500, 0.024},
                                             {2000, 0.032},
                                             {2500, 0.04},
                                             {5000, 0.08},
                                             {7500, 0.12},
                                             {10000, 0.16},
                                             {12500, 0.2}}};

// Bounds are in kilometres and shares are fractions of the objective. Steps have to stay in
// ascending bound order for lookup() to pick the intended step.
constexpr std::array<Step, 8> PermanentPin{{{50, 0.062},
                                            {100, 0.03},
                                            {150, 0.039},
                                            {200, 0.048},
                                            {300, 0.055},
                                            {400, 0.059},
                                            {500, 0.063},
                                            {600, 0.075}}};

constexpr std::array<Step, 11> OperationalPbn{{{250, 0.015},
                                               {500, 0.02},
                                               {750, 0.025},
                                               {1000, 0.03},
                                               {1500, 0.038},
                                               {2000, 0.045},
                                               {2500, 0.05},
                                               {5000, 0.08},
                                               {7500, 0.11},
                                               {10000, 0.14},
                                               {12500, 0.17}}};

constexpr std::array<Step, 8> OperationalPin{{{50, 0.023},
                                              {100, 0.03},
                                              {150, 0.039},
                                              {200, 0.048},
                                              {300, 0.055},
                                              {400, 0.059},
                                              {500, 0.063},
                                              {600, 0.075}}};

constexpr std::array<Step, 6> OperationalInternational{
    {{500, 0.02}, {1000, 0.03}, {2500, 0.04}, {5000, 0.06}, {7500, 0.08}, {30000, 0.01}}};

} // namespace

std::span<const Step> permanentPbn()
{
    return PermanentPbn;
}
std::span<const Step> permanentPin()
{
    return PermanentPin;
}
std::span<const Step> operationalPbn()
{
    return OperationalPbn;
}
std::span<const Step> operationalPin()
{
    return OperationalPin;
}
std::span<const Step> operationalInternational()
{
    return OperationalInternational;
}

// Returns the share of the first step whose bound is at or above lengthKm, so a length equal to a
// bound takes that bound's step. With permanentPbn(), 600 km skips 250 and 500 and stops at 750,
// giving 0.012. 12500 km gives 0.2, while 13000 km passes every bound and gives no value. An empty
// table gives no value for any length.
std::optional<double> lookup(std::span<const Step> table, uint lengthKm)
{
    for (const Step &step : table) {
        if (lengthKm <= step.boundKm)
            return step.share;
    }
    // The part is longer than the last bound, and the caller treats it as a part with no share
    // ("too long part length").
    return std::nullopt;
}

} // namespace ShareTables

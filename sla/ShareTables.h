#pragma once

#include <QtGlobal>

#include <optional>
#include <span>

// The shares of the end-to-end error-performance objective a part may use, by its length.
// A table is a list of steps ordered by bound; a part takes the first step whose bound is at or
// above its length, and a part longer than the last bound has no share.
namespace ShareTables {

struct Step
{
    uint boundKm;
    double share;
};

std::span<const Step> permanentPbn();
std::span<const Step> permanentPin();
std::span<const Step> operationalPbn();
std::span<const Step> operationalPin();
std::span<const Step> operationalInternational();

std::optional<double> lookup(std::span<const Step> table, uint lengthKm);

} // namespace ShareTables

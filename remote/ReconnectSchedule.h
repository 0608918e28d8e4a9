#pragma once

// How long to wait before each new attempt to reach a tester whose link was lost: soon at first,
// then less often, never more than ten seconds apart, so an unplugged cable is noticed again
// quickly without a night of attempts filling the line or the log.
class ReconnectSchedule
{
public:
    static constexpr int FirstDelayMs = 1000;
    static constexpr int LongestDelayMs = 10000;

    // The wait before the next attempt; the one after it is twice as long, up to the longest.
    int next();
    // The tester answered again: the next loss starts with the shortest wait.
    void reset() { delayMs = FirstDelayMs; }

private:
    int delayMs = FirstDelayMs;
};

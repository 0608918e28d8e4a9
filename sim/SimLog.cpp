/*
 * Defines the simulator's log category, with info and above enabled.
 */
#include "sim/SimLog.h"

Q_LOGGING_CATEGORY(lcSim, "tarvik.sim", QtInfoMsg)

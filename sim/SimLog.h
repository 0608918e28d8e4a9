#pragma once

#include <QLoggingCategory>

// The simulator's own diagnostics (it does not link the program's libraries).
Q_DECLARE_LOGGING_CATEGORY(lcSim)

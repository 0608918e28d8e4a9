#pragma once

#include <QLoggingCategory>

// The simulator's own diagnostics, kept apart from the program's categories.
Q_DECLARE_LOGGING_CATEGORY(lcSim)

#pragma once

#include <QLoggingCategory>

// One category per subsystem. Debug output stays quiet unless QT_LOGGING_RULES switches it on,
// for example "tarvik.*.debug=true"; tarvik.link.traffic logs every byte on the wire.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcLink)
Q_DECLARE_LOGGING_CATEGORY(lcTraffic)
Q_DECLARE_LOGGING_CATEGORY(lcRemote)
Q_DECLARE_LOGGING_CATEGORY(lcConfig)
Q_DECLARE_LOGGING_CATEGORY(lcMeas)
Q_DECLARE_LOGGING_CATEGORY(lcSla)

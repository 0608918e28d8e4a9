#pragma once

#include <QLoggingCategory>

// One category per subsystem. tarvik.link.traffic logs every byte on the wire (off by default:
// QT_LOGGING_RULES="tarvik.link.traffic.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcLink)
Q_DECLARE_LOGGING_CATEGORY(lcTraffic)
Q_DECLARE_LOGGING_CATEGORY(lcRemote)
Q_DECLARE_LOGGING_CATEGORY(lcConfig)
Q_DECLARE_LOGGING_CATEGORY(lcMeas)
Q_DECLARE_LOGGING_CATEGORY(lcSla)

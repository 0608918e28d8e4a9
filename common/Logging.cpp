/*
 * Defines each subsystem's category name and lowest enabled level; traffic starts at warnings, so
 * its per-byte lines stay off.
 */
#include "common/Logging.h"

Q_LOGGING_CATEGORY(lcApp, "tarvik.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLink, "tarvik.link", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTraffic, "tarvik.link.traffic", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRemote, "tarvik.remote", QtInfoMsg)
Q_LOGGING_CATEGORY(lcConfig, "tarvik.config", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMeas, "tarvik.meas", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSla, "tarvik.sla", QtInfoMsg)

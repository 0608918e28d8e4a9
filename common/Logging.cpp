#include "common/Logging.h"

Q_LOGGING_CATEGORY(lcApp, "tarvik.app")
Q_LOGGING_CATEGORY(lcLink, "tarvik.link")
Q_LOGGING_CATEGORY(lcTraffic, "tarvik.link.traffic", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRemote, "tarvik.remote")
Q_LOGGING_CATEGORY(lcConfig, "tarvik.config")
Q_LOGGING_CATEGORY(lcMeas, "tarvik.meas")
Q_LOGGING_CATEGORY(lcSla, "tarvik.sla")

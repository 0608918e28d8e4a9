#include "config/ParamStore.h"
ParamStore *paramStore = nullptr;

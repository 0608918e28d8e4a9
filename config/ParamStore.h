#pragma once
// Placeholder: the configuration issue replaces this with the parameter store and catalogue.
#include <QString>
class ParamStore
{
public:
    void reset() {}
    void applyRules() {}
};
// The process-wide store, created by the entry before the application object.
extern ParamStore *paramStore;

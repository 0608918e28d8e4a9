#pragma once

#include <QString>
#include <QStringList>

// The editor a parameter gets in the configuration tree.
enum ParamKind { KindGroup = 0, KindList = 1, KindNumber = 2, KindText = 3, KindTimeSlots = 4 };

// One configuration parameter. A listed parameter holds its allowed texts in `values` and the
// position of `value` in `index`; a free-valued one keeps its editor's settings in `values`
// (number: minimum and maximum; masked text: the input mask) and `index` -1.
struct Param
{
    QStringList values;
    int index = -1;
    QString value;

    bool isListed() const { return index >= 0; }
};

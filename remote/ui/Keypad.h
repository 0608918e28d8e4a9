#pragma once

#include "remote/KeypadTable.h"

#include <QString>

class QButtonGroup;
class QKeySequence;
class QWidget;

// The tooltip of key id: the tester's name of the key and the PC key that presses it.
QString keyToolTip(int id, const QKeySequence &pcKey);

// Creates the fourteen key buttons inside box, with their ids in group: 40 x 40, flat, the
// key's 30 x 30 picture, pointing-hand cursor, the PC keyboard accelerator, a tooltip naming
// both keys, disabled until the view connects. Only the escape key repeats while held.
void createKeypad(QWidget *box, QButtonGroup *group);

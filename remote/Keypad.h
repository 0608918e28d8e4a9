#pragma once

#include "remote/KeypadTable.h"

class QButtonGroup;
class QWidget;

// Creates the fourteen key buttons inside box, with their ids in group: 40 x 40, flat, the
// key's 30 x 30 picture, pointing-hand cursor, the PC keyboard accelerator, disabled until the
// view connects. Only the escape key repeats while held.
void createKeypad(QWidget *box, QButtonGroup *group);

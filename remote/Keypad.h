#pragma once
// Placeholder: the remote view issue replaces this with the keypad table.
class QButtonGroup;
class QWidget;
// Creates the fourteen key buttons inside box, with their ids in group.
inline void createKeypad(QWidget *, QButtonGroup *) {}

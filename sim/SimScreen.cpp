// Placeholder until the remote view work draws a believable screen.
#include "sim/SimScreen.h"
SimScreen::SimScreen() = default;
void SimScreen::pressKey(char) {}
void SimScreen::setClock(qint64) {}
QByteArray SimScreen::frameReply(bool) const { return QByteArray("at-") + QByteArray(4, '\0') + QByteArray(2, '\0'); }

// The main window's configuration actions (filled in by the configuration editor's work).
#include "app/mainformimpl.h"

void MainformImpl::saveToFile() {}
void MainformImpl::loadFromFile() {}
void MainformImpl::newFile() {}
void MainformImpl::loadFromDevice() {}
void MainformImpl::sendToDevice() {}

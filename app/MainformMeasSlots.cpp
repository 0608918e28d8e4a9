// The main window's measurement actions (filled in by the measurements work).
#include "app/mainformimpl.h"

void MainformImpl::measLoadJitterDate() {}
void MainformImpl::measLoadMTJResults() {}
void MainformImpl::measLoadJTFResults() {}
void MainformImpl::measLoadEventStat() {}
void MainformImpl::measSaveToFile() {}
void MainformImpl::loadMesFromDevice() {}
void MainformImpl::mtButtonHBoxLoad() {}

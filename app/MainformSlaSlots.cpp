// The main window's SLA actions (filled in by the SLA work).
#include "app/mainformimpl.h"

void MainformImpl::slaLoadTableData() {}
void MainformImpl::slaSaveTableData() {}

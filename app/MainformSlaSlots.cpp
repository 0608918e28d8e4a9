// The main window's SLA actions: they forward to the SLA page.
#include "app/mainformimpl.h"

#include "sla/ui/SLAWidget.h"

namespace {
constexpr int SlaPage = 4;
}

void MainformImpl::slaLoadTableData()
{
    if (!slaWidget)
        return;
    tabWidget->setCurrentIndex(SlaPage);
    slaWidget->loadTableData();
}

void MainformImpl::slaSaveTableData()
{
    if (slaWidget)
        slaWidget->saveTableData();
}

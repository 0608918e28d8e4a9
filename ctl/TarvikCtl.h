#pragma once

#include <QCoreApplication>

// The translation context of tarvikctl's own texts: TarvikCtl::tr("...").
class TarvikCtl
{
    Q_DECLARE_TR_FUNCTIONS(TarvikCtl)
};

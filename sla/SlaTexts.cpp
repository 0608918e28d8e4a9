#include "sla/SlaTexts.h"

#include <QCoreApplication>

namespace SlaTexts {

namespace {

const char *const NormTexts[] = {QT_TRANSLATE_NOOP("SLAWidget", "Operativ"),
                                 QT_TRANSLATE_NOOP("SLAWidget", "Permanent")};
const char *const NetworkTypeTexts[] = {QT_TRANSLATE_NOOP("SLAWidget", "PIN"),
                                        QT_TRANSLATE_NOOP("SLAWidget", "PBN")};
const char *const CheckTypeTexts[] = {QT_TRANSLATE_NOOP("SLAWidget", "Bringing into servise"),
                                      QT_TRANSLATE_NOOP("SLAWidget", "After repair"),
                                      QT_TRANSLATE_NOOP("SLAWidget", "Low quality")};
const char *const MeasTimeTexts[] = {QT_TRANSLATE_NOOP("SLAWidget", "15min"),
                                     QT_TRANSLATE_NOOP("SLAWidget", "1hrs"),
                                     QT_TRANSLATE_NOOP("SLAWidget", "2hrs"),
                                     QT_TRANSLATE_NOOP("SLAWidget", "24hrs")};
const char *const PartHeaderTexts[] = {QT_TRANSLATE_NOOP("SLAWidget", "Network type"),
                                       QT_TRANSLATE_NOOP("SLAWidget", "Internationl part"),
                                       QT_TRANSLATE_NOOP("SLAWidget", "RRS"),
                                       QT_TRANSLATE_NOOP("SLAWidget", "STS"),
                                       QT_TRANSLATE_NOOP("SLAWidget", "Length, km ( <= )")};

const char *const LabelTexts[] = {QT_TRANSLATE_NOOP("SLAWidget", "Norm"),
                                  QT_TRANSLATE_NOOP("SLAWidget", "Part number"),
                                  QT_TRANSLATE_NOOP("SLAWidget", "Check type"),
                                  QT_TRANSLATE_NOOP("SLAWidget", "Measurmets time")};

template<std::size_t N>
QStringList translated(const char *const (&texts)[N])
{
    QStringList list;
    for (const char *text : texts)
        list << QCoreApplication::translate("SLAWidget", text);
    return list;
}

} // namespace

QStringList norms()
{
    return translated(NormTexts);
}

QStringList networkTypes()
{
    return translated(NetworkTypeTexts);
}

QStringList checkTypes()
{
    return translated(CheckTypeTexts);
}

QStringList measTimes()
{
    return translated(MeasTimeTexts);
}

QStringList partHeaders()
{
    return translated(PartHeaderTexts);
}

QStringList labels()
{
    return translated(LabelTexts);
}

} // namespace SlaTexts

/*
 * Keeps the English source texts of the SLA page's choices, column headers and header tooltips in
 * arrays marked for translation, and returns each array as a list translated at call time. Because
 * each call translates afresh, a caller that asks again after a language change gets the new
 * language. The order within each array is the order of the entries in the matching choice box, so
 * an entry's position is its index.
 */
#include "sla/SlaTexts.h"

#include <QCoreApplication>

namespace SlaTexts {

namespace {

// Positions 0 and 1 match Sla::Operational and Sla::Permanent, the values readSelections takes
// from the norm box's index.
const char *const NormTexts[]
    = {QT_TRANSLATE_NOOP("SLAWidget", "Operativ"), QT_TRANSLATE_NOOP("SLAWidget", "Permanent")};
// StructureFile::parse accepts only these first two entries, and position 0 is Sla::Pin.
const char *const NetworkTypeTexts[]
    = {QT_TRANSLATE_NOOP("SLAWidget", "PIN"), QT_TRANSLATE_NOOP("SLAWidget", "PBN")};
// Sla::checkTypeFactor takes the index of one of these entries.
const char *const CheckTypeTexts[] = {QT_TRANSLATE_NOOP("SLAWidget", "Bringing into servise"),
                                      QT_TRANSLATE_NOOP("SLAWidget", "After repair"),
                                      QT_TRANSLATE_NOOP("SLAWidget", "Low quality")};
// Sla::measurementSeconds takes the index of one of these entries.
const char *const MeasTimeTexts[]
    = {QT_TRANSLATE_NOOP("SLAWidget", "15min"), QT_TRANSLATE_NOOP("SLAWidget", "1hrs"),
       QT_TRANSLATE_NOOP("SLAWidget", "2hrs"), QT_TRANSLATE_NOOP("SLAWidget", "24hrs")};
// One entry per parts table column, from TypeColumn (0) to LengthColumn (4). The table's headers
// are set from these, and the structure file's header line is written from those headers.
const char *const PartHeaderTexts[]
    = {QT_TRANSLATE_NOOP("SLAWidget", "Network type"),
       QT_TRANSLATE_NOOP("SLAWidget", "Internationl part"), QT_TRANSLATE_NOOP("SLAWidget", "RRS"),
       QT_TRANSLATE_NOOP("SLAWidget", "STS"), QT_TRANSLATE_NOOP("SLAWidget", "Length, km ( <= )")};

// SLAWidget places these by position beside the norm, part count, check type and measurement time
// boxes.
const char *const LabelTexts[]
    = {QT_TRANSLATE_NOOP("SLAWidget", "Norm"), QT_TRANSLATE_NOOP("SLAWidget", "Part number"),
       QT_TRANSLATE_NOOP("SLAWidget", "Check type"),
       QT_TRANSLATE_NOOP("SLAWidget", "Measurmets time")};

// What each column of the parts table means, shown over its header.
const char *const PartHeaderTips[]
    = {QT_TRANSLATE_NOOP("SLAWidget", "PIN: a part in an intra-zone primary network.\n"
                                      "PBN: a part in the primary backbone network.\n"
                                      "Each type has its own share tables."),
       QT_TRANSLATE_NOOP("SLAWidget",
                         "The part belongs to the international section of the connection.\n"
                         "Under the operational norm it takes the international share table "
                         "(up to 30000 km);\nthe permanent norm ignores the mark."),
       QT_TRANSLATE_NOOP("SLAWidget", "RRS: the part runs over a radio-relay system.\n"
                                      "Under the permanent norm, a marked part longer than 2500 km "
                                      "raises the SESR norm by 5 %."),
       QT_TRANSLATE_NOOP("SLAWidget",
                         "STS: the part runs over a satellite transmission system.\n"
                         "Under the permanent norm, a marked part raises the SESR norm by 1 %."),
       QT_TRANSLATE_NOOP("SLAWidget",
                         "Length of the part in kilometres, an upper bound: the part takes the "
                         "share of the first table step\nat or above this length.")};

// N is deduced from the array, so every entry is translated. An entry with no translation comes
// back as its source text.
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

QStringList partHeaderTips()
{
    return translated(PartHeaderTips);
}

} // namespace SlaTexts

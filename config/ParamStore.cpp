#include "config/ParamStore.h"

#include "common/Captions.h"
#include "config/ParamCatalogue.h"
#include "config/ParamKeys.h"
#include "config/TextNumbers.h"

#include <algorithm>

namespace {

struct FrameStructure
{
    const char *excludedMask;
    QStringList voiceSlots;
};

QStringList slotNumbers(int skipped)
{
    QStringList list;
    for (int n = 0; n < 32; ++n) {
        if (n != skipped)
            list << QString::number(n);
    }
    return list;
}

// Slot 0 carries the frame alignment, so no test uses it; PCM30 also gives slot 16 to
// signalling, and voice cannot go there. An unstructured line has no time slots at all.
FrameStructure frameStructure(int structCycle)
{
    switch (structCycle) {
    case 0:
        return {"10001", slotNumbers(16)};
    case 1:
        return {"1", slotNumbers(-1)};
    default:
        return {"FFFFFFFF", {}};
    }
}

} // namespace

ParamStore::ParamStore(QObject *parent) : QObject(parent)
{
    reset();
}

ParamStore::~ParamStore() = default;

QString ParamStore::value(const QString &key) const
{
    const auto it = params.constFind(key);
    return it == params.cend() ? QString() : it->value;
}

int ParamStore::index(const QString &key) const
{
    const auto it = params.constFind(key);
    return it == params.cend() ? -1 : it->index;
}

bool ParamStore::setValue(const QString &key, const QString &text)
{
    const auto it = params.find(key);
    if (it == params.end())
        return false;
    if (!it->isListed()) {
        it->value = text;
        return true;
    }
    const qsizetype position = it->values.indexOf(text);
    if (position < 0)
        return false;
    it->index = int(position);
    it->value = text;
    return true;
}

bool ParamStore::setVoiceSlot(const QString &key, const QString &text, int structCycle)
{
    if (setValue(key, text))
        return true;
    const auto it = params.find(key);
    if (it == params.end() || !it->isListed())
        return false;
    const QStringList offered = frameStructure(structCycle).voiceSlots;
    const bool isSlotNumber = !text.isEmpty()
                              && std::all_of(text.cbegin(), text.cend(),
                                             [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (offered.isEmpty() ? !isSlotNumber : !offered.contains(text))
        return false;
    // The list in force does not hold it: the index stays, as for a value a rule left behind.
    it->value = text;
    return true;
}

bool ParamStore::setIndex(const QString &key, int i)
{
    const auto it = params.find(key);
    if (it == params.end() || !it->isListed() || i < 0 || i >= it->values.size())
        return false;
    it->index = i;
    it->value = it->values.at(i);
    return true;
}

quint32 ParamStore::selectedMask(const QString &key) const
{
    return TextNumbers::firstWordHex(value(key));
}

quint32 ParamStore::hexValue(const QString &key) const
{
    return TextNumbers::readHex(value(key));
}

void ParamStore::setValueList(const QString &key, const QStringList &values)
{
    const auto it = params.find(key);
    if (it != params.end())
        it->values = values;
}

const Param *ParamStore::param(const QString &key) const
{
    const auto it = params.constFind(key);
    return it == params.cend() ? nullptr : &*it;
}

QStringList ParamStore::keys() const
{
    return params.keys();
}

bool ParamStore::isHexPattern(const QString &text)
{
    bool ok = false;
    TextNumbers::readHex(text, &ok);
    return ok;
}

Outcome ParamStore::applyRules()
{
    applyFrameStructure();

    const QString pattern = value(UserPatternKey);
    if (isHexPattern(pattern))
        return Outcome::done();
    return Outcome::failed(Caption::program(),
                           tr("'") + pattern + tr("' is not a valid heximal number."),
                           Outcome::Severity::Warning);
}

void ParamStore::applyFrameStructure()
{
    const FrameStructure frame = frameStructure(index(StructCycleKey));
    for (const QLatin1StringView key : {TransmitSlotsKey, ReceiveSlotsKey}) {
        const QString name = key;
        // Selected slots that the new structure excludes stay selected: the tester decides.
        const QString selected = value(name).section(u' ', 0, 0);
        setValue(name, selected + u' ' + QLatin1StringView(frame.excludedMask));
    }
    // An entry that is no longer offered stays the value until the user picks another.
    setValueList(VoiceSendSlotKey, frame.voiceSlots);
    setValueList(VoiceReceiveSlotKey, frame.voiceSlots);
}

void ParamStore::reset()
{
    // The catalogue's defaults never change: built once, then shared until a value is set.
    static const QMap<QString, Param> defaults = [] {
        QMap<QString, Param> built;
        for (const CatalogueEntry &entry : ParamCatalogue::entries())
            built.insert(QString::fromLatin1(entry.key), ParamCatalogue::defaultParam(entry));
        return built;
    }();
    params = defaults;
    applyRules();
}

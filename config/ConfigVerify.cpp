/*
 * Sends a record, loads the tester's record back and compares the two after decoding each into a
 * store of its own. Each parameter whose value differs is named by its tree path, and the result
 * text lists those names. sendAndReadBack runs on the session's thread; the other functions need
 * no session.
 */
#include "config/ConfigVerify.h"

#include "config/ConfigRecord.h"
#include "config/ConfigTransfer.h"
#include "config/ParamCatalogue.h"
#include "config/ParamStore.h"

#include <QCoreApplication>

namespace ConfigVerify {

Outcome sendAndReadBack(JobContext &context, const QByteArray &record, QByteArray &readBack,
                        QByteArray *sent)
{
    // A failed send returns at once, so readBack keeps whatever it held and no load is tried.
    const Outcome written = ConfigTransfer::writeDevice(context, record, sent);
    if (!written.succeeded())
        return written;
    return ConfigTransfer::readDevice(context, readBack);
}

QStringList notTaken(const QByteArray &sent, const QByteArray &readBack)
{
    // Both records through the same decoding, so only what the tester changed differs.
    ParamStore wanted;
    // Each store is built already reset to the catalogue defaults, so a parameter the decoding
    // leaves alone holds the same default on both sides and never counts as not taken.
    ConfigRecord::decode(sent, wanted);
    ParamStore held;
    ConfigRecord::decode(readBack, held);
    QStringList names;
    for (const CatalogueEntry &entry : ParamCatalogue::entries()) {
        const QString key = QString::fromLatin1(entry.key);
        if (wanted.value(key) != held.value(key))
            names << parameterName(entry);
    }
    return names;
}

QString resultText(const QStringList &notTakenNames)
{
    if (notTakenNames.isEmpty()) {
        return QCoreApplication::translate("ConfigVerify",
                                           "Read back from the tester: it took every parameter.");
    }
    return QCoreApplication::translate("ConfigVerify", "Read back from the tester: it did not "
                                                       "take these parameters:")
           + u'\n' + notTakenNames.join(u'\n');
}

QString parameterName(const CatalogueEntry &entry)
{
    const auto translated
        = [](const char *text) { return QCoreApplication::translate("ExtListView", text); };
    // A row without a group, such as the hidden ones at the catalogue's end, which also lack a
    // caption, reads as "(not shown) / lineInterface_ProtectRes".
    QString path = entry.group ? translated(entry.group)
                               : QCoreApplication::translate("ConfigVerify", "(not shown)");
    if (entry.subGroup)
        path += QStringLiteral(" / ") + translated(entry.subGroup);
    return path + QStringLiteral(" / ")
           + (entry.caption ? translated(entry.caption) : QString::fromLatin1(entry.key));
}

} // namespace ConfigVerify

/*
 * Tests ParamStore on its own, with one store built per test or data row. It checks that the store
 * holds one parameter per catalogue key in sorted key order, its defaults and reset, and what
 * setValue, setIndex and setVoiceSlot accept or refuse. It also covers the frame-structure rules
 * and the user-pattern check, whose effects the tests read only after calling applyRules. The hex
 * readers and the warning path, in which applyRules returns an Outcome and dialogs::showOutcome
 * turns it into a recorded dialog, are tested too.
 */
#include "common/Outcome.h"
#include "common/UserDialogs.h"
#include "config/ParamCatalogue.h"
#include "config/ParamStore.h"
#include "support/ScriptedDialogs.h"

#include <QtTest>

class TestParamStore : public QObject
{
    Q_OBJECT

private slots:
    void catalogueHasEveryKeyOnceInKeyOrder();
    void defaultsAfterReset_data();
    void defaultsAfterReset();
    void resetDiscardsEdits();
    void frameStructureRule_data();
    void frameStructureRule();
    void frameStructureKeepsStaleVoiceSlot();
    void voiceSlotWithItsFrameStructure_data();
    void voiceSlotWithItsFrameStructure();
    void setValueOnListedIsExactAndCaseSensitive_data();
    void setValueOnListedIsExactAndCaseSensitive();
    void setValueOnFreeTakesAnyText();
    void setIndexBounds_data();
    void setIndexBounds();
    void hexReaders_data();
    void hexReaders();
    void userPatternWarning_data();
    void userPatternWarning();
};

void TestParamStore::catalogueHasEveryKeyOnceInKeyOrder()
{
    ParamStore store;
    const QStringList keys = store.keys();
    // The store and the catalogue both have 44 entries, and each catalogue key must be found in
    // the store.
    QCOMPARE(keys.size(), 44);
    QCOMPARE(int(ParamCatalogue::entries().size()), 44);
    QCOMPARE(keys.first(), QStringLiteral("c_basicSettings_AutoPowerOff"));
    QCOMPARE(keys.last(), QStringLiteral("voiceFunction_Volume"));
    QStringList sorted = keys;
    std::sort(sorted.begin(), sorted.end()); // plain code-unit order
    // Keys already come back in code-unit order. For example "c_..." sorts before
    // "contextMenu_..." because '_' is below 'o'.
    QCOMPARE(keys, sorted);
    for (const CatalogueEntry &entry : ParamCatalogue::entries()) {
        const Param *param = store.param(QString::fromLatin1(entry.key));
        QVERIFY2(param, entry.key);
        QCOMPARE(param->isListed(), entry.listed);
        // A listed parameter's value is always the entry at its index, right from construction.
        if (entry.listed)
            QCOMPARE(param->value, param->values.at(param->index));
    }
}

void TestParamStore::defaultsAfterReset_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // index is -1 for free-text parameters and the position in the list for listed ones.
    QTest::addColumn<int>("index");
    QTest::newRow("mode") << "lineInterface_Mode"
                          << "Term" << 0;
    QTest::newRow("receive slots") << "lineInterface_TestSpeed_Receive"
                                   << "0 10001" << -1;
    QTest::newRow("transmit slots") << "lineInterface_TestSpeed_Transmit"
                                    << "0 10001" << -1;
    QTest::newRow("pattern type") << "testPattern_Type"
                                  << "user" << 8;
    QTest::newRow("user pattern") << "testPattern_User"
                                  << "000000" << -1;
    QTest::newRow("meas time") << "c_basicSettings_MeasTime"
                               << "01:30" << -1;
    QTest::newRow("backlight") << "contextMenu_Backlight"
                               << "100" << -1;
    QTest::newRow("contrast") << "contextMenu_Contrast"
                              << "40" << -1;
    QTest::newRow("coding") << "c_lineInterface_Coding"
                            << "A-law" << 0;
    QTest::newRow("hidden listed") << "lineInterface_ProtectRes"
                                   << "Off" << 0;
    QTest::newRow("hidden free") << "c_lineInterface_S_Bits"
                                 << "00000000" << -1;
    // The group key exists in the store with an empty value and no index.
    QTest::newRow("group key") << "empty"
                               << "" << -1;
}

void TestParamStore::defaultsAfterReset()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, index);
    ParamStore store;
    QCOMPARE(store.value(key), value);
    // Each row uses a new store, so these are the values the constructor sets.
    QCOMPARE(store.index(key), index);
}

void TestParamStore::resetDiscardsEdits()
{
    ParamStore store;
    QVERIFY(store.setValue("lineInterface_StructCycle", "unstr"));
    QVERIFY(store.setValue("contextMenu_Backlight", "7"));
    store.applyRules();
    // reset restores the stored defaults and also the lists the rules derive. The voice slot list
    // is back to 31 entries, although "unstr" had emptied it before the reset.
    store.reset();
    QCOMPARE(store.value("lineInterface_StructCycle"), QStringLiteral("PCM30"));
    QCOMPARE(store.value("contextMenu_Backlight"), QStringLiteral("100"));
    QCOMPARE(store.value("lineInterface_TestSpeed_Transmit"), QStringLiteral("0 10001"));
    QCOMPARE(store.param("voiceFunction_Ts_Send")->values.size(), 31);
    QCOMPARE(store.param("c_lineInterface_Coding")->values.at(1),
             QString::fromUtf8("\xc2\xb5-law"));
}

void TestParamStore::frameStructureRule_data()
{
    QTest::addColumn<QString>("structure");
    QTest::addColumn<QString>("excludedText");
    QTest::addColumn<int>("voiceSlots");
    QTest::addColumn<bool>("has16");
    // Under each structure the second word is replaced by a fixed mask while the selected word 6
    // is kept. The voice lists get 31 entries, 32 entries or none.
    QTest::newRow("PCM30") << "PCM30"
                           << "6 10001" << 31 << false;
    QTest::newRow("PCM31") << "PCM31"
                           << "6 1" << 32 << true;
    QTest::newRow("unstr") << "unstr"
                           << "6 FFFFFFFF" << 0 << false;
}

void TestParamStore::frameStructureRule()
{
    QFETCH(QString, structure);
    QFETCH(QString, excludedText);
    QFETCH(int, voiceSlots);
    QFETCH(bool, has16);
    // Both directions: from each other structure to this one.
    for (const QString from : {"PCM30", "PCM31", "unstr"}) {
        ParamStore store;
        store.setValue("lineInterface_StructCycle", from);
        // The second word "abc" is arbitrary because applyRules replaces it. The transmit value,
        // which has only one word, gains a second word the same way.
        store.setValue("lineInterface_TestSpeed_Receive", "6 abc");
        store.setValue("lineInterface_TestSpeed_Transmit", "6");
        store.applyRules();
        store.setValue("lineInterface_StructCycle", structure);
        store.applyRules();
        QCOMPARE(store.value("lineInterface_TestSpeed_Receive"), excludedText);
        QCOMPARE(store.value("lineInterface_TestSpeed_Transmit"), excludedText);
        for (const char *key : {"voiceFunction_Ts_Send", "voiceFunction_Ts_Recv"}) {
            const QStringList list = store.param(key)->values;
            // Both voice keys follow the structure in force, whichever structure the store came
            // from.
            QCOMPARE(list.size(), voiceSlots);
            QCOMPARE(list.contains("16"), has16);
        }
    }
}

void TestParamStore::frameStructureKeepsStaleVoiceSlot()
{
    ParamStore store;
    store.setValue("lineInterface_StructCycle", "PCM31");
    store.applyRules();
    QVERIFY(store.setValue("voiceFunction_Ts_Send", "16"));
    // Excluded slot stays selected in the mask as well.
    store.setValue("lineInterface_TestSpeed_Receive", "10000 1");
    store.setValue("lineInterface_StructCycle", "PCM30");
    store.applyRules();
    QCOMPARE(store.value("voiceFunction_Ts_Send"), QStringLiteral("16"));
    // The index stays 16 from the PCM31 list, even though the PCM30 list no longer holds "16".
    QCOMPARE(store.index("voiceFunction_Ts_Send"), 16);
    // Selected bit 16 survives, although the new second word 10001 also has bit 16 set.
    QCOMPARE(store.value("lineInterface_TestSpeed_Receive"), QStringLiteral("10000 10001"));
    QVERIFY(!store.param("voiceFunction_Ts_Send")->values.contains("16"));
}

void TestParamStore::voiceSlotWithItsFrameStructure_data()
{
    QTest::addColumn<QString>("inForce"); // the frame structure whose lists the store holds
    QTest::addColumn<int>("given");       // the structure that comes with the slot
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    // given numbers the structures as the row names use them: 0 for PCM30, 1 for PCM31, 2 for
    // unstructured.
    QTest::newRow("offered by both") << "PCM30" << 1 << "7" << true;
    QTest::newRow("16 under PCM31, PCM30 in force") << "PCM30" << 1 << "16" << true;
    QTest::newRow("16 under PCM30, PCM31 in force") << "PCM31" << 0 << "16" << true;
    QTest::newRow("16 under PCM30, PCM30 in force") << "PCM30" << 0 << "16" << false;
    QTest::newRow("32 under PCM31") << "PCM31" << 1 << "32" << false;
    // An unstructured line has no list to check against: a slot number stays as it comes.
    QTest::newRow("unstructured, unstr in force") << "unstr" << 2 << "7" << true;
    QTest::newRow("unstructured, 255") << "unstr" << 2 << "255" << true;
    QTest::newRow("unstructured, PCM30 in force") << "PCM30" << 2 << "16" << true;
    QTest::newRow("unstructured, not a number") << "unstr" << 2 << "7a" << false;
    QTest::newRow("unstructured, empty (key absent)") << "unstr" << 2 << "" << false;
    QTest::newRow("unstructured, signed") << "unstr" << 2 << "-1" << false;
}

void TestParamStore::voiceSlotWithItsFrameStructure()
{
    QFETCH(QString, inForce);
    QFETCH(int, given);
    QFETCH(QString, text);
    QFETCH(bool, taken);
    ParamStore store;
    const QString key = QStringLiteral("voiceFunction_Ts_Recv");
    QVERIFY(store.setValue(key, "3")); // position 3 under PCM30 and PCM31 alike
    store.setValue("lineInterface_StructCycle", inForce);
    store.applyRules();
    const QStringList lists = store.param(key)->values;

    // setVoiceSlot checks the text against the list of the structure given with it, not the one in
    // force. A refused text leaves the value "3".
    QCOMPARE(store.setVoiceSlot(key, text, given), taken);
    QCOMPARE(store.value(key), taken ? text : QStringLiteral("3"));
    // Accepting a slot never rewrites the offered lists.
    QCOMPARE(store.param(key)->values, lists); // the lists follow the rules, not the slot
    const int listed = int(lists.indexOf(text));
    // The index follows the text's position in the lists in force. It stays 3 when the text is
    // absent, as under "unstr", whose lists are empty.
    QCOMPARE(store.index(key), listed >= 0 ? listed : 3);
}

void TestParamStore::setValueOnListedIsExactAndCaseSensitive_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("second entry") << "AMI" << true << "AMI" << 1;
    // Matching is exact: case and trailing blanks count. A refused text leaves the default HDB3 at
    // index 0.
    QTest::newRow("lower case") << "hdb3" << false << "HDB3" << 0;
    QTest::newRow("trailing blank") << "AMI " << false << "HDB3" << 0;
    QTest::newRow("empty") << "" << false << "HDB3" << 0;
}

void TestParamStore::setValueOnListedIsExactAndCaseSensitive()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, value);
    QFETCH(int, index);
    ParamStore store;
    QCOMPARE(store.setValue("lineInterface_LineCode", text), accepted);
    QCOMPARE(store.value("lineInterface_LineCode"), value);
    QCOMPARE(store.index("lineInterface_LineCode"), index);
}

void TestParamStore::setValueOnFreeTakesAnyText()
{
    ParamStore store;
    // Free parameters accept any text, even an empty one, and keep index -1.
    QVERIFY(store.setValue("contextMenu_Backlight", "not a number"));
    QCOMPARE(store.value("contextMenu_Backlight"), QStringLiteral("not a number"));
    QVERIFY(store.setValue("lineInterface_Deviation", ""));
    QCOMPARE(store.value("lineInterface_Deviation"), QString());
    QCOMPARE(store.index("lineInterface_Deviation"), -1);
    // An unknown key is refused, and so is setIndex on a free parameter.
    QVERIFY(!store.setValue("noSuchKey", "x"));
    QVERIFY(!store.setIndex("contextMenu_Backlight", 0));
}

void TestParamStore::setIndexBounds_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("value");
    QTest::newRow("first") << 0 << true << "HDB3";
    QTest::newRow("last") << 1 << true << "AMI";
    // Positions outside the two-entry list are refused and leave HDB3 stored.
    QTest::newRow("one past") << 2 << false << "HDB3";
    QTest::newRow("negative") << -1 << false << "HDB3";
    QTest::newRow("byte 255") << 255 << false << "HDB3";
}

void TestParamStore::setIndexBounds()
{
    QFETCH(int, position);
    QFETCH(bool, accepted);
    QFETCH(QString, value);
    ParamStore store;
    QCOMPARE(store.setIndex("lineInterface_LineCode", position), accepted);
    QCOMPARE(store.value("lineInterface_LineCode"), value);
}

void TestParamStore::hexReaders_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<quint32>("selected");
    QTest::addColumn<quint32>("whole");
    // selectedMask reads the first word as hex, while hexValue reads the whole text. That is why
    // "fffe 10001" gives 0 from hexValue: the blank is not hex.
    QTest::newRow("two words") << "fffe 10001" << 0xfffeu << 0u;
    QTest::newRow("upper case") << "FFFFFFFF" << 0xffffffffu << 0xffffffffu;
    // Nine hex digits do not fit in 32 bits, so both readers give 0, as they do for any text they
    // cannot read.
    QTest::newRow("too long") << "100000000 1" << 0u << 0u;
    QTest::newRow("not hex") << "xyz" << 0u << 0u;
    // A 0x prefix is not accepted by either reader.
    QTest::newRow("prefix") << "0x10" << 0u << 0u;
    QTest::newRow("empty") << "" << 0u << 0u;
}

void TestParamStore::hexReaders()
{
    QFETCH(QString, value);
    QFETCH(quint32, selected);
    QFETCH(quint32, whole);
    ParamStore store;
    store.setValue("lineInterface_TestSpeed_Receive", value);
    QCOMPARE(store.selectedMask("lineInterface_TestSpeed_Receive"), selected);
    QCOMPARE(store.hexValue("lineInterface_TestSpeed_Receive"), whole);
}

void TestParamStore::userPatternWarning_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("warned");
    QTest::newRow("digits") << "000000" << false;
    QTest::newRow("mixed case") << "aB09fF" << false;
    QTest::newRow("letter g") << "00g000" << true;
    // An empty pattern warns too, as does a blank inside the six characters.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("blank inside") << "00 000" << true;
}

void TestParamStore::userPatternWarning()
{
    QFETCH(QString, pattern);
    QFETCH(bool, warned);
    ParamStore store;
    ScriptedDialogs dialogs;
    store.setValue("testPattern_User", pattern);
    // applyRules reports a bad pattern in its Outcome and shows nothing itself.
    const Outcome rules = store.applyRules();
    QCOMPARE(rules.succeeded(), !warned);
    // The store only judges; the window shows the warning.
    dialogs::showOutcome(nullptr, rules);
    if (!warned) {
        QVERIFY(dialogs.shown.isEmpty());
        return;
    }
    QCOMPARE(dialogs.shown.size(), 1);
    // Exactly one Warning with only the Ok button is expected for a rejected pattern.
    QCOMPARE(dialogs.shown[0].kind, UserDialogs::Kind::Warning);
    QCOMPARE(dialogs.shown[0].caption, QStringLiteral("r4id"));
    // The text quotes the pattern as stored, so an empty one appears as ''.
    QCOMPARE(dialogs.shown[0].text, "'" + pattern + "' is not a valid heximal number.");
    QCOMPARE(dialogs.shown[0].buttons, int(UserDialogs::Ok));
    QCOMPARE(store.value("testPattern_User"), pattern); // the store keeps the text
}

// QTEST_GUILESS_MAIN creates only a QCoreApplication. The warning never needs a widget because
// ScriptedDialogs records it.
QTEST_GUILESS_MAIN(TestParamStore)
#include "tst_paramstore.moc"

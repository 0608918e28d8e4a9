/*
 * Checks saving and opening configuration files through ConfigTransfer on a ParamStore, using one
 * shared temporary folder. Files are written either by writeFile or by hand as INI text, then read
 * back and compared key by key with snapshot(). Each outcome passes through shown(), so while a
 * ScriptedDialogs exists the test sees the message boxes the window would show. The cases cover
 * exact round trips, refused and missing values, foreign and unreadable files, and saves that fail
 * through a blocked path, a read-only folder, a file size limit or an unusable temporary folder,
 * where the earlier file must stay whole.
 */
#include "common/Outcome.h"
#include "common/UserDialogs.h"
#include "config/ConfigTransfer.h"
#include "config/ParamStore.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the window does with an outcome: a failure's message goes through the dialog seam.
bool shown(const Outcome &outcome)
{
    // Passes every outcome, successes included, to the dialog layer with no parent window, so a
    // live ScriptedDialogs records just what the window would show; the returned flag lets the
    // call sit inside QVERIFY.
    dialogs::showOutcome(nullptr, outcome);
    return outcome.succeeded();
}
// Key-to-value copy of the whole store, so two stores compare in one QCOMPARE.
QMap<QString, QString> snapshot(const ParamStore &store)
{
    QMap<QString, QString> values;
    for (const QString &key : store.keys())
        values.insert(key, store.value(key));
    return values;
}

void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // QVERIFY in a void helper returns only from writeText, so a failed open lets the calling test
    // go on and fail at its own later checks.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}
} // namespace

class TestConfigFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void saveThenOpenReproducesEveryValue();
    void savedFileHoldsEveryKeyInOneGroup();
    void saveReplacesEarlierFile();
    void saveOverForeignFile_data();
    void saveOverForeignFile();
    void openTakesListedTextsExactly();
    void missingKeysEmptyFreeValuesAndKeepListed();
    void valuesAParameterCannotTakeAreRefused_data();
    void valuesAParameterCannotTakeAreRefused();
    void openDoesNotApplyRules();
    void unreadableOrForeignFileChangesNothing_data();
    void unreadableOrForeignFileChangesNothing();
    void failedSaveReportsAndKeepsOldFile();
    void saveOnFullDiskReportsAndKeepsOldFile_data();
    void saveOnFullDiskReportsAndKeepsOldFile();
    void unusableTemporaryFolderIsNamed();

private:
    // One folder per test object, kept across test functions, so each test names its own file or
    // overwrites one it made itself.
    QTemporaryDir dir;
};

void TestConfigFiles::init()
{
    QVERIFY(dir.isValid());
}

void TestConfigFiles::saveThenOpenReproducesEveryValue()
{
    ScriptedDialogs dialogs;
    // Round one saves the store's defaults; round two saves edits with a non-ASCII coding given as
    // UTF-8 bytes, a value full of commas, quotes, a semicolon, a hash and an at sign, and a
    // negative number.
    for (const bool defaults : {true, false}) {
        ParamStore saved;
        if (!defaults) {
            saved.setValue("lineInterface_Mode", "Monit");
            saved.setValue("c_lineInterface_Coding", QString::fromUtf8("\xc2\xb5-law"));
            saved.setValue("testPattern_User", "A5");
            saved.setValue("lineInterface_TestSpeed_Receive", "fffe 10001");
            saved.setValue("c_basicSettings_MeasTime", "12:34");
            saved.setValue("voiceFunction_CAS", "a,b = \"c\" ; #d @e");
            saved.setValue("lineInterface_Deviation", "-6000");
        }
        const QString path = dir.filePath(defaults ? "defaults.cfg" : "edited.cfg");
        QVERIFY(shown(ConfigTransfer(saved).writeFile(path)));

        ParamStore opened;
        // Keys whose index is negative get "junk" and the mode is moved off the saved value, so
        // the comparison passes only if the read overwrote them.
        for (const QString &key : opened.keys()) {
            if (opened.index(key) < 0)
                opened.setValue(key, "junk");
        }
        opened.setValue("lineInterface_Mode", "Tranz");
        QVERIFY(shown(ConfigTransfer(opened).readFile(path)));
        QCOMPARE(snapshot(opened), snapshot(saved));
    }
    // Neither round may raise a message box.
    QVERIFY(dialogs.shown.isEmpty());
}

void TestConfigFiles::savedFileHoldsEveryKeyInOneGroup()
{
    ParamStore store;
    const QString path = dir.filePath("layout.cfg");
    QVERIFY(shown(ConfigTransfer(store).writeFile(path)));
    QSettings file(path, QSettings::IniFormat);
    // A saved file holds the q4config group alone, with 44 keys for a fresh store, and no .lock
    // file may remain beside it.
    QCOMPARE(file.childGroups(), QStringList{"q4config"});
    file.beginGroup("q4config");
    QCOMPARE(file.childKeys().size(), 44);
    QCOMPARE(file.value("lineInterface_TestSpeed_Receive").toString(), QStringLiteral("0 10001"));
    QCOMPARE(file.value("testPattern_Type").toString(), QStringLiteral("user"));
    QVERIFY(!QFile::exists(path + ".lock"));
}

void TestConfigFiles::saveReplacesEarlierFile()
{
    ParamStore store;
    const QString path = dir.filePath("again.cfg");
    // Writing twice to one path must replace the first content, shown by the second save's mode
    // coming back.
    QVERIFY(shown(ConfigTransfer(store).writeFile(path)));
    store.setValue("lineInterface_Mode", "Monit");
    QVERIFY(shown(ConfigTransfer(store).writeFile(path)));
    ParamStore opened;
    QVERIFY(shown(ConfigTransfer(opened).readFile(path)));
    QCOMPARE(opened.value("lineInterface_Mode"), QStringLiteral("Monit"));
}

void TestConfigFiles::saveOverForeignFile_data()
{
    QTest::addColumn<QByteArray>("content");
    // Binary bytes, text with no group, and a file that already has another group plus a q4config
    // group holding a key named empty.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff[\xfe=", 20);
    QTest::newRow("text") << QByteArray("just some notes\nwithout = groups\n");
    QTest::newRow("other groups") << QByteArray("[general]\nname=x\n[q4config]\nempty=\n");
}

void TestConfigFiles::saveOverForeignFile()
{
    // The user may pick any existing file to save under; the result must be a configuration.
    QFETCH(QByteArray, content);
    const QString path = dir.filePath("foreign.cfg");
    writeText(path, content);
    ScriptedDialogs dialogs;
    ParamStore store;
    store.setValue("lineInterface_Mode", "Monit");
    QVERIFY(shown(ConfigTransfer(store).writeFile(path)));
    ParamStore opened;
    QVERIFY(shown(ConfigTransfer(opened).readFile(path)));
    QCOMPARE(snapshot(opened), snapshot(store));
    QVERIFY(dialogs.shown.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // The file must start with the group header and hold a single '[', so nothing of the earlier
    // content, foreign groups included, was merged in.
    QVERIFY2(saved.startsWith("[q4config]") && saved.count('[') == 1, saved.constData());
}

void TestConfigFiles::openTakesListedTextsExactly()
{
    const QString path = dir.filePath("mode.cfg");
    writeText(path, "[q4config]\nlineInterface_Mode=Monit\nlineInterface_LineCode=ami\n"
                    "unknownKey=whatever\n");
    ParamStore store;
    QVERIFY(shown(ConfigTransfer(store).readFile(path)));
    QCOMPARE(store.value("lineInterface_Mode"), QStringLiteral("Monit"));
    // A listed text is stored together with its list position; Monit is expected at 2.
    QCOMPARE(store.index("lineInterface_Mode"), 2);
    QCOMPARE(store.value("lineInterface_LineCode"), QStringLiteral("HDB3")); // lower case: kept
}

void TestConfigFiles::missingKeysEmptyFreeValuesAndKeepListed()
{
    const QString path = dir.filePath("partial.cfg");
    writeText(path, "[q4config]\nlineInterface_Mode=Tranz\n");
    ParamStore store;
    store.setValue("insertErrors_Count", "500");
    ScriptedDialogs dialogs;
    QVERIFY(shown(ConfigTransfer(store).readFile(path)));
    QCOMPARE(store.value("lineInterface_Mode"), QStringLiteral("Tranz"));
    // A listed parameter the file leaves out keeps the value it had, 500 here, while a free value
    // the file leaves out becomes empty; neither raises a message.
    QCOMPARE(store.value("insertErrors_Count"), QStringLiteral("500"));
    QCOMPARE(store.value("testPattern_User"), QString());
    QCOMPARE(store.value("contextMenu_Backlight"), QString());
    QVERIFY(dialogs.shown.isEmpty());
    // The next rule run (any edit in the tree) warns about the empty pattern.
    QVERIFY(!shown(store.applyRules()));
    QCOMPARE(dialogs.texts(), QStringList{"'' is not a valid heximal number."});
}

void TestConfigFiles::valuesAParameterCannotTakeAreRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("refused");
    // Each row writes one key into an otherwise complete file of the program's own. The case row
    // shows listed texts match case-sensitively; 100 against 101 marks the top of the backlight
    // range, and upper-case hex is accepted for time slots.
    QTest::newRow("listed, outside the list") << "lineInterface_Mode"
                                              << "PCM31" << true;
    QTest::newRow("listed, other case") << "lineInterface_Mode"
                                        << "monit" << true;
    QTest::newRow("number, -1 (a send would make it ff)") << "contextMenu_LedsBr"
                                                          << "-1" << true;
    QTest::newRow("number above its range") << "contextMenu_Backlight"
                                            << "101" << true;
    QTest::newRow("number that is no number") << "voiceFunction_Volume"
                                              << "loud" << true;
    QTest::newRow("pattern that is not hexadecimal") << "testPattern_User"
                                                     << "00XYZ0" << true;
    QTest::newRow("time that is no time") << "c_basicSettings_MeasTime"
                                          << "1h30" << true;
    QTest::newRow("time slots that are not hexadecimal") << "lineInterface_TestSpeed_Receive"
                                                         << "zz 0" << true;
    QTest::newRow("number at the top of its range") << "contextMenu_Backlight"
                                                    << "100" << false;
    QTest::newRow("time slots in capitals") << "lineInterface_TestSpeed_Receive"
                                            << "6 FFFFFFFF" << false;
}

void TestConfigFiles::valuesAParameterCannotTakeAreRefused()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, refused);
    // The program's own file with one value changed.
    const QString path = dir.filePath("one.cfg");
    {
        ParamStore saved;
        QVERIFY(ConfigTransfer(saved).writeFile(path).succeeded());
        QSettings file(path, QSettings::IniFormat);
        // Destroying the QSettings object at the closing brace writes its change before the read
        // below opens the file.
        file.setValue(QStringLiteral("q4config/") + key, value);
    }
    ParamStore store;
    // A fresh store's value, which a refused value must leave in place.
    const QString before = store.value(key);
    ConfigFileCheck::Result check;
    QVERIFY(ConfigTransfer(store).readFile(path, &check).succeeded());
    // The file is otherwise complete, so nothing is listed as missing.
    QVERIFY(check.missing.isEmpty());
    if (refused) {
        QCOMPARE(check.refused.size(), 1);
        QCOMPARE(check.refused[0].key, key);
        QCOMPARE(check.refused[0].value, value);
        QCOMPARE(store.value(key), before);
    } else {
        QVERIFY(check.refused.isEmpty());
        QCOMPARE(store.value(key), value);
    }
}

void TestConfigFiles::openDoesNotApplyRules()
{
    ParamStore saved;
    // With the unstructured frame and the rules applied, the saved receive value is the "6
    // FFFFFFFF" read back below.
    saved.setValue("lineInterface_StructCycle", "unstr");
    saved.setValue("lineInterface_TestSpeed_Receive", "6");
    saved.applyRules();
    const QString path = dir.filePath("unstr.cfg");
    QVERIFY(shown(ConfigTransfer(saved).writeFile(path)));

    ParamStore opened; // PCM30 lists in force
    QVERIFY(shown(ConfigTransfer(opened).readFile(path)));
    QCOMPARE(opened.value("lineInterface_TestSpeed_Receive"), QStringLiteral("6 FFFFFFFF"));
    // The opened store still offers 31 values for voiceFunction_Ts_Send, the count of its fresh
    // lists, so taking the frame value did not re-run the rules.
    QCOMPARE(opened.param("voiceFunction_Ts_Send")->values.size(), 31);
}

void TestConfigFiles::unreadableOrForeignFileChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: do not create
    QTest::addColumn<QString>("message");    // <path>: the file's path
    const QString noSection = "File is incorrect\n<path>: it has no [q4config] section.";
    QTest::newRow("missing") << "missing.cfg" << QByteArray()
                             << "Can't open file\n<path>: there is no such file.";
    QTest::newRow("directory") << "adir" << QByteArray()
                               << "Can't open file\n<path>: it is a folder, not a file.";
    QTest::newRow("other group") << "other.cfg"
                                 << QByteArray("[general]\nlineInterface_Mode=Monit\n")
                                 << noSection;
    QTest::newRow("no group") << "nogroup.cfg" << QByteArray("lineInterface_Mode=Monit\n")
                              << noSection;
    QTest::newRow("empty file") << "empty.cfg" << QByteArray("") << noSection;
    // The explicit lengths keep the embedded zero bytes in these rows.
    QTest::newRow("binary") << "binary.cfg" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                            << noSection;
    // A configuration that would read, inside a file far too large to be one.
    QTest::newRow("huge") << "huge.cfg"
                          << QByteArray("[q4config]\nlineInterface_Mode=Monit\n"
                                        + QByteArray(2 * 1024 * 1024, ';'))
                          << "File is incorrect\n<path>: it is larger than 1048576 bytes.";
}

void TestConfigFiles::unreadableOrForeignFileChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = dir.filePath(name);
    // "adir" is made as a folder; a null content writes no file, while QByteArray("") is empty but
    // not null, so the empty-file row does write one.
    if (name == "adir")
        QVERIFY(QDir(dir.path()).mkpath(name));
    else if (!content.isNull())
        writeText(path, content);

    ParamStore store;
    store.setValue("lineInterface_Mode", "Tranz");
    const auto before = snapshot(store);
    ScriptedDialogs dialogs;
    QVERIFY(!shown(ConfigTransfer(store).readFile(path)));
    QCOMPARE(snapshot(store), before);
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].kind, UserDialogs::Kind::Critical);
    // One critical box per failed read, captioned "r4id", with the path in native separators in
    // place of <path>.
    QCOMPARE(dialogs.shown[0].caption, QStringLiteral("r4id"));
    QCOMPARE(dialogs.shown[0].text,
             QString(message).replace("<path>", QDir::toNativeSeparators(path)));
}

void TestConfigFiles::failedSaveReportsAndKeepsOldFile()
{
    ParamStore store;
    const QString subdir = dir.filePath("locked");
    QVERIFY(QDir(dir.path()).mkpath("locked"));
    const QString path = subdir + "/kept.cfg";
    QVERIFY(shown(ConfigTransfer(store).writeFile(path)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();

    ScriptedDialogs dialogs;
    store.setValue("lineInterface_Mode", "Monit");
    // A path under a plain file, and a directory that refuses new files: neither may report
    // success, and the earlier file must survive whole.
    QVERIFY(!shown(ConfigTransfer(store).writeFile(path + "/x.cfg")));
    // Owner read and execute only. When the process can still write there, as root can, isWritable
    // stays true and the second save is skipped, so one headline is expected instead of two.
    QVERIFY(QFile::setPermissions(subdir, QFile::ReadOwner | QFile::ExeOwner));
    const bool refused = !QFileInfo(subdir).isWritable();
    if (refused)
        QVERIFY(!shown(ConfigTransfer(store).writeFile(path)));
    // Write permission comes back so the file can be reread and the temporary folder removed.
    QFile::setPermissions(subdir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(dialogs.headlines(), QStringList(refused ? 2 : 1, "Can't open file"));
    QCOMPARE(dialogs.details().at(0), QDir::toNativeSeparators(path + "/x.cfg") + ": "
                                          + QDir::toNativeSeparators(path) + " is not a folder.");
    if (refused) {
        QCOMPARE(dialogs.details().at(1), QDir::toNativeSeparators(path)
                                              + ": permission to write in the folder "
                                              + QDir::toNativeSeparators(subdir) + " is denied.");
    }
    QCOMPARE(dialogs.shown[0].kind, UserDialogs::Kind::Critical);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Both failed saves must leave the first file byte for byte.
    QCOMPARE(file.readAll(), good);
}

void TestConfigFiles::saveOnFullDiskReportsAndKeepsOldFile_data()
{
    // A room of -1 means one byte less than the good file's size, worked out once that size is
    // known.
    QTest::addColumn<int>("room");
    QTest::newRow("512 bytes of room") << 512;
    QTest::newRow("one byte short") << -1;
    QTest::newRow("no room") << 0;
}

void TestConfigFiles::saveOnFullDiskReportsAndKeepsOldFile()
{
    QFETCH(int, room);
    ParamStore store;
    const QString path = dir.filePath("full.cfg");
    QVERIFY(shown(ConfigTransfer(store).writeFile(path)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    // Makes sure the 512-byte row is really too small for the file.
    QVERIFY(good.size() > 512);
    if (room < 0)
        room = int(good.size()) - 1;

    ScriptedDialogs dialogs;
    store.setValue("lineInterface_Mode", "Monit");
    bool saved = true;
    {
        // The limit of room bytes lives only in the inner block, so the reads after it run without
        // it; isActive confirms it was applied.
        FileSizeLimit fullDisk{rlim_t(room)};
        QVERIFY(fullDisk.isActive());
        saved = shown(ConfigTransfer(store).writeFile(path));
    }
    QVERIFY(!saved);
    QCOMPARE(dialogs.headlines(), QStringList{"Can't open file"});
    // The detail must carry a reason from the system, not the fallback ending.
    QVERIFY2(!dialogs.details().at(0).endsWith(QStringLiteral("the system gave no reason.")),
             qPrintable(dialogs.details().at(0)));
    // The draft in the temporary folder meets the limit first, and the message names it.
    QVERIFY2(dialogs.details().at(0).contains(QStringLiteral("temporary folder ")),
             qPrintable(dialogs.details().at(0)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), good);
}

void TestConfigFiles::unusableTemporaryFolderIsNamed()
{
    // The draft of a configuration file is made in the temporary folder: when that fails, the
    // message names that folder, not the file the user chose.
    // A plain file where the folder should be: nothing can be made in it, even by root.
    const QString missing = dir.filePath("not-a-folder");
    {
        QFile plain(missing);
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    // TMPDIR is restored right after the call, before any QVERIFY can return early, so a failure
    // leaves later tests a working temporary folder; a null value means it was unset.
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(missing));
    ParamStore store;
    const Outcome outcome = ConfigTransfer(store).writeFile(dir.filePath("target.cfg"));
    if (previous.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);
    QVERIFY(!outcome.succeeded());
    QVERIFY2(outcome.text.startsWith("Can't open file\n"), qPrintable(outcome.text));
    QVERIFY2(outcome.text.contains("temporary folder " + missing + ": "), qPrintable(outcome.text));
    // A failed draft must not leave the chosen target file behind.
    QVERIFY(!QFile::exists(dir.filePath("target.cfg")));
}

// Runs the tests with a QCoreApplication and no widgets.
QTEST_GUILESS_MAIN(TestConfigFiles)
#include "tst_configfiles.moc"

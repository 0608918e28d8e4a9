// The help window over the "doc" folder, where the help pages and translations are found, and the
// Russian texts from r4id_ru.qm.
#include "app/HelpBrowser.h"
#include "app/HelpForm.h"
#include "app/MenuMnemonics.h"
#include "app/PrivateSettings.h"
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "common/AppSettings.h"
#include "common/DataFolders.h"
#include "common/Translation.h"
#include "sla/SlaEvaluation.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// One ScriptedDialogs lives as long as this test object, and QtTest uses that one object for every
// test function. So `dialogs.shown` collects messages from the whole run, and each check that it
// is empty also fails on a message left by an earlier test.
class TestHelpTranslation : public QObject
{
    Q_OBJECT

private slots:
    void helpOpensAtIndexEachTime();
    void backAndHomeReturnToIndex();
    void pagesAreDecodedAsKoi8r();
    void missingDocFolderShowsEmptyPageWithoutMessage();
    void everyHelpLinkLeadsToAPage();
    void helpFolderBesideProgramOrInstalled_data();
    void helpFolderBesideProgramOrInstalled();
    void translationFollowsUiLanguages_data();
    void translationFollowsUiLanguages();
    // Last: installs the Russian translation for the rest of the process.
    void russianLoadsFromCurrentDirectory();
    // These tests and the two below depend on the Russian texts installed by
    // russianLoadsFromCurrentDirectory. QtTest runs private slots in the order they are declared,
    // so these must stay below it. Run alone, they would compare against English texts.
    void firstStartShowsEveryRussianTabLabel();
    void russianMenuItemsHaveLettersOfTheirOwn();
    void russianSerialNumberHeaderIsShownWhole();
    void russianSessionKnowsVerdictsInBothLanguages_data();
    void russianSessionKnowsVerdictsInBothLanguages();

private:
    // Reads the <title> of the page the browser shows, so the tests can tell which page loaded
    // without looking at its body.
    static QString title(HelpForm *help) { return help->textBrowser->documentTitle(); }
    ScriptedDialogs dialogs;
};

void TestHelpTranslation::helpOpensAtIndexEachTime()
{
    MainformImpl window;
    QVERIFY(QFile::exists(window.documentationFolder() + QStringLiteral("/index.html")));
    // Two rounds. In the second, showing help again must start at index.html, not at remote.html
    // where the first round left the browser before Close.
    for (int time = 0; time < 2; ++time) {
        window.helpFormShow();
        HelpForm *help = window.helpForm;
        QVERIFY(help->isVisible());
        QCOMPARE(help->textBrowser->source().fileName(), QStringLiteral("index.html"));
        QCOMPARE(title(help), QStringLiteral("TarvikRC help"));
        // Following a page by name moves the browser away from the index, so the next round shows
        // that reopening resets it.
        help->textBrowser->setSource(QUrl(QStringLiteral("remote.html")));
        QCOMPARE(title(help), QStringLiteral("Remote view and keys"));
        help->closeButton->click();
        QVERIFY(help->isHidden());
    }
    // Neither opening may put up a message box.
    QVERIFY(dialogs.shown.isEmpty());
}

void TestHelpTranslation::backAndHomeReturnToIndex()
{
    MainformImpl window;
    window.helpFormShow();
    HelpForm *help = window.helpForm;
    // Each button starts from the same page, one link away from the index, so Back and Home are
    // each shown to land on index.html.
    for (QPushButton *button : {help->backButton, help->homeButton}) {
        help->textBrowser->setSource(QUrl(QStringLiteral("connecting.html")));
        QCOMPARE(help->textBrowser->source().fileName(), QStringLiteral("connecting.html"));
        button->click();
        QCOMPARE(help->textBrowser->source().fileName(), QStringLiteral("index.html"));
    }
}

void TestHelpTranslation::pagesAreDecodedAsKoi8r()
{
    // A one-page doc folder in a temporary directory, so the decoding is checked apart from the
    // shipped pages.
    QTemporaryDir doc;
    QFile page(doc.filePath(QStringLiteral("index.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // "Справка" in KOI8-R.
    page.write(
        "<html><head><title>\xf3\xd0\xd2\xc1\xd7\xcb\xc1</title></head><body>x</body></html>");
    page.close();

    HelpForm help;
    // showIndex takes a folder and opens the index.html inside it; the title comes out right only
    // if the page bytes are read as KOI8-R.
    help.showIndex(doc.path());
    QCOMPARE(title(&help), QStringLiteral("Справка"));
    // The decoder is also checked on its own, on a short string with no page around it.
    QCOMPARE(HelpBrowser::decodeKoi8r("\xe1\xc2\xd7"), QStringLiteral("Абв"));
}

void TestHelpTranslation::missingDocFolderShowsEmptyPageWithoutMessage()
{
    QTemporaryDir empty;
    HelpForm help;
    // A "doc" path that does not exist inside an empty temporary directory: the form shows an
    // empty page and must not complain.
    help.showIndex(empty.filePath(QStringLiteral("doc")));
    QVERIFY(help.textBrowser->toPlainText().isEmpty());
    QVERIFY(dialogs.shown.isEmpty());
}

void TestHelpTranslation::everyHelpLinkLeadsToAPage()
{
    MainformImpl window;
    // The shipped pages are read from the folder the window itself uses.
    const QDir doc(window.documentationFolder());
    const QStringList pages = doc.entryList({QStringLiteral("*.html")});
    // At least six pages must exist, so a missing or empty folder fails here instead of passing
    // with nothing checked.
    QVERIFY(pages.size() >= 6);
    const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)\""));
    for (const QString &name : pages) {
        QFile file(doc.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Plain ASCII reads the same in KOI8-R and in every other encoding a browser may guess.
        for (char c : bytes)
            QVERIFY2(static_cast<unsigned char>(c) < 0x80, qPrintable(name));
        // Latin-1 turns each byte into one character. After the ASCII check above, this gives the
        // same text any encoding would.
        auto matches = link.globalMatch(QString::fromLatin1(bytes));
        while (matches.hasNext()) {
            const QString target = matches.next().captured(1);
            // A failure names the page and the missing target, for example "index.html ->
            // missing.html".
            QVERIFY2(doc.exists(target), qPrintable(name + QStringLiteral(" -> ") + target));
        }
    }
}

// A program folder "bin" with its installed data folder beside it, as a prefix holds them.
struct InstalledTree
{
    // Declared first because members are initialised in declaration order: program and data are
    // built from root's path.
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("bin"));
    // Taken from installedDataFolder rather than spelled out, so the tree matches whatever layout
    // that function returns.
    QString data = installedDataFolder(program);

    // Creates the file (and its folders) under the program folder ("beside") or the data folder.
    void add(const QString &where, const QString &name) const
    {
        // Any value other than "beside" selects the data folder, so "installed" in the test data
        // goes there. For example, add("installed", "doc/index.html") creates
        // <data>/doc/index.html.
        const QString path = (where == QLatin1String("beside") ? program : data) + u'/' + name;
        // mkpath creates every missing folder on the way, including the program or data folder
        // itself.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        // Opening for writing creates an empty file; only its existence matters to the tests.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
};

void TestHelpTranslation::helpFolderBesideProgramOrInstalled_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");
    QTest::newRow("beside only") << QStringList{"beside"} << "beside";
    QTest::newRow("installed only") << QStringList{"installed"} << "installed";
    // With an index in both places the folder beside the program wins, whatever order the files
    // were made in.
    QTest::newRow("both: beside wins") << QStringList{"installed", "beside"} << "beside";
    // With no index anywhere, the folder beside the program is still returned; the help window
    // then shows the empty page checked above.
    QTest::newRow("neither: beside, empty page") << QStringList{} << "beside";
}

void TestHelpTranslation::helpFolderBesideProgramOrInstalled()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    InstalledTree tree;
    // Made even when nothing goes beside it, as in "installed only", because add below always
    // writes beside.
    QVERIFY(QDir().mkpath(tree.program));
    for (const QString &where : present)
        tree.add(where, QStringLiteral("doc/index.html"));
    // A "doc" folder without its index does not count.
    tree.add(QStringLiteral("beside"), QStringLiteral("doc/remote.html"));

    const QString folder = HelpForm::helpFolder(tree.program);
    // cleanPath on both sides removes doubled or trailing separators before the compare, for
    // example "bin//doc" against "bin/doc".
    QCOMPARE(QDir::cleanPath(folder),
             QDir::cleanPath((expected == QLatin1String("beside") ? tree.program : tree.data)
                             + QStringLiteral("/doc")));
}

void TestHelpTranslation::translationFollowsUiLanguages_data()
{
    // Each entry holds a location and a file name in one string, split at the first colon in the
    // test.
    QTest::addColumn<QStringList>("files"); // "beside:name" or "installed:name"
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected"); // "beside:name", "installed:name" or empty

    const QStringList both{"installed:r4id_ru.qm", "beside:r4id_ru.qm"};
    // With both copies present the installed one is found. The next row shows that a copy beside
    // the program is found when it is the only one.
    QTest::newRow("russian desktop: installed first")
        << both << QStringList{"ru-RU", "ru"} << "installed:r4id_ru.qm";
    QTest::newRow("russian desktop: beside the program")
        << QStringList{"beside:r4id_ru.qm"} << QStringList{"ru-RU"} << "beside:r4id_ru.qm";
    // ru-UA finds the regional file beside the program, although a plain ru file is installed, so
    // the language match counts for more than the folder order.
    QTest::newRow("regional file preferred")
        << QStringList{"installed:r4id_ru.qm", "beside:r4id_ru_UA.qm"} << QStringList{"ru-UA"}
        << "beside:r4id_ru_UA.qm";
    // de-DE has no file, so the search goes on to the second language, ru-RU.
    QTest::newRow("second choice when the first has no file")
        << both << QStringList{"de-DE", "ru-RU"} << "installed:r4id_ru.qm";
    // English listed first ends the search with no file, meaning the sources' own texts, even
    // though ru-RU follows it.
    QTest::newRow("english first: the sources' texts")
        << both << QStringList{"en-US", "ru-RU"} << "";
    QTest::newRow("C locale") << both << QStringList{"C"} << "";
    QTest::newRow("german only") << both << QStringList{"de"} << "";
    // No .qm file anywhere: an empty result even for a Russian desktop.
    QTest::newRow("no files") << QStringList{} << QStringList{"ru-RU"} << "";
}

void TestHelpTranslation::translationFollowsUiLanguages()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    InstalledTree tree;
    // Installed translations sit in a translations subfolder of the data folder; the expected path
    // below is built from it.
    const QString installed = tree.data + QStringLiteral("/translations");
    for (const QString &file : files) {
        // section(':', 0, 0) is the text before the first colon, and section(':', 1) is the rest.
        // For example, "installed:r4id_ru.qm" gives "installed" and a file written as
        // <data>/translations/r4id_ru.qm.
        const QString where = file.section(u':', 0, 0);
        tree.add(where,
                 (where == QLatin1String("installed") ? QStringLiteral("translations/") : QString())
                     + file.section(u':', 1));
    }
    // Run from a folder without r4id_ru.qm, so only the folders count.
    const QString oldCurrent = QDir::currentPath();
    QTemporaryDir elsewhere;
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const QString found = findTranslation(uiLanguages, translationFolders(tree.program));
    // Restored before any QCOMPARE can end the function, so a failing row does not leave later
    // tests running in the temporary folder.
    QDir::setCurrent(oldCurrent);

    // An empty expected leaves wanted empty, and cleanPath of an empty string stays empty, so "no
    // file" compares as two empty strings.
    QString wanted;
    if (!expected.isEmpty()) {
        const QString where = expected.section(u':', 0, 0);
        wanted = (where == QLatin1String("installed") ? installed : tree.program) + u'/'
                 + expected.section(u':', 1);
    }
    QCOMPARE(QDir::cleanPath(found), QDir::cleanPath(wanted));
}

void TestHelpTranslation::russianLoadsFromCurrentDirectory()
{
    const QString oldCurrent = QDir::currentPath();
    QTemporaryDir withoutFile;
    QVERIFY(QDir::setCurrent(withoutFile.path()));
    // With no file in the current directory, installation reports false and a lookup still returns
    // the English source text.
    QVERIFY(!installTranslation(*qApp));
    QCOMPARE(QCoreApplication::translate("MainForm", "Device view"), QStringLiteral("Device view"));

    QTemporaryDir withFile;
    // Copies the built Russian file, whose path the build gives as TARVIK_QM_FILE, into a second
    // temporary folder as r4id_ru.qm.
    QVERIFY(QFile::copy(QStringLiteral(TARVIK_QM_FILE), withFile.filePath("r4id_ru.qm")));
    QVERIFY(QDir::setCurrent(withFile.path()));
    // The file in the current directory comes first, whatever the desktop's language.
    QCOMPARE(findTranslation({QStringLiteral("en-US")}, {}), withFile.filePath("r4id_ru.qm"));
    // Installed into the application object, so the Russian texts stay active for every later test
    // function in this process.
    QVERIFY(installTranslation(*qApp));
    // The current directory is put back once the texts are loaded; the file is not needed after
    // that.
    QDir::setCurrent(oldCurrent);

    // Cleared settings make the window start as on a first start.
    AppSettings::open().clear();
    MainformImpl window;
    QCOMPARE(window.tabWidget->tabText(0), QStringLiteral("Прибор"));
    QCOMPARE(window.exitAction->text(), QStringLiteral("&Выход"));
    // The Russian item keeps the same Ctrl+Q shortcut as the English one.
    QCOMPARE(window.exitAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    window.connectDevicePushButton->setChecked(true);
    // The settings form's first line-speed entry is translated as well.
    QCOMPARE(window.settingsForm->baudRateComboBox->itemText(0), QStringLiteral("Как в системе"));
}

void TestHelpTranslation::firstStartShowsEveryRussianTabLabel()
{
    // The Russian page names are the longest; the first start makes room for all of them.
    AppSettings::open().clear();
    MainformImpl window;
    // Tab geometry only means something once the window is shown and exposed.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTabBar *tabs = window.tabWidget->tabBar();
    // Tab 4 is the SLA page. The first compare shows the label comes from the translation, and the
    // second shows that a Russian text really was loaded.
    QCOMPARE(tabs->tabText(4), QCoreApplication::translate("MainForm", "Service Level Agreement"));
    QVERIFY(tabs->tabText(4) != QStringLiteral("Service Level Agreement"));
    // Every tab rectangle must lie inside the bar's own rectangle, so no label is cut off or
    // pushed out of view.
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY2(tabs->rect().contains(tabs->tabRect(i)), qPrintable(tabs->tabText(i)));
}

void TestHelpTranslation::russianMenuItemsHaveLettersOfTheirOwn()
{
    MainformImpl window;
    QCOMPARE(window.fileMenu->title(), QStringLiteral("&Файл"));
    // Whatever mnemonicProblems returns is printed in the failure message, one problem per line.
    const QStringList problems = mnemonicProblems(window.menuBar());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // Connected, the connect item reads differently.
    window.connectDevicePushButton->setChecked(true);
    // The connected menus are checked again, because their texts differ from the disconnected
    // ones.
    QVERIFY(mnemonicProblems(window.menuBar()).isEmpty());
    window.connectDevicePushButton->setChecked(false);
}

void TestHelpTranslation::russianSerialNumberHeaderIsShownWhole()
{
    MainformImpl window;
    SettingsFormImpl *form = window.settingsForm;
    form->show();
    // The header's section sizes only settle once the form is shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTreeWidget *testers = form->testerTreeWidget;
    const QString title = testers->headerItem()->text(1);
    QCOMPARE(title, QStringLiteral("Серийный номер"));
    // The width the title needs in the header's own font. Section 1 must be strictly wider: a
    // title 95 pixels wide needs a section of at least 96.
    const int needed = testers->header()->fontMetrics().horizontalAdvance(title);
    QVERIFY2(
        testers->header()->sectionSize(1) > needed,
        qPrintable(QStringLiteral("%1 <= %2").arg(testers->header()->sectionSize(1)).arg(needed)));
    form->hide();
}

// An SLA check stored in English keeps its verdict colours in a report made in Russian, and the
// Russian words are known as well.
void TestHelpTranslation::russianSessionKnowsVerdictsInBothLanguages_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("verdict");
    using SlaEvaluation::Verdict;
    QTest::newRow("English row") << "Not passed" << int(Verdict::NotPassed);
    QTest::newRow("English total") << "Test passed conditionally" << int(Verdict::Conditional);
    // Taken from the loaded translation rather than written out. QtTest calls a _data function
    // just before its test, which here is after the Russian texts are installed.
    QTest::newRow("Russian total")
        << QCoreApplication::translate("SLA", "Test passed") << int(Verdict::Passed);
    // Text that is no verdict maps to None.
    QTest::newRow("not a verdict") << "Total:" << int(Verdict::None);
}

void TestHelpTranslation::russianSessionKnowsVerdictsInBothLanguages()
{
    QFETCH(QString, word);
    QFETCH(int, verdict);
    // Checks that a translation is active; without one the Russian row would only repeat an
    // English one.
    QVERIFY(QCoreApplication::translate("SLA", "Test passed") != QStringLiteral("Test passed"));
    // Compared as int, the same way the data rows store the verdict.
    QCOMPARE(int(SlaEvaluation::verdictOf(word)), verdict);
}

TARVIK_TEST_MAIN_PRIVATE_SETTINGS(TestHelpTranslation)
#include "tst_help_translation.moc"

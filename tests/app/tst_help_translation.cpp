// The help window over the "doc" folder, and the Russian texts from r4id_ru.qm.
#include "PrivateSettings.h"
#include "support/ScriptedDialogs.h"
#include "common/AppSettings.h"
#include "app/HelpBrowser.h"
#include "app/HelpForm.h"
#include "app/SettingsFormImpl.h"
#include "common/Translation.h"
#include "app/mainformimpl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestHelpTranslation : public QObject
{
    Q_OBJECT

private slots:
    void helpOpensAtIndexEachTime();
    void backAndHomeReturnToIndex();
    void pagesAreDecodedAsKoi8r();
    void missingDocFolderShowsEmptyPageWithoutMessage();
    void everyHelpLinkLeadsToAPage();
    // Last: installs the Russian translation for the rest of the process.
    void russianLoadsOnlyFromCurrentDirectory();

private:
    static QString title(HelpForm *help)
    {
        return help->textBrowser->documentTitle();
    }
    ScriptedDialogs dialogs;
};

void TestHelpTranslation::helpOpensAtIndexEachTime()
{
    MainformImpl window;
    QVERIFY(QFile::exists(window.documentationFolder() + QStringLiteral("/index.html")));
    for (int time = 0; time < 2; ++time) {
        window.helpFormShow();
        HelpForm *help = window.helpForm;
        QVERIFY(help->isVisible());
        QCOMPARE(help->textBrowser->source().fileName(), QStringLiteral("index.html"));
        QCOMPARE(title(help), QStringLiteral("TarvikRC help"));
        help->textBrowser->setSource(QUrl(QStringLiteral("remote.html")));
        QCOMPARE(title(help), QStringLiteral("Remote view and keys"));
        help->closeButton->click();
        QVERIFY(help->isHidden());
    }
    QVERIFY(dialogs.shown.isEmpty());
}

void TestHelpTranslation::backAndHomeReturnToIndex()
{
    MainformImpl window;
    window.helpFormShow();
    HelpForm *help = window.helpForm;
    for (QPushButton *button : {help->backButton, help->homeButton}) {
        help->textBrowser->setSource(QUrl(QStringLiteral("connecting.html")));
        QCOMPARE(help->textBrowser->source().fileName(), QStringLiteral("connecting.html"));
        button->click();
        QCOMPARE(help->textBrowser->source().fileName(), QStringLiteral("index.html"));
    }
}

void TestHelpTranslation::pagesAreDecodedAsKoi8r()
{
    QTemporaryDir doc;
    QFile page(doc.filePath(QStringLiteral("index.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // "Справка" in KOI8-R.
    page.write("<html><head><title>\xf3\xd0\xd2\xc1\xd7\xcb\xc1</title></head><body>x</body></html>");
    page.close();

    HelpForm help;
    help.showIndex(doc.path());
    QCOMPARE(title(&help), QStringLiteral("Справка"));
    QCOMPARE(HelpBrowser::decodeKoi8r("\xe1\xc2\xd7"), QStringLiteral("Абв"));
}

void TestHelpTranslation::missingDocFolderShowsEmptyPageWithoutMessage()
{
    QTemporaryDir empty;
    HelpForm help;
    help.showIndex(empty.filePath(QStringLiteral("doc")));
    QVERIFY(help.textBrowser->toPlainText().isEmpty());
    QVERIFY(dialogs.shown.isEmpty());
}

void TestHelpTranslation::everyHelpLinkLeadsToAPage()
{
    MainformImpl window;
    const QDir doc(window.documentationFolder());
    const QStringList pages = doc.entryList({QStringLiteral("*.html")});
    QVERIFY(pages.size() >= 6);
    const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)\""));
    for (const QString &name : pages) {
        QFile file(doc.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Plain ASCII reads the same in KOI8-R and in every other encoding a browser may guess.
        for (char c : bytes)
            QVERIFY2(static_cast<unsigned char>(c) < 0x80, qPrintable(name));
        auto matches = link.globalMatch(QString::fromLatin1(bytes));
        while (matches.hasNext()) {
            const QString target = matches.next().captured(1);
            QVERIFY2(doc.exists(target), qPrintable(name + QStringLiteral(" -> ") + target));
        }
    }
}

void TestHelpTranslation::russianLoadsOnlyFromCurrentDirectory()
{
    const QString oldCurrent = QDir::currentPath();
    QTemporaryDir withoutFile;
    QVERIFY(QDir::setCurrent(withoutFile.path()));
    QVERIFY(!installTranslation(*qApp));
    QCOMPARE(QCoreApplication::translate("MainForm", "Device view"), QStringLiteral("Device view"));

    QTemporaryDir withFile;
    QVERIFY(QFile::copy(QStringLiteral(TARVIK_QM_FILE), withFile.filePath("r4id_ru.qm")));
    QVERIFY(QDir::setCurrent(withFile.path()));
    QVERIFY(installTranslation(*qApp));
    QDir::setCurrent(oldCurrent);

    AppSettings::open().clear();
    MainformImpl window;
    QCOMPARE(window.tabWidget->tabText(0), QStringLiteral("Прибор"));
    QCOMPARE(window.exitAction->text(), QStringLiteral("Выход"));
    QCOMPARE(window.exitAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    window.connectDevicePushButton->setChecked(true);
    QCOMPARE(window.settingsForm->baudRateComboBox->itemText(0), QStringLiteral("Как в системе"));
}

TARVIK_TEST_MAIN_PRIVATE_SETTINGS(TestHelpTranslation)
#include "tst_help_translation.moc"

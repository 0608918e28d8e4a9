/*
 * Shows help pages in the form's browser, always starting from index.html in a chosen folder; Home
 * and Back both return to that page.
 */
#include "app/HelpForm.h"

#include "common/DataFolders.h"

#include <QEvent>
#include <QFileInfo>
#include <QUrl>

HelpForm::HelpForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    connect(homeButton, &QPushButton::clicked, this, &HelpForm::home);
    // "Back" returns to the start page, like "Home": the pages are a flat set under one index.
    connect(backButton, &QPushButton::clicked, this, &HelpForm::home);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void HelpForm::showIndex(const QString &docFolder)
{
    // The folder becomes the search path, so index.html and its relative links resolve there;
    // history is cleared so no page of an earlier folder can be reached.
    textBrowser->setSearchPaths({docFolder});
    textBrowser->clearHistory();
    textBrowser->setSource(QUrl(QStringLiteral("index.html")));
}

QString HelpForm::helpFolder(const QString &programFolder)
{
    // The doc folder beside the program is preferred to the installed data folder; when neither
    // holds index.html, the one beside the program is returned anyway.
    const QString beside = programFolder + QStringLiteral("/doc");
    const QString installed = installedDataFolder(programFolder) + QStringLiteral("/doc");
    for (const QString &folder : {beside, installed}) {
        if (QFileInfo(folder + QStringLiteral("/index.html")).isFile())
            return folder;
    }
    return beside;
}

void HelpForm::home()
{
    textBrowser->home();
}

void HelpForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QWidget::changeEvent(event);
}

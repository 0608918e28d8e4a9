#pragma once

#include <QTextBrowser>

// The help browser. Help pages are stored as KOI8-R text (plain ASCII is a subset of it), so
// HTML files are decoded here rather than guessed from their content.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;

    static QString decodeKoi8r(const QByteArray &bytes);
};

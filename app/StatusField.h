#pragma once

#include <QLabel>

// A status-bar text that gives way when the window is narrow: it asks for room for the whole
// text, accepts much less, and then shows it shortened with "...", so neighbours never overlap
// and nothing is cut off mid-letter (the owner puts the whole text in the tool tip).
class StatusField : public QLabel
{
    Q_OBJECT
public:
    explicit StatusField(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return full; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QString full;
};

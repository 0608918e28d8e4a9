#pragma once

#include <QDialog>
#include <QRect>
#include <QTimer>

class QLabel;

// The transient centred message: one or a few bold lines for a given time, then hidden.
// Used for success and progress only; a new text replaces the shown one and restarts the time.
class ShowMessage : public QDialog
{
    Q_OBJECT

public:
    explicit ShowMessage(QWidget *parent = nullptr, const QString &name = QString(),
                         Qt::WindowFlags flags = {});

    void popup(QString text, quint16 duration);

    // Where the popup goes on a screen of the given geometry: 30 % by 10 % of it, centred.
    static QRect popupGeometry(const QRect &screen);

    QString text() const;
    bool isTimerActive() const { return timer.isActive(); }
    int remainingTime() const { return timer.remainingTime(); }

private:
    QLabel *label = nullptr;
    QTimer timer;
};

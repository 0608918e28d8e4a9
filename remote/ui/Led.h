#pragma once

#include <QWidget>

class QLabel;

// One alarm indicator: the lamp above its name, both centred.
class Led : public QWidget
{
    Q_OBJECT
public:
    explicit Led(QWidget *parent = nullptr);

    // Codes 0 grey, 1 green, 2 red, 3 yellow; any other code leaves the lamp as it is.
    void setState(uchar code);
    uchar state() const { return current; }
    void setLabelText(const QString &text);
    QString labelText() const;

    // The lamp picture of a code: the program's ball image, or a painted ball when the image
    // is missing. Null for codes above 3.
    static QPixmap lamp(uchar code);

private:
    QLabel *lampLabel;
    QLabel *nameLabel;
    uchar current = 0;
};

#pragma once
// Placeholder: the remote view issue replaces this with the alarm LED panel.
#include <QFrame>
class LedFrame : public QFrame
{
    Q_OBJECT
public:
    explicit LedFrame(QWidget *parent = nullptr) : QFrame(parent) {}
};

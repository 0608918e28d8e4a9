#pragma once

#include "common/UserDialogs.h"

#include <functional>

// The real dialogs: QMessageBox and QFileDialog; the popup goes to the main window's ShowMessage.
class QtUserDialogs : public UserDialogs
{
public:
    int message(QWidget *parent, Kind kind, const QString &caption, const QString &text,
                int buttons, int defaultButton, int escapeButton) override;
    QString fileName(FileRequest &request) override;
    void popup(const QString &text, int durationMs) override;
    QString password(QWidget *parent, const QString &caption, const QString &text) override;

    void setPopupHandler(std::function<void(const QString &, int)> handler);

private:
    std::function<void(const QString &, int)> popupHandler;
};

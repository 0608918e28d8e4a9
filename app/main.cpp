#include "common/Translation.h"
#include "app/mainformimpl.h"
#include "common/QtUserDialogs.h"
#include "app/ShowMessage.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Names the installed desktop entry, so Wayland desktops show its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brindlex.TarvikRC"));
    installTranslation(app);

    QtUserDialogs dialogs;
    UserDialogs::install(&dialogs);

    auto *window = new MainformImpl;
    dialogs.setPopupHandler([window](const QString &text, int durationMs) {
        window->showMessage->popup(text, quint16(qBound(0, durationMs, 65535)));
    });
    window->show();
    const int result = app.exec();

    delete window;
    UserDialogs::install(nullptr);
    return result;
}

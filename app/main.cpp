#include "app/ShowMessage.h"
#include "app/mainformimpl.h"
#include "common/QtUserDialogs.h"
#include "common/Translation.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // A file that reaches the user's file-size limit fails its write and is reported, instead of
    // the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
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

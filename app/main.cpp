#include "app/mainformimpl.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto *window = new MainformImpl;
    window->show();
    const int result = app.exec();
    delete window;
    return result;
}

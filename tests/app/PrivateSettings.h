#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// A test main that gives the process its own settings and data folders (XDG_CONFIG_HOME,
// XDG_DATA_HOME), so the tests neither read nor change the user's settings and archive, and
// parallel test programs do not share a store.
#define TARVIK_TEST_MAIN_PRIVATE_SETTINGS(TestClass)                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QTemporaryDir configDir;                                                                   \
        qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());                                \
        qputenv("XDG_DATA_HOME", configDir.path().toLocal8Bit());                                  \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

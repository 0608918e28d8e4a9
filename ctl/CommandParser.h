#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

class CtlRunner;

// The options of one tarvikctl command, with its own --help. parse() gives the exit status when
// the command must end there: 0 after printing the help, the usage status after a mistake.
class CommandParser
{
public:
    CommandParser(const QString &command, const QString &synopsis, const QString &description);

    QCommandLineParser &options() { return parser; }
    std::optional<int> parse(CtlRunner &runner, const QStringList &arguments);
    QString helpText() const;

    // The positional arguments, at least min and at most max of them; a usage error otherwise.
    std::optional<int> expectArguments(CtlRunner &runner, int min, int max);

private:
    QString command;
    QString synopsis;
    QString description;
    QCommandLineParser parser;
};

/*
 * Wraps one QCommandLineParser for a single tarvikctl command. The constructor adds -h/--help, the
 * command adds its own options through options(), and then calls parse() and expectArguments() in
 * that order. Each of these returns an exit status only when the command must stop there;
 * std::nullopt means carry on. helpText() puts the command's own usage line and description before
 * the parser's option list.
 */
#include "ctl/CommandParser.h"
#include "ctl/TarvikCtl.h"

#include "ctl/CtlExit.h"
#include "ctl/CtlRunner.h"

#include <QCoreApplication>

#include <cstdio>

CommandParser::CommandParser(const QString &name, const QString &usage, const QString &text)
    : command(name), synopsis(usage), description(text)
{
    parser.addOption(
        {{QStringLiteral("h"), QStringLiteral("help")}, TarvikCtl::tr("Show this help.")});
}

QString CommandParser::helpText() const
{
    QString options = parser.helpText();
    const qsizetype at = options.indexOf(QStringLiteral("Options:"));
    // Only the part from the "Options:" heading on is kept, because the usage line is built below
    // instead. When the heading is not found, no option list is shown.
    options = at >= 0 ? options.mid(at) : QString();
    // trimmed() drops the trailing space when synopsis is empty, so "identify" with no synopsis
    // gives "Usage: tarvikctl [global options] identify".
    return TarvikCtl::tr("Usage: tarvikctl [global options] %1")
               .arg(command + QLatin1Char(' ') + synopsis)
               .trimmed()
           + QStringLiteral("\n\n") + description + QStringLiteral("\n\n") + options;
}

std::optional<int> CommandParser::parse(CtlRunner &runner, const QStringList &arguments)
{
    // QCommandLineParser takes the first element as the program's name, so "tarvikctl NAME" stands
    // there and the command's own arguments follow it.
    if (!parser.parse(QStringList{QStringLiteral("tarvikctl ") + command} + arguments)) {
        return runner.usageError(command + QStringLiteral(": ") + parser.errorText()
                                 + QLatin1Char('\n')
                                 + TarvikCtl::tr("Try \"tarvikctl %1 --help\".").arg(command));
    }
    // Help is checked only after a successful parse, so "--help --bogus" still ends with the usage
    // error.
    if (parser.isSet(QStringLiteral("help"))) {
        const QByteArray text = helpText().toLocal8Bit();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return CtlExit::Success;
    }
    return std::nullopt;
}

std::optional<int> CommandParser::expectArguments(CtlRunner &runner, int min, int max)
{
    const qsizetype count = parser.positionalArguments().size();
    // Example: for min = max = 0, one stray argument gives "too many arguments."; for min = 1, no
    // argument gives "an argument is missing.".
    if (count < min || count > max) {
        return runner.usageError(command + QStringLiteral(": ")
                                 + (count < min ? TarvikCtl::tr("an argument is missing.")
                                                : TarvikCtl::tr("too many arguments."))
                                 + QLatin1Char('\n')
                                 + TarvikCtl::tr("Try \"tarvikctl %1 --help\".").arg(command));
    }
    return std::nullopt;
}

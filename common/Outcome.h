#pragma once

#include <QMetaType>
#include <QString>

// How an operation ended, as a value: exchanges with the tester, file readers and writers return
// one; the window shows it, the command-line tool prints it. The message texts are the ones the
// user reads (translated where the operation ran).
struct Outcome
{
    enum class Status {
        Done,
        Failed,           // caption and text say why
        Cancelled,        // the user stopped it: nothing to say
        NoPortConfigured, // no port in the settings: the window asks for one
    };
    enum class Severity { Critical, Warning, Information };

    Status status = Status::Done;
    Severity severity = Severity::Critical;
    QString caption;
    QString text;

    bool succeeded() const { return status == Status::Done; }

    static Outcome done() { return {}; }
    static Outcome cancelled() { return {Status::Cancelled, Severity::Critical, {}, {}}; }
    static Outcome noPortConfigured()
    {
        return {Status::NoPortConfigured, Severity::Critical, {}, {}};
    }
    static Outcome failed(const QString &caption, const QString &text,
                          Severity severity = Severity::Critical)
    {
        return {Status::Failed, severity, caption, text};
    }
};

Q_DECLARE_METATYPE(Outcome)

#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct CatalogueEntry;

// What a configuration file gives each parameter, judged against the catalogue before any of it
// reaches the store or the tester: a value a parameter cannot take (a text outside its list, a
// number outside its range, "-1" that a send would turn into ff) is refused by name, and the keys
// the file lacks are listed.
class ConfigFileCheck
{
    Q_DECLARE_TR_FUNCTIONS(ConfigTransfer)

public:
    struct Refused
    {
        QString key;
        QString value;
    };
    struct Result
    {
        QStringList missing;    // catalogue keys the file lacks
        QList<Refused> refused; // values no parameter of that key can take
    };

    // entry gives the file's text for a key, or a null string when the file lacks it.
    static Result check(const std::function<QString(const QString &key)> &entry);
    // True when text is a value the parameter can take.
    static bool accepts(const CatalogueEntry &entry, const QString &text);

    // "The configuration file gives values the tester cannot take: ..." naming key and value.
    static QString refusedText(const QList<Refused> &refused);
    // "The configuration file lacks ...", naming the keys.
    static QString missingText(const QStringList &missing);
};

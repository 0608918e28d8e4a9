// Checks the Russian translation file as Qt Linguist tools leave it: an entry lupdate added and
// nobody translated shows English in the middle of Russian screens, and a lost "%1" or "&" breaks
// a message or a menu accelerator without any build error.

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// One message of the .ts file, with the context it sits in.
struct Entry
{
    QString context;
    QString source;
    QString type;      // "unfinished", "vanished", "obsolete" or empty when finished
    QStringList forms; // the translation, or its plural forms
};

// Walks the XML once and returns every message with its context. On an XML error it keeps the
// entries read so far and writes a message with the line number to *error, which must then not be
// null.
QList<Entry> readEntries(const QByteArray &xml, QString *error)
{
    QList<Entry> entries;
    QXmlStreamReader reader(xml);
    QString context;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.name();
        // TS and context only hold other elements, so the loop goes on into their children; a
        // context's name child then sets the context for the messages after it.
        if (name == u"TS" || name == u"context") {
            continue; // descend
        } else if (name == u"name") {
            context = reader.readElementText();
        } else if (name == u"message") {
            Entry entry;
            entry.context = context;
            // Reads source and translation; location, comment and any other child are skipped
            // whole.
            while (reader.readNextStartElement()) {
                if (reader.name() == u"source") {
                    entry.source = reader.readElementText();
                } else if (reader.name() == u"translation") {
                    entry.type = reader.attributes().value(QLatin1String("type")).toString();
                    QString text;
                    // Collects the translation's own text and each numerusform until the
                    // translation's end tag. readElementText consumes a numerusform up to its end,
                    // so that text is not also added to text.
                    while (!reader.atEnd()) {
                        reader.readNext();
                        if (reader.isCharacters())
                            text += reader.text();
                        else if (reader.isStartElement() && reader.name() == u"numerusform")
                            entry.forms << reader.readElementText();
                        else if (reader.isEndElement() && reader.name() == u"translation")
                            break;
                    }
                    // A plain translation becomes one form; <translation/> gives the single form
                    // "", which problems() reports as empty.
                    if (entry.forms.isEmpty())
                        entry.forms << text;
                } else {
                    reader.skipCurrentElement();
                }
            }
            entries << entry;
        } else {
            // Any other element is skipped whole, children included.
            reader.skipCurrentElement();
        }
    }
    if (reader.hasError())
        *error = reader.errorString() + QStringLiteral(" at line %1").arg(reader.lineNumber());
    return entries;
}

QStringList placeholders(const QString &text)
{
    // Captures whole matches such as %1, %12 or %n. Sorting lets the order change but not the
    // count: "%2 of %1" matches "%1 of %2", while "%1 %1" differs from "%1".
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &m : pattern.globalMatch(text))
        found << m.captured();
    std::sort(found.begin(), found.end());
    return found;
}

int accelerators(QString text)
{
    // The pair is removed first so it does not count: "&Save && Exit" becomes "&Save  Exit" and
    // gives 1.
    text.remove(QStringLiteral("&&")); // a literal ampersand
    return int(text.count(u'&'));
}

// What is wrong with one entry, in words; empty when it is fine.
QStringList problems(const Entry &e)
{
    QStringList found;
    // A type such as unfinished or vanished fails the entry even when its text is right.
    if (!e.type.isEmpty())
        found << e.type;
    // Each plural form is checked against the one source, so every form must keep %n.
    for (const QString &t : e.forms) {
        if (t.trimmed().isEmpty()) {
            found << QStringLiteral("empty translation");
            // An empty form is not compared further, so it gets this one complaint and not also
            // lost placeholders.
            continue;
        }
        if (placeholders(t) != placeholders(e.source))
            found << QStringLiteral("placeholders differ: ") + t;
        if (accelerators(t) != accelerators(e.source))
            found << QStringLiteral("accelerator marker differs: ") + t;
        if (t.count(u'\n') != e.source.count(u'\n'))
            found << QStringLiteral("line breaks differ: ") + t;
        // The trailing space and the trailing colon are compared separately. Source "fps: " ends
        // in a space and translation "кадр/с:" in a colon, so the spaces disagree.
        if (t.endsWith(u' ') != e.source.endsWith(u' ')
            || t.endsWith(u':') != e.source.endsWith(u':'))
            found << QStringLiteral("ending differs: ") + t;
    }
    return found;
}

QString report(const QList<Entry> &entries)
{
    QStringList lines;
    for (const Entry &e : entries) {
        const QStringList p = problems(e);
        if (!p.isEmpty())
            lines << QStringLiteral("%1 \"%2\": %3").arg(e.context, e.source, p.join(u"; "));
    }
    return lines.join(u'\n');
}

QByteArray file(const QByteArray &messages)
{
    // Wraps test messages in a minimal TS document with one context, Meas, so readEntries sees the
    // structure of a real file.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
           "<TS version=\"2.1\" language=\"ru_RU\">\n<context>\n    <name>Meas</name>\n"
           + messages + "</context>\n</TS>\n";
}

} // namespace

// Checks the real file, then checks the checker itself on hand-made entries.
class TestTranslationFile : public QObject
{
    Q_OBJECT

private slots:
    void theRussianFileIsComplete()
    {
        QFile ts(QStringLiteral(TARVIK_TS_FILE));
        QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.errorString()));
        QString error;
        const QList<Entry> entries = readEntries(ts.readAll(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // An empty result would leave report() empty and let the test pass, so a file that yields
        // no entries fails here.
        QVERIFY(!entries.isEmpty());
        const QString faults = report(entries);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("r4id_ru.ts needs work (run the update_translations "
                                           "target, then translate):\n")
                            + faults));
    }

    // The check itself: each faulty entry is caught, a sound one passes.
    void faultsAreCaught_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("fault");

        QTest::newRow("sound") << QByteArray("<message><source>Loading data</source>"
                                             "<translation>Загрузка данных</translation></message>")
                               << QString();
        QTest::newRow("sound plural")
            << QByteArray("<message numerus=\"yes\"><source>%n part(s)</source><translation>"
                          "<numerusform>%n участок</numerusform><numerusform>%n участка"
                          "</numerusform><numerusform>%n участков</numerusform></translation>"
                          "</message>")
            << QString();
        QTest::newRow("unfinished")
            << QByteArray("<message><source>Error</source>"
                          "<translation type=\"unfinished\">Ошибка</translation></message>")
            << QStringLiteral("unfinished");
        // Both unfinished and empty translation are reported; this row checks only the latter.
        QTest::newRow("new, empty")
            << QByteArray("<message><source>Error</source>"
                          "<translation type=\"unfinished\"></translation></message>")
            << QStringLiteral("empty translation");
        // A <translation/> with no type is caught only by the empty-form check.
        QTest::newRow("empty, not marked")
            << QByteArray("<message><source>Error</source><translation/></message>")
            << QStringLiteral("empty translation");
        QTest::newRow("vanished from the sources")
            << QByteArray("<message><source>Old</source>"
                          "<translation type=\"vanished\">Старое</translation></message>")
            << QStringLiteral("vanished");
        QTest::newRow("empty plural form")
            << QByteArray("<message numerus=\"yes\"><source>%n part(s)</source><translation>"
                          "<numerusform>%n участок</numerusform><numerusform></numerusform>"
                          "<numerusform>%n участков</numerusform></translation></message>")
            << QStringLiteral("empty translation");
        QTest::newRow("placeholder lost")
            << QByteArray("<message><source>Hours since %1 UTC</source>"
                          "<translation>Часы от UTC</translation></message>")
            << QStringLiteral("placeholders differ");
        // &amp; is the XML form of &, so the source reads "&File" and has one accelerator, against
        // none in the translation.
        QTest::newRow("accelerator lost") << QByteArray("<message><source>&amp;File</source>"
                                                        "<translation>Файл</translation></message>")
                                          << QStringLiteral("accelerator marker differs");
        QTest::newRow("line break lost")
            << QByteArray("<message><source>Configuration was \nsucsessfully load</source>"
                          "<translation>Конфигурация успешно загружена</translation></message>")
            << QStringLiteral("line breaks differ");
        QTest::newRow("trailing space lost")
            << QByteArray("<message><source>fps: </source>"
                          "<translation>кадр/с:</translation></message>")
            << QStringLiteral("ending differs");
    }

    void faultsAreCaught()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, fault);
        QString error;
        // Indented and wrapped as lupdate writes messages. Exactly one entry must come back, and
        // the fault is matched as a substring because each problem is followed by the
        // translation's text.
        const QList<Entry> entries = readEntries(file("    " + message + "\n"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(entries.size(), 1);
        const QString faults = report(entries);
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        else
            QVERIFY2(faults.contains(fault), qPrintable(faults));
    }
};

// Runs with a QCoreApplication; nothing here needs widgets.
QTEST_GUILESS_MAIN(TestTranslationFile)
#include "tst_translation_file.moc"

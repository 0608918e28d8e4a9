// The current job: File > Job... sets it, the status bar shows it, the settings store keeps it
// across restarts, and clearing the fields ends it.
#include "app/JobForm.h"
#include "app/PrivateSettings.h"
#include "app/StatusField.h"
#include "app/mainformimpl.h"
#include "archive/JobDetails.h"
#include "common/AppSettings.h"
#include "support/ScriptedDialogs.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

// init builds a fresh window and fresh scripted dialogs after the settings are cleared, so no
// stored job carries over from one test to the next.
class TestJobs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settingsKeepEveryField();
    void jobDialogSetsTheJobShownAndRemembered();
    void okNeedsACircuitIdUnlessEveryFieldIsCleared();

private:
    QString jobText() const;
    void fill(JobForm *form, const char *name, const QString &text);

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<MainformImpl> window;
};

void TestJobs::init()
{
    // Cleared before the window is built, because the window picks up the stored job when it is
    // constructed, as the restart step below shows.
    AppSettings::open().clear();
    dialogs = std::make_unique<ScriptedDialogs>();
    window = std::make_unique<MainformImpl>();
}

void TestJobs::cleanup()
{
    // The window goes before the scripted dialogs, so anything it does while being destroyed still
    // finds them.
    window.reset();
    dialogs.reset();
}

QString TestJobs::jobText() const
{
    auto *field = window->statusBar()->findChild<StatusField *>(QStringLiteral("jobLabel"));
    // Returns a visible marker instead of dereferencing null, so a missing field shows up in the
    // QCOMPARE message.
    return field ? field->fullText() : QStringLiteral("<no job field>");
}

void TestJobs::fill(JobForm *form, const char *name, const QString &text)
{
    // Line edits are tried first. Any other name must belong to a plain-text edit, or the test
    // fails naming the field.
    if (auto *line = form->findChild<QLineEdit *>(QLatin1String(name))) {
        line->setText(text);
        return;
    }
    auto *notes = form->findChild<QPlainTextEdit *>(QLatin1String(name));
    // QVERIFY2 only returns from this helper. The calling test keeps running, but QtTest has
    // already recorded the failure.
    QVERIFY2(notes, name);
    notes->setPlainText(text);
}

void TestJobs::settingsKeepEveryField()
{
    // Cyrillic text, a semicolon and a line break check that storage gives such values back
    // unchanged.
    const JobDetails job{"E1-0042",        "Северная сеть", "Exchange 5",
                         "Tower 12; roof", "Anna",          "two\nlines"};
    {
        QSettings settings = AppSettings::open();
        JobSettings::write(settings, job);
    }
    QSettings settings = AppSettings::open();
    QCOMPARE(JobSettings::read(settings), job);
}

void TestJobs::jobDialogSetsTheJobShownAndRemembered()
{
    QCOMPARE(jobText(), QStringLiteral("No job: File > Job... names one"));
    QVERIFY(window->fileMenu->actions().contains(window->jobAction));

    window->jobAction->trigger();
    auto *form = window->findChild<JobForm *>(QStringLiteral("jobForm"));
    QVERIFY(form);
    QTRY_VERIFY(form->isVisible());
    // Surrounding spaces are trimmed; the stored circuit id is "E1-0042".
    fill(form, "circuitIdLineEdit", QStringLiteral(" E1-0042 "));
    fill(form, "customerLineEdit", QStringLiteral("Northern Grid"));
    fill(form, "siteALineEdit", QStringLiteral("Exchange 5"));
    fill(form, "siteBLineEdit", QStringLiteral("Tower 12"));
    fill(form, "operatorLineEdit", QStringLiteral("Anna"));
    fill(form, "notesTextEdit", QStringLiteral("after the repair"));
    auto *buttons = form->findChild<QDialogButtonBox *>(QStringLiteral("jobButtonBox"));
    QVERIFY(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!form->isVisible());

    const JobDetails expected{"E1-0042",  "Northern Grid", "Exchange 5",
                              "Tower 12", "Anna",          "after the repair"};
    QCOMPARE(window->currentJob(), expected);
    // The status bar shows the circuit id and the customer joined by an em dash.
    QCOMPARE(jobText(), QString::fromUtf8("Job: E1-0042 \u2014 Northern Grid"));

    // Cancel keeps the job as it was.
    window->jobAction->trigger();
    QTRY_VERIFY(form->isVisible());
    fill(form, "circuitIdLineEdit", QStringLiteral("other"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(window->currentJob(), expected);

    // A restart (even one that never ends cleanly) finds the job again.
    window.reset();
    // The new window finds the job through the settings when it is constructed.
    window = std::make_unique<MainformImpl>();
    QCOMPARE(window->currentJob(), expected);
    QCOMPARE(jobText(), QString::fromUtf8("Job: E1-0042 \u2014 Northern Grid"));
}

void TestJobs::okNeedsACircuitIdUnlessEveryFieldIsCleared()
{
    // Starts from a job that has only a circuit id and a customer.
    window->setCurrentJob({"C-1", "Customer", {}, {}, {}, {}});
    window->jobAction->trigger();
    auto *form = window->findChild<JobForm *>(QStringLiteral("jobForm"));
    QVERIFY(form);
    QTRY_VERIFY(form->isVisible());
    QPushButton *ok = form->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isEnabled());
    // Clearing only the circuit id disables Ok, as the next check shows.
    fill(form, "circuitIdLineEdit", QString());
    QVERIFY(!ok->isEnabled()); // a customer without a circuit names no job
    fill(form, "customerLineEdit", QString());
    QVERIFY(ok->isEnabled()); // everything cleared: the job ends
    QTest::mouseClick(ok, Qt::LeftButton);
    // Ok with every field empty clears the current job, and the status bar goes back to its no-job
    // text.
    QVERIFY(window->currentJob().isEmpty());
    QCOMPARE(jobText(), QStringLiteral("No job: File > Job... names one"));
}

TARVIK_TEST_MAIN_PRIVATE_SETTINGS(TestJobs)
#include "tst_jobs.moc"

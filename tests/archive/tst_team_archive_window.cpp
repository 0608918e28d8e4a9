// The window with a team archive: downloads kept locally while the server is away, told once
// in the status bar instead of a box per download, marked in the archive window, delivered once
// when the server is back (the password asked once and never written to the settings).
#include "app/ArchiveForm.h"
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "archive/Archive.h"
#include "common/AppSettings.h"
#include "support/PostgresCluster.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Deliveries run on their own thread; this only bounds a hang.
constexpr int DeliveryTimeoutMs = 60000;

ArchiveEntry download(const QString &circuit)
{
    ArchiveEntry entry;
    entry.kind = EntryKind::Jitter;
    entry.job.circuitId = circuit;
    entry.reply = "atm3\r\n1;0.5;\r\nOK\r\n";
    entry.shown = "N;Jitter, UI;\n1;0.5;\n";
    return entry;
}

QStringList column(QTableWidget *table, int c)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << table->item(r, c)->text();
    return texts;
}

} // namespace

class TestTeamArchiveWindow : public QObject
{
    Q_OBJECT

private slots:
    void downloadsWaitWhileTheServerIsAwayAndArriveOnce();
};

void TestTeamArchiveWindow::downloadsWaitWhileTheServerIsAwayAndArriveOnce()
{
    PostgresCluster cluster;
    QVERIFY2(cluster.start(), qPrintable(cluster.error()));
    QVERIFY2(cluster.createDatabase(QStringLiteral("team")), qPrintable(cluster.error()));
    QVERIFY(cluster.execute(QStringLiteral("postgres"),
                            QStringLiteral("CREATE ROLE teammate LOGIN PASSWORD 'secret'")));
    QVERIFY(cluster.execute(QStringLiteral("team"),
                            QStringLiteral("GRANT ALL ON SCHEMA public TO teammate")));
    QVERIFY2(cluster.stop(), qPrintable(cluster.error()));

    ScriptedDialogs dialogs;
    dialogs.passwords.enqueue(QStringLiteral("secret"));
    MainformImpl window;
    TeamArchiveSettings team;
    team.enabled = true;
    team.host = cluster.socketFolder();
    team.port = cluster.port();
    team.database = QStringLiteral("team");
    team.user = QStringLiteral("teammate");
    // Through the settings dialog, as a user sets it.
    SettingsFormImpl *settings = window.settingsForm;
    settings->teamArchiveGroupBox->setChecked(true);
    settings->teamHostLineEdit->setText(team.host);
    settings->teamPortSpinBox->setValue(team.port);
    settings->teamDatabaseLineEdit->setText(team.database);
    settings->teamUserLineEdit->setText(team.user);
    settings->okPushButton->click();
    QCOMPARE(settings->teamArchive(), team);
    auto *status = window.findChild<QLabel *>(QStringLiteral("teamArchiveLabel"));
    QVERIFY(status);

    window.archiveDownload(download(QStringLiteral("C1")));
    window.archiveDownload(download(QStringLiteral("C2")));
    QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QLatin1String("cannot be reached: 2")),
                             DeliveryTimeoutMs);
    QVERIFY(status->isVisibleTo(&window));
    QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join('\n')));

    window.archiveAction->trigger();
    auto *form = window.findChild<ArchiveForm *>(QStringLiteral("archiveForm"));
    auto *table = form->findChild<QTableWidget *>(QStringLiteral("entriesTable"));
    QCOMPARE(column(table, 7), (QStringList{"not yet shared", "not yet shared"}));

    // The server is back: the next delivery asks for the password once and takes both.
    QVERIFY2(cluster.start(), qPrintable(cluster.error()));
    window.archiveDownload(download(QStringLiteral("C3")));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Team archive: shared"),
                              DeliveryTimeoutMs);
    QCOMPARE(dialogs.passwordQuestions.size(), 1);
    QVERIFY(dialogs.shown.isEmpty());
    form->refresh();
    QCOMPARE(column(table, 7), (QStringList{"team", "team", "team"}));

    ArchiveLocation where = *team.location();
    where.password = QStringLiteral("secret");
    Archive shared(where);
    QList<ArchiveSummary> rows;
    QVERIFY(shared.list({}, rows).succeeded());
    QCOMPARE(rows.size(), 3);
    QList<qint64> waiting;
    QVERIFY(window.downloadArchive()->waitingEntries(waiting).succeeded());
    QVERIFY(waiting.isEmpty());

    // The settings keep the server, never the password.
    QSettings store = AppSettings::open();
    store.sync();
    QCOMPARE(TeamArchiveSettings::read(store), team);
    QFile file(store.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    QVERIFY(stored.contains("teammate"));
    QVERIFY(!stored.contains("secret"));
}

int main(int argc, char *argv[])
{
    // Settings and the archive of their own: the user's are neither read nor changed.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("PGPASSFILE", (home.path() + QStringLiteral("/no-pgpass")).toLocal8Bit());
    qunsetenv("PGPASSWORD");
    QApplication app(argc, argv);
    TestTeamArchiveWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_team_archive_window.moc"

// Whole-file saving (tables, texts, structure files, reports, pictures): on a disk that fills up
// part way the save fails, says so, and leaves the earlier file as it was.
#include "common/FileProblem.h"
#include "common/WholeFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A missing file reads as <missing> rather than as empty bytes, so it can never pass for the
    // expected content, the empty-file row included.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray pattern(int size)
{
    // A repeating run of a to z, so a cut or shifted write would not compare equal.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void saveOnFullDiskKeepsOldFile_data();
    void saveOnFullDiskKeepsOldFile();
    void saveThatFitsReplacesFile_data();
    void saveThatFitsReplacesFile();
    void failureNamesFileAndReason_data();
    void failureNamesFileAndReason();
};

void TestWholeFile::saveOnFullDiskKeepsOldFile_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("room");

    // Every row asks for more bytes than the size limit allows, from one byte over down to no room
    // at all.
    QTest::newRow("3011-byte table, 512 bytes of room") << 3011 << 512;
    QTest::newRow("10000 bytes, 4096 of room") << 10000 << 4096;
    QTest::newRow("larger than the write buffer") << 40000 << 16384;
    QTest::newRow("one byte short") << 1000 << 999;
    QTest::newRow("no room at all") << 10 << 0;
}

void TestWholeFile::saveOnFullDiskKeepsOldFile()
{
    QFETCH(int, size);
    QFETCH(int, room);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.csv"));
    const QByteArray old("old;\nfile;\n");
    // The earlier file that the failed save must leave as it was.
    QVERIFY(WholeFile::write(path, old));

    bool saved = true;
    QString error;
    {
        // The size limit lives only inside this block, so reading the file back and listing the
        // folder happen outside it.
        FileSizeLimit limit{rlim_t(room)};
        QVERIFY(limit.isActive());
        saved = WholeFile::write(path, pattern(size), &error);
    }
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(fileBytes(path), old);
    // No half-written temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.csv")});
}

void TestWholeFile::saveThatFitsReplacesFile_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("room");

    // An empty save succeeds even with no room, and a save exactly as large as the room fits.
    QTest::newRow("empty file") << 0 << 0;
    QTest::newRow("exactly the room there is") << 4096 << 4096;
    QTest::newRow("larger than the write buffer") << 40000 << (1 << 20);
}

void TestWholeFile::saveThatFitsReplacesFile()
{
    QFETCH(int, size);
    QFETCH(int, room);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.txt"));
    // Written first so the comparison shows the new bytes replaced it.
    QVERIFY(WholeFile::write(path, "old"));
    const QByteArray bytes = pattern(size);
    {
        FileSizeLimit limit{rlim_t(room)};
        QVERIFY(WholeFile::write(path, bytes));
    }
    QCOMPARE(fileBytes(path), bytes);
}

void TestWholeFile::failureNamesFileAndReason_data()
{
    QTest::addColumn<QString>("name"); // in a folder holding the file "plain" and the folder "sub"
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason");

    QTest::newRow("write: no such folder")
        << "none/out.csv" << true << false << "the folder <dir>/none does not exist.";
    QTest::newRow("write: a folder of that name")
        << "sub" << true << false << "there is a folder of that name.";
    QTest::newRow("write: a file where the folder should be")
        << "plain/out.csv" << true << false << "<dir>/plain is not a folder.";
    // A save over the size limit gets the system's own text for a file that is too large instead
    // of one of the fixed reasons.
    QTest::newRow("write: disk full gives the system's reason")
        << "out.csv" << true << true << "File too large.";
    QTest::newRow("read: no such file")
        << "missing.cfg" << false << false << "there is no such file.";
    QTest::newRow("read: a folder") << "sub" << false << false << "it is a folder, not a file.";
    QTest::newRow("read: no such folder")
        << "none/in.cfg" << false << false << "the folder <dir>/none does not exist.";
}

void TestWholeFile::failureNamesFileAndReason()
{
    QFETCH(QString, name);
    QFETCH(bool, write);
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // Creates the file plain, so plain/out.csv has a file where its folder should be.
    QVERIFY(WholeFile::write(dir.filePath(QStringLiteral("plain")), "x"));
    const QString path = dir.filePath(name);
    QString error;
    if (write) {
        // The limit, 16 bytes against 1000 to write, is set only for the full-disk row and stays
        // in force until the end of this branch.
        std::optional<FileSizeLimit> limit;
        if (fullDisk)
            limit.emplace(16);
        QVERIFY(!WholeFile::write(path, pattern(1000), &error));
    } else {
        QFile file(path);
        // Opening must fail, except that a folder may open on some systems; either way errorString
        // supplies the reason.
        QVERIFY(!file.open(QIODevice::ReadOnly) || QFileInfo(path).isDir());
        error = file.errorString();
    }
    const QString text = FileProblem::message(
        QStringLiteral("Can't open file"), path,
        write ? FileProblem::Access::Write : FileProblem::Access::Read, error);
    // The message shows paths with native separators, so the expected text swaps <dir> for the
    // folder in that form.
    const QString native = QDir::toNativeSeparators(dir.path());
    QCOMPARE(text, QStringLiteral("Can't open file\n") + QDir::toNativeSeparators(path)
                       + QStringLiteral(": ") + QString(reason).replace("<dir>", native));
}

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"

// Whole-file saving (tables, texts, structure files, reports, pictures): on a disk that fills up
// part way the save fails, says so, and leaves the earlier file as it was.
#include "support/FileSizeLimit.h"
#include "common/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray pattern(int size)
{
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
};

void TestWholeFile::saveOnFullDiskKeepsOldFile_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("room");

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
    QVERIFY(WholeFile::write(path, old));

    bool saved = true;
    QString error;
    {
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
    QVERIFY(WholeFile::write(path, "old"));
    const QByteArray bytes = pattern(size);
    {
        FileSizeLimit limit{rlim_t(room)};
        QVERIFY(WholeFile::write(path, bytes));
    }
    QCOMPARE(fileBytes(path), bytes);
}

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"

#include "meas/CsvWriter.h"

#include <QSaveFile>
#include <QStringEncoder>

namespace CsvWriter {

QByteArray localEncoded(const QString &text)
{
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(text);
}

QByteArray csvText(const QStringList &headers, const QList<QStringList> &rows)
{
    QString text;
    for (const QString &h : headers) {
        text += h;
        text += QLatin1Char(';');
    }
    text += QLatin1Char('\n');
    for (const QStringList &row : rows) {
        for (const QString &cell : row) {
            text += cell;
            text += QLatin1Char(';');
        }
        text += QLatin1Char('\n');
    }
    return localEncoded(text);
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace CsvWriter

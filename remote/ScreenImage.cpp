#include "remote/ScreenImage.h"

#include "common/WholeFile.h"

#include "remote/FrameDecoder.h"

#include <QBuffer>
#include <QImageWriter>

namespace ScreenImage {

QImage blank()
{
    QImage image(FrameDecoder::Width, FrameDecoder::Height, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int c = 0; c < 8; ++c)
        palette.append(qRgb(c & 4 ? 255 : 0, c & 2 ? 255 : 0, c & 1 ? 255 : 0));
    image.setColorTable(palette);
    image.fill(0);
    // The decoder writes pixel i at bits()[i]: rows must follow each other without padding.
    Q_ASSERT(image.bytesPerLine() == FrameDecoder::Width);
    return image;
}

bool writeFile(const QImage &image, const QString &path, const QByteArray &format, QString *error)
{
    if (format.isEmpty() || image.isNull())
        return false;
    // Encoded whole first, then written so that a full disk or a size limit is seen and the
    // old file stays.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    return WholeFile::write(path, bytes, error);
}

} // namespace ScreenImage

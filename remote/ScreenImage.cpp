#include "remote/ScreenImage.h"

#include "remote/FrameDecoder.h"

#include <QImageWriter>
#include <QSaveFile>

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

bool writeFile(const QImage &image, const QString &path, const QByteArray &format)
{
    if (format.isEmpty() || image.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    return writer.write(image) && file.commit();
}

} // namespace ScreenImage

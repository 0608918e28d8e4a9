#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The tester's screen as a picture (QtGui, no widgets, no display): the window mirrors it, the
// command-line tool saves it.
namespace ScreenImage {

// 320 x 240 in the tester's eight colours (red in bit 2, green in bit 1, blue in bit 0 of the
// index), all black; one byte a pixel with rows back to back, so FrameDecoder paints into bits().
QImage blank();

// Writes the picture whole or not at all, in format ("png", "jpg", ...); false when it cannot.
bool writeFile(const QImage &image, const QString &path, const QByteArray &format,
               QString *error = nullptr); // error: why not, in the system's words

} // namespace ScreenImage

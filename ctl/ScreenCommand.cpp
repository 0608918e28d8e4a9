// One mirrored screen, saved as a picture: the remote view's polling loop until the first frame
// that decodes.
#include "ctl/Commands.h"
#include "ctl/TarvikCtl.h"

#include "ctl/CommandParser.h"
#include "ctl/CtlExit.h"
#include "ctl/CtlRunner.h"

#include "link/JobContext.h"
#include "remote/FrameDecoder.h"
#include "remote/PollingJob.h"
#include "remote/PortThread.h"
#include "remote/ScreenImage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>

namespace CtlCommands {

namespace {
// Frames that run past the last pixel are not shown; after this many the tester is given up.
constexpr int MaxDiscardedFrames = 5;
} // namespace

int screen(CtlRunner &runner, const QStringList &arguments)
{
    CommandParser command(
        QStringLiteral("screen"), QStringLiteral("-o FILE.png"),
        TarvikCtl::tr("Save one mirrored screen of the tester as a picture; the file's "
                      "suffix names the format (PNG without one)."));
    command.options().addOption({{QStringLiteral("o"), QStringLiteral("output")},
                                 TarvikCtl::tr("The picture to write."),
                                 QStringLiteral("file")});
    if (const auto end = command.parse(runner, arguments))
        return *end;
    if (const auto end = command.expectArguments(runner, 0, 0))
        return *end;
    const QString path = command.options().value(QStringLiteral("output"));
    if (path.isEmpty())
        return runner.usageError(
            TarvikCtl::tr("screen: say where to write the picture with -o FILE.png."));
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty())
        format = "png";
    if (!QImageWriter::supportedImageFormats().contains(format))
        return runner.usageError(TarvikCtl::tr("screen: cannot write pictures of the kind \"%1\".")
                                     .arg(QString::fromLatin1(format)));

    PortThread thread;
    thread.reset();
    QImage image = ScreenImage::blank();
    bool shown = false;
    int discarded = 0;
    QObject receiver;
    QObject::connect(
        &thread, &PortThread::frameReady, &receiver,
        [&] {
            if (!thread.claimFrame())
                return;
            const FrameDecoder::Outcome decoded = FrameDecoder::decode(
                thread.frameBuffer(), PortThread::FrameBufferSize, image.bits());
            if (decoded == FrameDecoder::Outcome::Shown)
                shown = true;
            else
                ++discarded;
            if (shown || discarded >= MaxDiscardedFrames)
                thread.requestStop();
            thread.releaseFrame();
        },
        Qt::QueuedConnection);
    const Outcome outcome
        = runner.run([&thread](JobContext &context) { return PollingJob::run(context, thread); },
                     TarvikCtl::tr("Fetching the screen"));
    if (!outcome.succeeded())
        return runner.failure(outcome);
    if (!shown) {
        return runner.failure(
            Outcome::failed({}, TarvikCtl::tr("The tester's screen frames could not be decoded.")));
    }
    // The picture as the window saves it: its mirrored screen is a pixmap, 32 bits a pixel,
    // made at the display's resolution, which for a standard display (and with no display at
    // all) is 96 dots per inch.
    QImage shot = image.convertToFormat(QImage::Format_RGB32);
    constexpr int DotsPerMeterAt96Dpi = 3780;
    shot.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    shot.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    QString reason;
    if (!ScreenImage::writeFile(shot, path, format, &reason))
        return runner.fileError(
            QCoreApplication::translate("MainformImpl", "Can't save screenshot."), path, reason);
    return CtlExit::Success;
}

} // namespace CtlCommands

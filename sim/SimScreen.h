#pragma once

#include <QByteArray>
#include <QString>

// The simulated tester's 320 x 240 eight-colour display: reacts to key bytes and knows how to
// put itself on the wire as the complete reply to "at-\n".
// Not thread-safe: the simulator calls it from its own thread only.
class SimScreen
{
public:
    static constexpr int Width = 320;
    static constexpr int Height = 240;
    static constexpr int PixelCount = Width * Height;

    enum class Page { MainMenu, Measurement, Results, Configuration, Settings, About, Standby };

    SimScreen();
    void pressKey(char keyByte);
    void setClock(qint64 msSinceStart); // the status line's time
    // Everything the tester sends after receiving "at-\n": echo, header and the run-length
    // coded frame with its end marker. overrun: runs that go past the last pixel.
    QByteArray frameReply(bool overrun = false) const;

    Page page() const { return current; }
    void showPage(Page page); // as if the user had navigated there
    bool running() const { return measuring; }

    // The picture as it stands: one colour index (0..7) per pixel, row by row.
    QByteArray pixels() const;
    // The wire form of a picture: echo "at-\r\n", a two-byte width, the runs (at most 8191
    // pixels each, colour in the top three bits), then the end marker 0x00 0x00.
    static QByteArray encode(const QByteArray &pixels, bool overrun = false);

private:
    static constexpr int MenuItems = 5;
    static constexpr int ConfigItems = 5;

    void render(QByteArray &px) const;
    void renderMainMenu(QByteArray &px) const;
    void renderMeasurement(QByteArray &px) const;
    void renderResults(QByteArray &px) const;
    void renderConfiguration(QByteArray &px) const;
    void renderSettings(QByteArray &px) const;
    void renderAbout(QByteArray &px) const;
    void renderStandby(QByteArray &px) const;
    QString softKey(int index) const;
    qint64 measuredSeconds() const;

    Page current = Page::MainMenu;
    Page beforeStandby = Page::MainMenu;
    int menuCursor = 0;
    int configCursor = 0;
    int configChoice[ConfigItems] = {0, 0, 0, 0, 0};
    int contrast = 5;
    bool measuring = false;
    qint64 clockMs = 0;
    qint64 measureStartMs = 0;
    qint64 measuredMs = 0; // accumulated while stopped
    int injectedErrors = 0;
};

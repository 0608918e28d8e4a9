/*
 * Draws the simulated tester's display into a one-byte-per-pixel buffer and turns that picture
 * into the run-length coded reply to "at-". pressKey changes the page, the cursors, the contrast
 * and the measurement timer from single key bytes. render reads that state and paints the title
 * bar, the page body, the F1..F4 soft keys and the status line, using fillRect and drawText over
 * the built-in 5 x 7 font. clockMs changes only in setClock, so the caller sets the clock before
 * each frame; otherwise the status time, elapsed time, level bar and standby clock do not move.
 * frameReply simply chains pixels() and encode().
 */
#include "sim/SimScreen.h"

#include <QTime>

#include <algorithm>
#include <array>

namespace {

// The char underlying type lets these values go straight into the pixel buffer as colour indices
// 0..7.
enum Colour : char { Black, Blue, Green, Cyan, Red, Magenta, Yellow, White };

// A 5 x 7 font: seven rows per glyph, bit 4 is the leftmost column. Lower case draws as upper.
struct Glyph
{
    char ch;
    std::array<quint8, 7> rows;
};

// glyphFor searches this table linearly. A character with no entry, the space included, draws as
// an empty cell that still takes up its advance.
constexpr Glyph font[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
    {'/', {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00}},
    {'%', {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
    {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'>', {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08}},
    {'<', {0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02}},
    {'=', {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00}},
    {'^', {0x04, 0x0A, 0x11, 0x00, 0x00, 0x00, 0x00}},
    {'*', {0x00, 0x04, 0x15, 0x0E, 0x15, 0x04, 0x00}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
    {'#', {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A}},
    {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}},
};

// toUpper lets lower case share the upper-case glyphs. QChar::toLatin1 gives 0 for characters
// outside Latin-1, and no entry uses 0, so those characters come out blank.
const Glyph *glyphFor(QChar qc)
{
    const char c = qc.toUpper().toLatin1();
    for (const Glyph &g : font) {
        if (g.ch == c)
            return &g;
    }
    return nullptr; // blank
}

void fillRect(QByteArray &px, int x, int y, int w, int h, char colour)
{
    // Clips the rectangle to the 320 x 240 screen, so callers may pass rectangles that stick out
    // past an edge.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(SimScreen::Width, x + w), y1 = std::min(SimScreen::Height, y + h);
    for (int yy = y0; yy < y1; ++yy) {
        char *row = px.data() + yy * SimScreen::Width;
        std::fill(row + x0, row + x1, colour);
    }
}

// Draws only the set dots; the background stays. Each character advances 6 * scale pixels.
void drawText(QByteArray &px, int x, int y, const QString &text, char colour, int scale = 1)
{
    for (QChar qc : text) {
        if (const Glyph *g = glyphFor(qc)) {
            for (int r = 0; r < 7; ++r) {
                for (int c = 0; c < 5; ++c) {
                    // 0x10 >> c picks column c, with c = 0 the leftmost dot. At scale 2 each set
                    // dot becomes a 2 x 2 block.
                    if (g->rows[r] & (0x10 >> c))
                        fillRect(px, x + c * scale, y + r * scale, scale, scale, colour);
                }
            }
        }
        // The position advances even for blank characters, which keeps columns of text aligned.
        x += 6 * scale;
    }
}

int textWidth(const QString &text, int scale = 1)
{
    // Leaves out the one-column gap after the last character. For example, "E1" at scale 1 is 2 *
    // 6 - 1 = 11 pixels wide, so the title-bar badge starts at 320 - 6 - 11 = 303.
    return int(text.size()) * 6 * scale - scale;
}

constexpr int TitleHeight = 22;
constexpr int SoftKeyTop = 202;
constexpr int StatusTop = 222;

const char *const menuTitles[]
    = {"MEASUREMENT", "RESULTS", "CONFIGURATION", "SETTINGS", "ABOUT", ""};

struct ConfigItem
{
    const char *name;
    std::array<const char *, 4> values;
};
// Each item cycles through exactly four values, matching the % 4 in pressKey. Repeated values make
// some items alternate between only two words.
const ConfigItem configItems[] = {
    {"MODE", {"TERM", "MONITOR", "THROUGH", "TERM"}},
    {"CODE", {"HDB3", "AMI", "HDB3", "AMI"}},
    {"FRAME", {"PCM31C", "PCM31", "PCM30C", "UNFRAMED"}},
    {"PATTERN", {"2^15-1", "2^20-1", "2^23-1", "USER"}},
    {"CLOCK", {"INTERNAL", "RECOVERED", "INTERNAL", "RECOVERED"}},
};

QString counter(qint64 value, int width)
{
    // rightJustified pads but does not truncate, so a number longer than width draws wider than
    // the column.
    return QString::number(value).rightJustified(width);
}

} // namespace

SimScreen::SimScreen() = default;

void SimScreen::setClock(qint64 msSinceStart)
{
    clockMs = msSinceStart;
}

qint64 SimScreen::measuredSeconds() const
{
    // Adds the stretch still running to what earlier runs banked. Example: measuredMs 5000,
    // started at 10000, clock at 12500 gives (5000 + 2500) / 1000 = 7 seconds.
    return (measuredMs + (measuring ? clockMs - measureStartMs : 0)) / 1000;
}

void SimScreen::showPage(Page page)
{
    current = page;
    // Keeps the highlighted entry within the five menu rows when a page is forced from outside.
    if (page == Page::MainMenu)
        menuCursor = std::clamp(menuCursor, 0, MenuItems - 1);
}

void SimScreen::pressKey(char keyByte)
{
    // In standby the first key only wakes the display; CM puts it to sleep.
    if (current == Page::Standby) {
        // Restoring the saved page is the whole effect of the waking key. For example, '1' pressed
        // in standby does not start a measurement.
        current = beforeStandby;
        return;
    }
    if (keyByte == '`') {
        beforeStandby = current;
        current = Page::Standby;
        return;
    }
    // These keys act the same on every page and are handled before the page-specific keys, so 'w',
    // 's', 'a', 'd' and '\r' are the only bytes that reach the page switch below.
    switch (keyByte) {
    case 'm': // home
        current = Page::MainMenu;
        return;
    case 0x1B: // escape: one level up
        current = Page::MainMenu;
        return;
    case '!': // M1: straight to the results
        current = Page::Results;
        return;
    case '@': // M2: straight to the configuration
        current = Page::Configuration;
        return;
    case '1': // F1: start
        // A second F1 while running leaves measureStartMs alone, so the running span is not
        // restarted.
        if (!measuring) {
            measuring = true;
            measureStartMs = clockMs;
        }
        return;
    case '2': // F2: stop
        if (measuring) {
            // Folds the running span into measuredMs, so a later F1 continues from the banked
            // total.
            measuredMs += clockMs - measureStartMs;
            measuring = false;
        }
        return;
    case '3': // F3: clear the results
        measuredMs = 0;
        // While running, this restarts the span at the current clock, so elapsed time drops to
        // zero without stopping.
        measureStartMs = clockMs;
        injectedErrors = 0;
        return;
    case '4': // F4: insert a single error
        ++injectedErrors;
        return;
    default:
        break;
    }

    switch (current) {
    case Page::MainMenu:
        // Adding MenuItems - 1 steps backwards without going negative: from row 0, (0 + 4) % 5 = 4
        // wraps to the last row.
        if (keyByte == 'w')
            menuCursor = (menuCursor + MenuItems - 1) % MenuItems;
        else if (keyByte == 's')
            menuCursor = (menuCursor + 1) % MenuItems;
        else if (keyByte == '\r' || keyByte == 'd') {
            // Indexed by menuCursor, which pressKey and showPage keep in 0..4, matching the five
            // menu rows in order.
            static constexpr Page targets[] = {Page::Measurement, Page::Results,
                                               Page::Configuration, Page::Settings, Page::About};
            current = targets[menuCursor];
        }
        break;
    case Page::Configuration:
        if (keyByte == 'w')
            configCursor = (configCursor + ConfigItems - 1) % ConfigItems;
        else if (keyByte == 's')
            configCursor = (configCursor + 1) % ConfigItems;
        else if (keyByte == 'd' || keyByte == '\r')
            configChoice[configCursor] = (configChoice[configCursor] + 1) % 4;
        else if (keyByte == 'a')
            configChoice[configCursor] = (configChoice[configCursor] + 3) % 4;
        break;
    case Page::Settings:
        // Contrast is held in 0..9, matching the ten blocks drawn by renderSettings.
        if (keyByte == 'd' || keyByte == 'w')
            contrast = std::min(9, contrast + 1);
        else if (keyByte == 'a' || keyByte == 's')
            contrast = std::max(0, contrast - 1);
        break;
    case Page::About:
    case Page::Standby:
        break;
    case Page::Measurement:
    case Page::Results:
        if (keyByte == 'a' || keyByte == 'd')
            current = current == Page::Results ? Page::Measurement : Page::Results;
        break;
    }
}

QString SimScreen::softKey(int index) const
{
    static const char *const keys[] = {"START", "STOP", "CLEAR", "ERROR"};
    // Only indexes 0..3 are valid. render asks for exactly those.
    return QString::fromLatin1(keys[index]);
}

QByteArray SimScreen::pixels() const
{
    // The buffer starts all Black, so every page paints only over a black background.
    QByteArray px(PixelCount, Black);
    render(px);
    return px;
}

void SimScreen::render(QByteArray &px) const
{
    if (current == Page::Standby) {
        renderStandby(px);
        return;
    }
    static const char *const titles[]
        = {"MAIN MENU", "MEASUREMENT", "RESULTS G.821", "CONFIGURATION", "SETTINGS", "ABOUT", ""};
    fillRect(px, 0, 0, Width, TitleHeight, Blue);
    // int(current) indexes titles in the order of the Page enum. Standby maps to the empty last
    // entry but returns earlier.
    drawText(px, 6, 4, QString::fromLatin1(titles[int(current)]), White, 2);
    drawText(px, Width - 6 - textWidth(QStringLiteral("E1")), 8, QStringLiteral("E1"), Yellow);

    switch (current) {
    case Page::MainMenu:
        renderMainMenu(px);
        break;
    case Page::Measurement:
        renderMeasurement(px);
        break;
    case Page::Results:
        renderResults(px);
        break;
    case Page::Configuration:
        renderConfiguration(px);
        break;
    case Page::Settings:
        renderSettings(px);
        break;
    case Page::About:
        renderAbout(px);
        break;
    case Page::Standby:
        break;
    }

    // Soft keys F1..F4 above the status line.
    for (int k = 0; k < 4; ++k) {
        // Four 76-pixel keys on an 80-pixel pitch fill the 320-pixel width. "START" is 29 pixels
        // wide, so it starts 23 pixels into its key.
        const int x = k * 80 + 2;
        fillRect(px, x, SoftKeyTop, 76, 17, Cyan);
        const QString label = softKey(k);
        drawText(px, x + (76 - textWidth(label)) / 2, SoftKeyTop + 5, label, Black);
    }

    // Status line: time of day, line rate, run state.
    fillRect(px, 0, StatusTop, Width, Height - StatusTop, White);
    // The shown time is a fixed 09:30 plus the simulator clock, wrapping every 24 hours. The
    // modulo keeps the value within int before addMSecs.
    const QTime now = QTime(9, 30).addMSecs(int(clockMs % (24 * 3600 * 1000)));
    drawText(px, 6, StatusTop + 6, now.toString(QStringLiteral("hh:mm:ss")), Black);
    drawText(px, 90, StatusTop + 6, QStringLiteral("2048 KBIT/S"), Black);
    const QString state = measuring ? QStringLiteral("RUN") : QStringLiteral("STOP");
    // The badge is green while measuring and red when stopped. The label is centred in its
    // 52-pixel box.
    fillRect(px, 262, StatusTop + 3, 52, 14, measuring ? Green : Red);
    drawText(px, 262 + (52 - textWidth(state)) / 2, StatusTop + 6, state, White);
}

void SimScreen::renderMainMenu(QByteArray &px) const
{
    for (int i = 0; i < MenuItems; ++i) {
        // Rows sit 32 pixels apart from y = 32. The yellow bar starts 5 pixels above the text so
        // it frames the 14-pixel-high scale-2 glyphs.
        const int y = 32 + i * 32;
        const bool selected = i == menuCursor;
        if (selected)
            fillRect(px, 8, y - 5, Width - 16, 24, Yellow);
        drawText(px, 20, y, QString::number(i + 1), selected ? Black : Cyan, 2);
        drawText(px, 44, y, QString::fromLatin1(menuTitles[i]), selected ? Black : White, 2);
    }
}

void SimScreen::renderMeasurement(QByteArray &px) const
{
    const qint64 secs = measuredSeconds();
    const QString elapsed = QStringLiteral("%1:%2:%3")
                                .arg(secs / 3600, 2, 10, QLatin1Char('0'))
                                .arg(secs / 60 % 60, 2, 10, QLatin1Char('0'))
                                .arg(secs % 60, 2, 10, QLatin1Char('0'));
    drawText(px, 10, 32, QStringLiteral("ELAPSED"), Cyan, 2);
    drawText(px, 130, 32, elapsed, White, 2);
    drawText(px, 10, 62, QStringLiteral("SIGNAL"), Cyan, 2);
    drawText(px, 130, 62, QStringLiteral("PRESENT"), Green, 2);
    drawText(px, 10, 92, QStringLiteral("SYNC"), Cyan, 2);
    drawText(px, 130, 92, QStringLiteral("PCM31C"), Green, 2);

    // Level bar: moves with the clock so the screen stays alive.
    drawText(px, 10, 130, QStringLiteral("LEVEL DB"), Cyan);
    // While measuring, the bar width steps every 250 ms through 150..189 and turns yellow above
    // 180. When stopped it is a fixed 40.
    const int level = measuring ? 150 + int((clockMs / 250) % 40) : 40;
    fillRect(px, 10, 144, 300, 14, Blue);
    fillRect(px, 12, 146, level, 10, level > 180 ? Yellow : Green);
    drawText(px, 10, 170, QStringLiteral("ERRORS"), Cyan, 2);
    drawText(px, 130, 170, counter(injectedErrors, 6), injectedErrors ? Red : White, 2);
}

void SimScreen::renderResults(QByteArray &px) const
{
    // Counted as at least one second, so the percentages below never divide by zero.
    const qint64 secs = std::max<qint64>(1, measuredSeconds());
    // The counts are made up from the elapsed time and the F4 count. Example: 1000 s with 2
    // injected errors gives ES 2 + 10 = 12, SES 0, BBE 6 + 24 = 30, EFS 988, and ES shows as
    // 1.2000%.
    const qint64 es = injectedErrors + secs / 97;
    const qint64 ses = secs / 1307;
    const qint64 uas = 0;
    const qint64 bbe = injectedErrors * 3 + secs / 41;
    auto percent = [secs](qint64 count) {
        return QString::number(100.0 * double(count) / double(secs), 'f', 4) + QLatin1Char('%');
    };
    struct Row
    {
        const char *name;
        qint64 value;
        bool good; // a count that is good news (error-free seconds)
    };
    const Row rows[]
        = {{"ES", es, false},   {"SES", ses, false},      {"UAS", uas, false},
           {"BBE", bbe, false}, {"EFS", secs - es, true}, {"BIT ERR", injectedErrors * 2, false}};
    drawText(px, 8, 28, QStringLiteral("PARAM      COUNT      RATIO"), Yellow);
    fillRect(px, 8, 38, Width - 16, 1, Yellow);
    int y = 44;
    for (const Row &row : rows) {
        drawText(px, 8, y, QString::fromLatin1(row.name), Cyan);
        drawText(px, 68, y, counter(row.value, 8), White);
        drawText(px, 140, y, percent(row.value).rightJustified(10),
                 row.value && !row.good ? Red : Green);
        y += 13;
    }
    y += 4;
    drawText(px, 8, y, QStringLiteral("TEST TIME %1 S").arg(secs), White);
    drawText(px, 8, y + 13, QStringLiteral("AVAILABILITY 100.0000%"), Green);
    drawText(px, 8, y + 26, QStringLiteral("BER 1.2E-9   SLIPS 0   AIS 0"), White);
    drawText(px, 8, y + 39, QStringLiteral("FREQ 2048000 HZ  OFFSET +3 PPM"), White);
}

void SimScreen::renderConfiguration(QByteArray &px) const
{
    for (int i = 0; i < ConfigItems; ++i) {
        const int y = 34 + i * 30;
        const bool selected = i == configCursor;
        if (selected)
            fillRect(px, 6, y - 5, Width - 12, 20, Blue);
        drawText(px, 12, y, QString::fromLatin1(configItems[i].name), Cyan);
        // configChoice stays in 0..3 through pressKey's modulo, so the values index is always in
        // range.
        drawText(px, 110, y,
                 QStringLiteral("< %1 >").arg(
                     QString::fromLatin1(configItems[i].values[size_t(configChoice[i])])),
                 selected ? Yellow : White);
    }
}

void SimScreen::renderSettings(QByteArray &px) const
{
    drawText(px, 12, 40, QStringLiteral("CONTRAST"), Cyan, 2);
    for (int i = 0; i < 10; ++i)
        fillRect(px, 12 + i * 28, 70, 22, 20, i <= contrast ? Magenta : Blue);
    drawText(px, 12, 110, QStringLiteral("LANGUAGE  ENGLISH"), White);
    drawText(px, 12, 130, QStringLiteral("BACKLIGHT ON"), White);
    drawText(px, 12, 150, QStringLiteral("S/N 012345   MCU V0.3.82"), White);
}

void SimScreen::renderAbout(QByteArray &px) const
{
    // A quiet page: a few solid blocks and two short lines.
    fillRect(px, 40, 50, 240, 70, Blue);
    fillRect(px, 60, 66, 40, 38, Yellow);
    fillRect(px, 120, 66, 40, 38, Green);
    fillRect(px, 180, 66, 40, 38, Red);
    drawText(px, 100, 140, QStringLiteral("E1 TESTER"), White);
    drawText(px, 100, 160, QStringLiteral("V0.3.82"), Cyan);
}

void SimScreen::renderStandby(QByteArray &px) const
{
    // Backlight saver: a dark screen with the time wandering slowly, so it never burns in.
    const QTime now = QTime(9, 30).addMSecs(int(clockMs % (24 * 3600 * 1000)));
    // The time jumps to a new spot every 10 s. x stays in 40..219 and y in 60..179, so the 58 x 14
    // text fits on the screen.
    const int step = int(clockMs / 10000);
    const int x = 40 + (step * 37) % 180;
    const int y = 60 + (step * 23) % 120;
    drawText(px, x, y, now.toString(QStringLiteral("hh:mm")), Blue, 2);
}

QByteArray SimScreen::encode(const QByteArray &pixels, bool overrun)
{
    QByteArray out;
    out.reserve(16384);
    out += "at-\r\n";
    // Width is written high byte first: 320 gives 0x01 0x40.
    out += char(Width >> 8);
    out += char(Width & 0xFF);

    // Pixels past PixelCount are ignored, and a shorter buffer simply codes fewer runs.
    const int count = int(std::min<qsizetype>(pixels.size(), PixelCount));
    auto putRun = [&out](int colour, int length) {
        // Each run takes two bytes: the colour in bits 7..5 and the length in the remaining 13
        // bits. For example, 320 black pixels give 0x01 0x40, and 300 blue pixels give 0x21 0x2C.
        out += char(((colour & 7) << 5) | (length >> 8));
        out += char(length & 0xFF);
    };
    int i = 0;
    while (i < count) {
        const char colour = pixels[i];
        int j = i + 1;
        // Stops a run at 8191, the largest 13-bit length, so longer stretches of one colour split
        // into several runs.
        while (j < count && pixels[j] == colour && j - i < 8191)
            ++j;
        const int length = j - i;
        // An overrunning frame stretches its last run past the final pixel.
        if (overrun && j == count) {
            // In both branches the coded total ends 100 pixels past the frame. Example: a final
            // run of 8191 cannot take +100, so it goes out as 8190 and then 101.
            if (length + 100 <= 8191) {
                putRun(colour, length + 100);
            } else {
                putRun(colour, length - 1);
                putRun(colour, 101);
            }
        } else {
            putRun(colour, length);
        }
        i = j;
    }
    // Runs always have a length of at least 1, so two zero bytes cannot be mistaken for a run.
    out += '\0';
    out += '\0';
    return out;
}

QByteArray SimScreen::frameReply(bool overrun) const
{
    return encode(pixels(), overrun);
}

#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

// A one-line progress bar with percentage and time left, redrawn in place on a terminal.
// Shows nothing when its stream is not a terminal, so a redirected standard error stays clean.
class ProgressBar
{
public:
    explicit ProgressBar(std::FILE *stream, bool enabled = true);
    ~ProgressBar();

    static bool isTerminal(std::FILE *stream);

    void start(const QString &label);
    void update(int percent); // 0-100; below 0: busy without a figure
    void finish();            // clears the line

    // The line as drawn, without the carriage return: for the tests of its layout.
    static QString line(const QString &label, int percent, qint64 elapsedMs, int width = 30);

private:
    std::FILE *stream;
    bool enabled;
    bool drawn = false;
    QString label;
    QElapsedTimer clock;
};

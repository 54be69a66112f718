#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstdio>

// A one-line progress bar on a terminal: the scan's progress text, and when the text carries
// "{index} of {total}", a bar with the counts and the rate. Redrawn in place at most every 50 ms.
class ProgressBar {
public:
    // A bar that draws on stream; a disabled bar draws nothing.
    ProgressBar(FILE* stream, bool enabled);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Whether the stream is a terminal, where a bar belongs.
    static bool isTerminal(FILE* stream);

    // Shows a new progress text.
    void show(const QString& text);
    // Removes the bar, leaving the line empty for what follows.
    void clear();

    // The line drawn for a text, given the seconds since its counting began; width is the
    // terminal's width in characters.
    static QString line(const QString& text, double seconds, int width);

private:
    FILE* m_stream;
    bool m_enabled;
    bool m_drawn = false;
    QElapsedTimer m_sinceDraw;
    QElapsedTimer m_sinceCountStart;
    int m_lastTotal = -1;
    int m_lastIndex = 0;
};

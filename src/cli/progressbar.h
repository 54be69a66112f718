#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <cstdio>

// The bytes of a scan that counts them, done of total; a total of 0 for one that does not.
struct ProgressBytes {
    qint64 done = 0;
    qint64 total = 0;
};

// A one-line progress bar on a terminal: the scan's progress text, and while the number of files
// is known, a bar with the running count, the total and the rate. Redrawn in place at most every
// 50 ms, and always with the latest progress.
class ProgressBar {
public:
    // A bar that draws on stream; a disabled bar draws nothing.
    ProgressBar(FILE* stream, bool enabled);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Whether the stream is a terminal, where a bar belongs.
    static bool isTerminal(FILE* stream);

    // Shows the progress: its text, and the running number of the file out of total; a total of
    // 0 means that it is not known yet, and only the text is shown. Where the scan counts bytes,
    // the bar follows them, with the share done and the bytes read per second.
    void show(const QString& text, int value, int total, ProgressBytes bytes = {});
    // Removes the bar, leaving the line empty for what follows.
    void clear();

    // The line drawn for the progress, given the seconds since its counting began; width is the
    // terminal's width in characters.
    static QString line(const QString& text, int value, int total, double seconds, int width, ProgressBytes bytes = {});

private:
    void draw();

    FILE* m_stream;
    bool m_enabled;
    bool m_drawn = false;
    QElapsedTimer m_sinceDraw;
    QElapsedTimer m_sinceCountStart;
    QTimer m_redraw; // draws what came in too soon after the last drawing
    QString m_text;
    int m_value = 0;
    int m_total = 0;
    ProgressBytes m_bytes;
    QString m_lastLine;
};

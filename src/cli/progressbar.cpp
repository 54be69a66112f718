/*
 * Keeps the newest progress state and paints it over one terminal line. Each update either draws
 * at once or leaves a single-shot timer to draw what is newest when it fires, which needs a
 * running event loop. Drawing builds the line from the stored state, skips it if it is already on
 * screen, and otherwise erases and rewrites it. Clearing cancels a waiting draw before it wipes
 * the line, so that later output is not overwritten.
 */
#include "cli/progressbar.h"

#include "cli/terminaltext.h"
#include "model/bytecount.h"

#include <QCoreApplication>
#include <QLocale>

#include <sys/ioctl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 redrawIntervalMs = 50;
constexpr int barWidth = 24;

int terminalWidth(FILE* stream)
{
    // A stream that is no terminal, or one that reports zero columns, counts as 80 wide.
    winsize size {};
    if (::ioctl(::fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

} // namespace

ProgressBar::ProgressBar(FILE* stream, bool enabled)
    : m_stream(stream)
    , m_enabled(enabled)
{
    m_redraw.setSingleShot(true);
    QObject::connect(&m_redraw, &QTimer::timeout, [this] { draw(); });
}

ProgressBar::~ProgressBar()
{
    clear();
}

bool ProgressBar::isTerminal(FILE* stream)
{
    return ::isatty(::fileno(stream)) == 1;
}

QString ProgressBar::line(const QString& text, int value, int total, double seconds, int width, ProgressBytes bytes)
{
    QString result;
    if (total > 0) {
        const int shown = qBound(0, value, total);
        const bool byBytes = bytes.total > 0;
        const qint64 done = qBound(qint64(0), bytes.done, bytes.total);
        // Both products are computed in 64 bits, since 24 times a large count could overflow an
        // int. For 50 of 200 files, 24 * 50 / 200 fills 6 cells and leaves 18 dashes.
        const int filled = byBytes ? int(barWidth * done / bytes.total) : int(qint64(barWidth) * shown / total);
        result = u"["_s + QString(filled, u'#') + QString(barWidth - filled, u'-') + u"] "_s;
        result += u"%1/%2"_s.arg(QLocale().toString(shown), QLocale().toString(total));
        if (byBytes)
            result += u"  %1 %"_s.arg(QLocale().toString(100 * done / bytes.total));
        // No rate is shown in the first 0.2 seconds, where the tiny divisor would give wild
        // figures or a division by zero.
        if (seconds > 0.2 && byBytes)
            result += u"  %1/s"_s.arg(formattedByteCount(qint64(double(done) / seconds)));
        else if (seconds > 0.2)
            result += u"  "_s
                + QCoreApplication::translate("ProgressBar", "%1 files/s")
                      .arg(QLocale().toString(shown / seconds, 'f', 1));
        result += u"  "_s;
    }
    result += text;
    // One cell stays free, so that the terminal does not wrap the line.
    return width > 1 ? elideToCells(result, width - 1) : result;
}

void ProgressBar::show(const QString& text, int value, int total, ProgressBytes bytes)
{
    if (!m_enabled)
        return;
    // A new total, or a count that starts again, restarts the rate.
    if (total > 0 && (total != m_total || value < m_value || !m_sinceCountStart.isValid()))
        m_sinceCountStart.start();
    m_text = text;
    m_value = value;
    m_total = total;
    m_bytes = bytes;
    const bool last = total > 0 && value == total;
    const qint64 since = m_sinceDraw.isValid() ? m_sinceDraw.elapsed() : redrawIntervalMs;
    // An update 20 ms after the last drawing waits 30 ms more. A timer already running is not
    // restarted, or a steady stream of updates would keep putting the drawing off.
    if (!m_drawn || last || since >= redrawIntervalMs)
        draw();
    else if (!m_redraw.isActive())
        m_redraw.start(int(redrawIntervalMs - since));
}

void ProgressBar::draw()
{
    m_redraw.stop();
    const double seconds = m_total > 0 ? double(m_sinceCountStart.elapsed()) / 1000.0 : 0.0;
    const QString drawn = line(m_text, m_value, m_total, seconds, terminalWidth(m_stream), m_bytes);
    // The text and the numbers change together, one notification each: each line is drawn once.
    if (m_drawn && drawn == m_lastLine)
        return;
    const QByteArray bytes = drawn.toUtf8();
    // Erasing to the end of the line removes what a longer earlier line would leave behind.
    std::fprintf(m_stream, "\r\033[K%s", bytes.constData());
    // The line has no newline, so a buffered stream could hold it back without the flush.
    std::fflush(m_stream);
    m_drawn = true;
    m_lastLine = drawn;
    m_sinceDraw.start();
}

void ProgressBar::clear()
{
    m_redraw.stop();
    if (!m_drawn)
        return;
    std::fputs("\r\033[K", m_stream);
    std::fflush(m_stream);
    m_drawn = false;
}

#include "cli/progressbar.h"

#include <QRegularExpression>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 redrawIntervalMs = 50;
constexpr int barWidth = 24;

// The counts that a progress text carries as "{index} of {total}".
std::optional<std::pair<int, int>> countsIn(const QString& text)
{
    static const QRegularExpression counts(u"(\\d+) of (\\d+)"_s);
    const QRegularExpressionMatch match = counts.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair { match.captured(1).toInt(), match.captured(2).toInt() };
}

int terminalWidth(FILE* stream)
{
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
}

ProgressBar::~ProgressBar()
{
    clear();
}

bool ProgressBar::isTerminal(FILE* stream)
{
    return ::isatty(::fileno(stream)) == 1;
}

QString ProgressBar::line(const QString& text, double seconds, int width)
{
    QString result;
    if (const auto counts = countsIn(text)) {
        const auto [index, total] = *counts;
        const int filled = total > 0 ? int(qint64(barWidth) * qBound(0, index, total) / total) : 0;
        result = u"["_s + QString(filled, u'#') + QString(barWidth - filled, u'-') + u"] "_s;
        result += u"%1/%2"_s.arg(index).arg(total);
        if (seconds > 0.2)
            result += u"  %1 files/s"_s.arg(QString::number(index / seconds, 'f', 1));
        result += u"  "_s;
    }
    result += text;
    if (width > 1 && result.size() > width - 1)
        result = result.left(width - 2) + u'…';
    return result;
}

void ProgressBar::show(const QString& text)
{
    if (!m_enabled)
        return;
    const auto counts = countsIn(text);
    // A new count, or a count that starts again, restarts the rate.
    if (counts && (counts->second != m_lastTotal || counts->first < m_lastIndex || !m_sinceCountStart.isValid()))
        m_sinceCountStart.start();
    const bool last = counts && counts->first == counts->second;
    m_lastTotal = counts ? counts->second : -1;
    m_lastIndex = counts ? counts->first : 0;
    if (m_drawn && !last && m_sinceDraw.isValid() && m_sinceDraw.elapsed() < redrawIntervalMs)
        return;
    const double seconds = counts ? double(m_sinceCountStart.elapsed()) / 1000.0 : 0.0;
    const QByteArray bytes = line(text, seconds, terminalWidth(m_stream)).toUtf8();
    std::fprintf(m_stream, "\r\033[K%s", bytes.constData());
    std::fflush(m_stream);
    m_drawn = true;
    m_sinceDraw.start();
}

void ProgressBar::clear()
{
    if (!m_drawn)
        return;
    std::fputs("\r\033[K", m_stream);
    std::fflush(m_stream);
    m_drawn = false;
}

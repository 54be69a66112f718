/*
 * Shows that a scan is running, how far it has come, and a way to stop it. Progress reaches the
 * view as item counts and optional byte counts; the view picks one pair and passes it to the line,
 * which either fills in proportion or sweeps when the total is unknown. Spinner and line are each
 * driven by an endless animation whose ticks only request a repaint. Both animations stop while
 * their widget is hidden. Stopping is only signalled, so the owner must end the scan.
 */
#include "ui/components/scanprogressview.h"

#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/shortcuts.h"
#include "ui/styledbutton.h"
#include "ui/textstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int spinnerSize = 16;
constexpr int spacing = 10; // between spinner, text and button
constexpr int lineHeight = 3;
constexpr qreal sweepShare = 0.3; // of the line's width, for the segment of an unknown amount

// An indeterminate progress spinner: an arc that turns while the spinner is shown.
class Spinner : public QWidget {
public:
    explicit Spinner(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(spinnerSize, spinnerSize);
        m_turn.setStartValue(0.0);
        m_turn.setEndValue(360.0);
        m_turn.setDuration(900);
        // A loop count of -1 repeats until stop(), one turn every 0.9 seconds.
        m_turn.setLoopCount(-1);
        QObject::connect(&m_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }

protected:
    void showEvent(QShowEvent*) override { m_turn.start(); }
    void hideEvent(QHideEvent*) override { m_turn.stop(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The inset leaves room for the 2-pixel pen, which reaches 1 pixel beyond the ring: in the
        // 16-pixel box the ring is 12 wide and its stroke 14.
        const QRectF ring = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.setPen(QPen(Palette::withOpacity(Palette::accent(), 0.25), 2.0));
        painter.drawEllipse(ring);
        painter.setPen(QPen(Palette::accent(), 2.0, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, counterclockwise, so the minus sign
        // makes the arc turn clockwise. At 90 degrees the start is -1440.
        const int start = -int(m_turn.currentValue().toReal() * 16.0);
        painter.drawArc(ring, start, 100 * 16);
    }

private:
    QVariantAnimation m_turn;
};

} // namespace

ProgressLine::ProgressLine(QWidget* parent)
    : QProgressBar(parent)
{
    setTextVisible(false);
    setAccessibleName(tr("Scan progress"));
    setFixedHeight(lineHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The line begins as indeterminate, because isIndeterminate() looks at the maximum.
    setRange(0, 0);
    m_sweep.setStartValue(0.0);
    m_sweep.setEndValue(1.0);
    m_sweep.setDuration(1200);
    m_sweep.setLoopCount(-1);
    m_sweep.setEasingCurve(QEasingCurve::InOutSine);
    connect(&m_sweep, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void ProgressLine::showProgress(int value, int total)
{
    if (total <= 0) {
        setRange(0, 0);
    } else {
        // The range has to be set before the value, since QProgressBar ignores a value outside its
        // current range. The bound shows 120 of 100 as a full line.
        setRange(0, total);
        setValue(qBound(0, value, total));
    }
    updateSweep();
    update();
}

void ProgressLine::updateSweep()
{
    // The sweep runs only when it can be seen and the total is unknown. Progress, show and hide
    // each change one of these conditions, so all three call this method. A sweep already running
    // is left alone and does not jump back to its start.
    const bool sweeping = isIndeterminate() && isVisible();
    if (sweeping && m_sweep.state() != QAbstractAnimation::Running)
        m_sweep.start();
    else if (!sweeping)
        m_sweep.stop();
}

void ProgressLine::showEvent(QShowEvent* event)
{
    QProgressBar::showEvent(event);
    updateSweep();
}

void ProgressLine::hideEvent(QHideEvent* event)
{
    QProgressBar::hideEvent(event);
    updateSweep();
}

void ProgressLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = rect();
    const qreal radius = track.height() / 2.0;
    QPainterPath trackShape;
    trackShape.addRoundedRect(track, radius, radius);
    painter.fillPath(trackShape, Palette::withOpacity(Palette::accent(), 0.18));

    QRectF filled;
    if (isIndeterminate()) {
        // Back and forth: the segment's left edge runs from 0 to the free width and back.
        const qreal phase = m_sweep.currentValue().toReal();
        const qreal width = track.width() * sweepShare;
        const qreal reach = phase <= 0.5 ? phase * 2.0 : (1.0 - phase) * 2.0;
        filled = QRectF(track.x() + (track.width() - width) * reach, track.y(), width, track.height());
    } else {
        const qreal share = maximum() > 0 ? qreal(value() - minimum()) / qreal(maximum() - minimum()) : 0.0;
        // A QProgressBar that was reset holds a value below its minimum; the bound turns that into
        // an empty fill, which is then not drawn.
        filled = QRectF(track.x(), track.y(), track.width() * qBound(0.0, share, 1.0), track.height());
    }
    if (filled.width() <= 0)
        return;
    QPainterPath fillShape;
    fillShape.addRoundedRect(filled, radius, radius);
    painter.fillPath(fillShape, Palette::accent());
}

ScanProgressView::ScanProgressView(const QString& text, QWidget* parent)
    : QWidget(parent)
{
    auto* spinner = new Spinner(this);
    m_label
        = makeLabel(text, Fonts::system(12, QFont::Normal, Fonts::Design::monospaced), Palette::textSecondary(), this);
    m_stop = new StyledButton(tr("Stop"), GhostButtonStyle {}, this);
    // Esc stops at once, while the view is shown; a button's own shortcut would wait for its
    // click animation, and the scan may end in the meantime.
    nameShortcut(m_stop, Qt::Key_Escape, tr("Stop the scan"));
    auto* escape = new QShortcut(Qt::Key_Escape, this);
    connect(escape, &QShortcut::activated, this, &ScanProgressView::stopRequested);
    connect(m_stop, &StyledButton::clicked, this, &ScanProgressView::stopRequested);
    m_line = new ProgressLine(this);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    row->addWidget(spinner, 0, Qt::AlignVCenter);
    row->addWidget(m_label, 1, Qt::AlignVCenter);
    row->addWidget(m_stop, 0, Qt::AlignVCenter);

    // The line starts under the text, not under the spinner.
    auto* under = new QHBoxLayout;
    // Indents the line by 16 + 10 = 26 pixels, the spinner and the gap after it.
    under->setContentsMargins(spinnerSize + spacing, 0, 0, 0);
    under->addWidget(m_line, 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addLayout(row);
    column->addLayout(under);
}

void ScanProgressView::setText(const QString& text)
{
    m_label->setText(text);
}

void ScanProgressView::setProgress(int value, int total, qint64 bytes, qint64 bytesTotal)
{
    // Bytes are used only when the item total is known too; otherwise the line keeps sweeping.
    if (bytesTotal > 0 && total > 0) {
        // In ten-thousandths: the line is a few hundred pixels wide at most.
        constexpr int steps = 10000;
        // Scaling also fits 64-bit byte counts into the bar's int range: 3,000,000 of 12,000,000
        // bytes becomes 2500 of 10000.
        m_line->showProgress(int(double(qBound(qint64(0), bytes, bytesTotal)) / double(bytesTotal) * steps), steps);
        return;
    }
    m_line->showProgress(value, total);
}

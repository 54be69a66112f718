#include "ui/components/scanprogressview.h"

#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/textstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVariantAnimation>

namespace {

// An indeterminate progress spinner: an arc that turns while the spinner is shown.
class Spinner : public QWidget {
public:
    explicit Spinner(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(16, 16);
        m_turn.setStartValue(0.0);
        m_turn.setEndValue(360.0);
        m_turn.setDuration(900);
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
        const QRectF ring = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.setPen(QPen(Palette::withOpacity(Palette::accent(), 0.25), 2.0));
        painter.drawEllipse(ring);
        painter.setPen(QPen(Palette::accent(), 2.0, Qt::SolidLine, Qt::RoundCap));
        const int start = -int(m_turn.currentValue().toReal() * 16.0);
        painter.drawArc(ring, start, 100 * 16);
    }

private:
    QVariantAnimation m_turn;
};

} // namespace

ScanProgressView::ScanProgressView(const QString& text, QWidget* parent)
    : QWidget(parent)
{
    auto* spinner = new Spinner(this);
    m_label
        = makeLabel(text, Fonts::system(12, QFont::Normal, Fonts::Design::monospaced), Palette::textSecondary(), this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(spinner, 0, Qt::AlignVCenter);
    row->addWidget(m_label, 1, Qt::AlignVCenter);
}

void ScanProgressView::setText(const QString& text)
{
    m_label->setText(text);
}

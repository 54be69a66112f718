#include "ui/components/featurepage.h"

#include "ui/fonts.h"
#include "ui/gradienttext.h"
#include "ui/palette.h"
#include "ui/textstyle.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FeaturePage::FeaturePage(Feature feature, QWidget* parent)
    : QScrollArea(parent)
    , m_feature(feature)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* canvas = new QWidget;
    canvas->setAutoFillBackground(true);
    QPalette canvasPalette = canvas->palette();
    canvasPalette.setColor(QPalette::Window, Palette::background());
    canvas->setPalette(canvasPalette);

    auto* column = new QWidget(canvas);
    column->setMaximumWidth(860);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_title = new GradientText(title(feature), Fonts::italic(Fonts::system(30, QFont::ExtraBold, Fonts::Design::serif)),
        Palette::brandGradient(), column);
    m_subtitle = makeLabel(subtitle(feature), Fonts::system(13), Palette::textSecondary(), column);
    m_subtitle->setWordWrap(true);

    auto* header = new QVBoxLayout;
    header->setSpacing(6);
    header->setContentsMargins(0, 0, 0, 4);
    header->addWidget(m_title, 0, Qt::AlignLeft);
    header->addWidget(m_subtitle);

    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(28, 28, 28, 28);
    m_column->setSpacing(20);
    m_column->addLayout(header);

    // The column is centred in the full width; extra height stays below the content.
    auto* centring = new QHBoxLayout;
    centring->setContentsMargins(0, 0, 0, 0);
    centring->addStretch(0);
    centring->addWidget(column, 1);
    centring->addStretch(0);
    auto* outer = new QVBoxLayout(canvas);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(centring);
    outer->addStretch(1);

    setWidget(canvas);
}

void FeaturePage::addContent(QWidget* view)
{
    m_column->addWidget(view);
}

void FeaturePage::reveal(QWidget* first, QWidget* last)
{
    // Views that just appeared have their place only once the layouts have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    constexpr int margin = 20;
    ensureWidgetVisible(last, 0, margin);
    ensureWidgetVisible(first, 0, margin);
}

#include "ui/contentview.h"

#include "ui/pages/pagefactory.h"
#include "ui/palette.h"
#include "ui/sidebarview.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {

// A vertical line one pixel wide in the accent colour at low opacity.
class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent)
        : QWidget(parent)
    {
        setFixedWidth(1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Palette::withOpacity(Palette::accent(), 0.15));
    }
};

} // namespace

ContentView::ContentView(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tessarin"));
    fitMinimumToScreen();
    setAutoFillBackground(true);
    QPalette backing = palette();
    backing.setColor(QPalette::Window, Palette::background());
    setPalette(backing);

    m_sidebar = new SidebarView(m_selectedFeature, m_sidebarExpanded, this);
    m_pageArea = new QWidget(this);
    m_pageLayout = new QHBoxLayout(m_pageArea);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_sidebar);
    row->addWidget(new Divider(this));
    row->addWidget(m_pageArea, 1);

    connect(m_sidebar, &SidebarView::selectedChanged, this, [this](Feature feature) {
        m_selectedFeature = feature;
        showPage(feature);
        emit selectedFeatureChanged(feature);
    });
    connect(m_sidebar, &SidebarView::expandedChanged, this, [this](bool expanded) {
        m_sidebarExpanded = expanded;
        emit sidebarExpandedChanged(expanded);
    });
    showPage(m_selectedFeature);
}

void ContentView::fitMinimumToScreen()
{
    const QScreen* screen = this->screen();
    setMinimumSize(screen ? minimumWindowSize(screen->availableGeometry().size()) : minimumWindowSize());
}

void ContentView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window may move to another screen, and a screen's free area changes with its panels.
    if (m_watchingScreens || !windowHandle())
        return;
    m_watchingScreens = true;
    const auto watch = [this](QScreen* screen) {
        if (screen)
            connect(screen, &QScreen::availableGeometryChanged, this, &ContentView::fitMinimumToScreen,
                Qt::UniqueConnection);
        fitMinimumToScreen();
    };
    connect(windowHandle(), &QWindow::screenChanged, this, watch);
    watch(windowHandle()->screen());
}

void ContentView::showPage(Feature feature)
{
    // The old page goes at once, and with it its model and everything it showed.
    delete m_page;
    m_page = createPage(feature, m_pageArea);
    m_pageLayout->addWidget(m_page);
    m_page->show();
    // When nothing holds the keyboard focus (the old page had it, or a shortcut switched tools),
    // the new page takes it, so that its keys (Return) reach it.
    const QWidget* focus = focusWidget();
    if (!focus || !focus->isVisible())
        m_page->setFocus(Qt::OtherFocusReason);
}

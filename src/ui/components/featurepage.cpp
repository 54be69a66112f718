/*
 * Builds the scrolling frame of a tool's page and routes files dropped on it. The constructor
 * nests a centred column in a canvas, and addContent() fills the column. The three drag handlers
 * all ask dropOf() what a drop at a point would do, so what is accepted while dragging matches
 * what dropEvent() carries out. Nothing is accepted until setDropTargets() names a folder row.
 */
#include "ui/components/featurepage.h"

#include "model/audioscan.h"
#include "model/fileservices.h"
#include "model/paths.h"
#include "ui/components/folderpickerrow.h"
#include "ui/components/metadatasourcepicker.h"
#include "ui/fonts.h"
#include "ui/gradienttext.h"
#include "ui/palette.h"
#include "ui/textstyle.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QVBoxLayout>

FeaturePage::FeaturePage(Feature feature, QWidget* parent)
    : QScrollArea(parent)
    , m_feature(feature)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // On a small screen the window may be narrower than the page's controls need: it scrolls.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The page is no Tab stop of its own: it scrolls with the keys its controls pass on.
    setFocusPolicy(Qt::NoFocus);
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
    // The accessibility factory passes this role on, so screen readers hear the title as a
    // heading.
    m_title->setAccessibleRole(QAccessible::Heading);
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
    // The column takes all the width up to its maximum, and the side stretches share the rest: at
    // 1000 pixels it gets 860, with 70 left on either side.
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
    // Handling the first round can post new layout requests, for instance from a nested layout to
    // the one around it; the second round handles those.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    constexpr int margin = 20;
    ensureWidgetVisible(last, 0, margin);
    // Comes last so that first wins when both do not fit in the viewport.
    ensureWidgetVisible(first, 0, margin);
}

// The page only keeps the pointers, so both widgets must live as long as drops can arrive. A null
// folderRow turns drops off again. The picker should lie inside the page's content, since dropOf()
// maps points between it and the viewport.
void FeaturePage::setDropTargets(FolderPickerRow* folderRow, MetadataSourcePicker* picker)
{
    m_folderRow = folderRow;
    m_picker = picker;
    setAcceptDrops(folderRow != nullptr);
    viewport()->setAcceptDrops(folderRow != nullptr);
}

// Accepts exactly one local file or folder; an empty path in the result means refusal. An audio
// file in /music gives /music with csv false, while a CSV file gives its own path with csv true,
// if the point is over a visible picker that offers the playlist export.
FeaturePage::Drop FeaturePage::dropOf(const QMimeData* data, QPoint point) const
{
    if (!m_folderRow || !data || !data->hasUrls() || data->urls().size() != 1
        || !data->urls().constFirst().isLocalFile())
        return {};
    const QString path = data->urls().constFirst().toLocalFile();
    const auto info = FileServices::itemInfo(path);
    if (!info)
        return {};
    // Tested before the extension, so a folder named "list.csv" is still taken as a folder.
    if (info->isDirectory)
        return { false, path };
    if (!info->isRegularFile)
        return {};
    // Lower case, so that "LIST.CSV" counts as a CSV file.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (audioExtensions().contains(extension))
        return { false, Paths::parent(path) };
    const bool onPicker = m_picker && m_picker->offersCsv() && m_picker->isVisible()
        && m_picker->rect().contains(m_picker->mapFrom(viewport(), point));
    if (extension == QStringLiteral("csv") && onPicker)
        return { true, path };
    return {};
}

void FeaturePage::dragEnterEvent(QDragEnterEvent* event)
{
    // A CSV file is let in anywhere, so that it can be carried on to the source picker.
    const QPoint point = m_picker ? m_picker->mapTo(viewport(), m_picker->rect().center()) : QPoint();
    // The second test pretends the file is already at the picker's centre. Refusing it on entry
    // would keep the move events from coming, and the file could never reach the picker.
    if (!dropOf(event->mimeData(), event->position().toPoint()).path.isEmpty()
        || !dropOf(event->mimeData(), point).path.isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void FeaturePage::dragMoveEvent(QDragMoveEvent* event)
{
    // A CSV file is taken only over the source picker.
    if (!dropOf(event->mimeData(), event->position().toPoint()).path.isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void FeaturePage::dropEvent(QDropEvent* event)
{
    const Drop drop = dropOf(event->mimeData(), event->position().toPoint());
    if (drop.path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The flag is set only when dropOf() found a picker, so m_picker is not null here.
    if (drop.csv)
        m_picker->choose(drop.path);
    else
        m_folderRow->pick(drop.path);
}

/*
 * Builds the widgets of a review step once and afterwards only shows, hides and refills them.
 * Everything apart from the rows and the failure lines arrives as one State in showState, which
 * picks between idle, scanning and preview from two flags. The rows go through setRows and
 * setIncluded into the list model, so a caller has to keep them in step with the counts in State.
 * User actions leave as signals, and nothing on screen changes until the owner calls back with new
 * data.
 */
#include "ui/pages/planreviewpanel.h"

#include "ui/components/countpill.h"
#include "ui/components/featurepage.h"
#include "ui/components/plainbutton.h"
#include "ui/components/resultbanner.h"
#include "ui/components/scanprogressview.h"
#include "ui/components/selectallbar.h"
#include "ui/fonts.h"
#include "ui/pages/focusguard.h"
#include "ui/pages/pagecontrols.h"
#include "ui/pages/togglelistview.h"
#include "ui/palette.h"
#include "ui/styledbutton.h"
#include "ui/textstyle.h"
#include "workflows/toolmodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace {
constexpr int listHeight = 320;
constexpr int contentSpacing = 14; // between the views of a step
} // namespace

PlanReviewPanel::PlanReviewPanel(const PlanReviewWording& wording, const PlanRowLook& look, QWidget* parent)
    : QWidget(parent)
    , m_wording(wording)
{
    m_progress = new ScanProgressView(QString(), this);
    connect(m_progress, &ScanProgressView::stopRequested, this, &PlanReviewPanel::stopRequested);
    m_scanButton = makeActionButton(wording.scanTitle, this);
    connect(m_scanButton, &StyledButton::clicked, this, &PlanReviewPanel::scanRequested);
    m_scanHint = makeHint(QString(), this);

    // The preview.
    m_preview = new QWidget(this);
    // The zero and the empty texts here are placeholders; showState fills them in, first at the
    // end of this constructor.
    m_countPill = new CountPill(0, wording.countText, m_preview);
    QFont skippedFont = Fonts::system(11);
    skippedFont.setUnderline(true);
    m_skipped = new PlainButton(QString(), skippedFont, Palette::textMuted(), m_preview);
    m_skipped->setToolTip(tr("Show the skipped files and why"));
    m_skipped->setCursor(Qt::PointingHandCursor);
    connect(m_skipped, &PlainButton::clicked, this, &PlanReviewPanel::skippedListRequested);
    m_unreadable = makeLabel(QString(), Fonts::system(11), Palette::warning(), m_preview);
    auto* summary = new QHBoxLayout;
    summary->setSpacing(8);
    summary->addWidget(m_countPill, 0, Qt::AlignVCenter);
    summary->addWidget(m_skipped, 0, Qt::AlignVCenter);
    summary->addWidget(m_unreadable, 0, Qt::AlignVCenter);
    summary->addStretch(1);
    m_note = makeHint(QString(), m_preview);

    // The selection bar, the list and the two buttons share this widget, so hiding it takes all of
    // them away when there are no plans.
    m_listPart = new QWidget(m_preview);
    m_selectAll = new SelectAllBar(0, 0, m_listPart);
    connect(m_selectAll, &SelectAllBar::checkAll, this, &PlanReviewPanel::checkAllRequested);
    connect(m_selectAll, &SelectAllBar::uncheckAll, this, &PlanReviewPanel::uncheckAllRequested);

    m_rows = new PlanListModel(this);
    m_rows->setTargetSuffix(look.targetSuffix);
    m_list = new ToggleListView(m_listPart);
    m_delegate = new PlanRowDelegate(look, m_list);
    m_list->setItemDelegate(m_delegate);
    m_list->setUniformItemSizes(true);
    m_list->setModel(m_rows);
    // A maximum, not a fixed height: a longer plan list scrolls inside the view instead of
    // stretching the page.
    m_list->setMaximumHeight(listHeight);
    m_list->setBackdrop(Palette::withOpacity(Palette::background(), 0.6), 10);
    // The view knows only row numbers. The signal carries the plan's id instead, which still names
    // the same plan after the rows are replaced; a row without an id is dropped.
    connect(m_list, &ToggleListView::toggleRequested, this, [this](int row) {
        const QUuid id = m_rows->idAt(row);
        if (!id.isNull())
            emit toggleRequested(id);
    });

    m_confirm = makeConfirmButton(m_listPart);
    connect(m_confirm, &StyledButton::clicked, this, &PlanReviewPanel::confirmRequested);
    m_cancel = makeCancelButton(m_listPart);
    connect(m_cancel, &StyledButton::clicked, this, &PlanReviewPanel::cancelRequested);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(m_confirm, 0, Qt::AlignVCenter);
    buttons->addWidget(m_cancel, 0, Qt::AlignVCenter);
    buttons->addStretch(1);

    auto* listLayout = new QVBoxLayout(m_listPart);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(contentSpacing);
    listLayout->addWidget(m_selectAll);
    listLayout->addWidget(m_list);
    listLayout->addLayout(buttons);

    auto* previewLayout = new QVBoxLayout(m_preview);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->setSpacing(contentSpacing);
    previewLayout->addLayout(summary);
    previewLayout->addWidget(m_note);
    previewLayout->addWidget(m_listPart);

    m_stopped = makeLabel(ToolModel::scanStoppedText(), Fonts::system(12), Palette::textSecondary(), this);
    m_banner = new ResultBanner(QString(), ResultStyle::success, this);
    m_failures = new FailureList(this);
    // Esc leaves a preview without plans, as Cancel leaves one with plans.
    m_leaveEmpty = new QShortcut(Qt::Key_Escape, this);
    connect(m_leaveEmpty, &QShortcut::activated, this, &PlanReviewPanel::cancelRequested);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(contentSpacing);
    layout->addWidget(m_progress);
    layout->addWidget(m_preview);
    layout->addWidget(m_scanButton, 0, Qt::AlignLeft);
    layout->addWidget(m_stopped);
    layout->addWidget(m_scanHint);
    layout->addWidget(m_banner);
    layout->addWidget(m_failures);

    // Qt's default tab order follows the order of creation, so the pairs set here state the order
    // that has to hold even if the construction above is rearranged.
    setTabOrder(m_selectAll, m_list);
    // After a confirmation hides the preview, the focus moves on to the scan button rather than
    // to the banner's Undo, where a second key press would take the batch back.
    setTabOrder(m_cancel, m_scanButton);
    // A default State is the idle step: the scan button is shown but unavailable, since canScan is
    // false, and the progress, the preview and the banner are hidden.
    showState({});
}

// Sets every widget from the state on each call and keeps nothing from the call before, so a
// partly filled State resets the rest to its defaults. The scan flag wins: with isScanning and
// scanned both true, the progress is shown and the preview is hidden.
void PlanReviewPanel::showState(const State& state)
{
    // Made before the first setVisible, because Qt moves the focus elsewhere as soon as the widget
    // that has it is hidden.
    FocusGuard focus({ this });
    const bool preview = !state.isScanning && state.scanned;
    m_progress->setVisible(state.isScanning);
    m_progress->setText(state.progressText);
    m_progress->setProgress(state.progressValue, state.progressTotal, state.progressBytes, state.progressBytesTotal);
    // After a scan with 12 plans the button is hidden and Confirm takes its place; with 0 plans it
    // stays below the empty preview for another try.
    m_scanButton->setVisible(!state.isScanning && (!state.scanned || state.planCount == 0));
    // A QShortcut listens in the whole window by default, so it is switched on for the empty
    // preview only and leaves Esc alone the rest of the time.
    m_leaveEmpty->setEnabled(preview && state.planCount == 0);
    m_stopped->setVisible(state.scanStopped && !state.isScanning);
    m_preview->setVisible(preview);
    setButtonAvailable(m_scanButton, state.canScan);
    // The hint belongs to the time before a scan: once scanned is true it is hidden, even where
    // the scan button stays for an empty preview.
    m_scanHint->setVisible(!state.isScanning && !state.scanned && !state.scanHint.isEmpty());
    m_scanHint->setText(state.scanHint);

    m_countPill->setCount(state.planCount);
    // A reason in the state replaces the whole sentence of the wording: 3 skipped files with the
    // reason "too short" read "3 skipped (too short)". The number is filled in by tr, the reason
    // by arg.
    m_skipped->setVisible(state.skipped >= 1);
    //: %1 is why the files were skipped
    m_skipped->setText(state.skippedReason.isEmpty()
            ? m_wording.skippedText(state.skipped)
            : tr("%Ln skipped (%1)", nullptr, state.skipped).arg(state.skippedReason));
    m_unreadable->setVisible(!state.unreadableNote.isEmpty());
    m_unreadable->setText(state.unreadableNote);
    m_note->setVisible(!state.note.isEmpty());
    m_note->setText(state.note);
    m_listPart->setVisible(state.planCount > 0);
    m_selectAll->setCounts(state.selectedCount, state.planCount);
    m_confirm->setText(m_wording.confirmText(state.selectedCount));
    // The text changes width with the count, for example from 9 to 10 files, so the layout is told
    // to ask for the size again.
    m_confirm->updateGeometry();
    // With nothing selected the button stays in view but cannot be used, so the list part keeps
    // its shape while the user unchecks plans.
    setButtonAvailable(m_confirm, state.selectedCount > 0);

    // A message can stand beside a preview. In that case both arguments of setActions below are
    // false, so even with canUndo set the banner offers no action until the preview is gone.
    m_banner->setMessage(state.resultMessage);
    m_banner->setBannerStyle(state.resultStyle);
    m_banner->setVisible(!state.resultMessage.isEmpty());
    // The actions belong to the result, once the preview is gone; a folder that cannot be used
    // has nothing to show in Files.
    m_banner->setActions(state.canUndo && !preview, !preview && !state.folderUnusable);
    // Comes after the last change of visibility and availability. The list and Confirm are there
    // while plans are shown, the scan button when the step is idle or the preview is empty; during
    // a scan none of the three is visible.
    focus.handOver({ m_list, m_confirm, m_scanButton });
}

// Changes the list only. The count capsule, the selection bar and the Confirm text follow
// planCount and selectedCount at the next showState.
void PlanReviewPanel::setRows(QList<PlanRow> rows)
{
    m_rows->setRows(std::move(rows));
}

// Updates the check marks without replacing rows; the selected count has to come separately
// through showState.
void PlanReviewPanel::setIncluded(const QSet<QUuid>& ids)
{
    m_rows->setIncluded(ids);
}

// The lines are not part of State, so showState leaves them alone and they stay until the next
// call, which an empty list can use to clear them.
void PlanReviewPanel::setFailures(const QStringList& lines)
{
    m_failures->setLines(lines);
}

// Does its work from the event loop, with the panel as context object, so the call is dropped if
// the panel is destroyed first.
void PlanReviewPanel::revealPreview()
{
    // After the current redraw, when the preview is shown.
    QTimer::singleShot(0, this, [this] {
        // The panel sits inside a step card, not directly in the page, so the parents are searched
        // upwards. Without a FeaturePage among them nothing is scrolled.
        for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
            if (auto* page = qobject_cast<FeaturePage*>(widget)) {
                // Without plans Confirm is hidden and has no useful position, so the capsule
                // serves as both ends of the range. The cast gives both branches of the
                // conditional a common type.
                page->reveal(m_countPill, m_listPart->isVisible() ? static_cast<QWidget*>(m_confirm) : m_countPill);
                return;
            }
        }
    });
}

/*
 * Shows the recorded batches as a list of rows, with the outcome of the last undo above them. The
 * dialog keeps no batches of its own: it reads them from the HistoryModel it is given, rebuilding
 * the rows on batchesChanged and the banner and failure list on the result signals. An undo starts
 * at a row's button or at the shortcut, goes through the question in UndoConfirmation, and ends in
 * the model's undo(), called with the batch's id. Rows are thrown away at each rebuild, so code
 * must hold on to ids and not to row pointers.
 */
#include "ui/historywindow.h"

#include "model/paths.h"
#include "ui/components/elidedlabel.h"
#include "ui/components/resultbanner.h"
#include "ui/fonts.h"
#include "ui/gradienttext.h"
#include "ui/pages/pagecontrols.h"
#include "ui/palette.h"
#include "ui/shortcuts.h"
#include "ui/styledbutton.h"
#include "ui/textstyle.h"
#include "ui/undoconfirmation.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// The colour that tells where a batch stands.
QColor stateColor(const HistoryModel::Batch& batch)
{
    switch (HistoryModel::state(batch)) {
    case HistoryModel::State::notUndone:
        return Palette::textSecondary();
    case HistoryModel::State::partlyUndone:
        return Palette::warning();
    case HistoryModel::State::undone:
        return Palette::success();
    }
    return Palette::textSecondary();
}

} // namespace

// Everything shown is worked out here and never updated; a batch whose state changes gets a new
// row from redrawRows. Of the batch itself just the id is kept.
HistoryRow::HistoryRow(const HistoryModel::Batch& batch, QWidget* parent)
    : QWidget(parent)
    , m_id(batch.id)
{
    m_tool = makeLabel(
        UndoConfirmation::toolTitle(batch.tool), Fonts::system(13, QFont::DemiBold), Palette::textPrimary(), this);
    m_time = makeLabel(UndoConfirmation::timeText(batch), Fonts::system(12), Palette::textSecondary(), this);
    m_folder = new ElidedLabel(Paths::displayText(batch.folder), this);
    styleText(m_folder, Fonts::system(11, QFont::Normal, Fonts::Design::monospaced), Palette::textMuted());
    m_folder->setToolTip(Paths::displayText(batch.folder));
    //: %1 is where the batch stands, e.g. "Not undone"
    const QString state = tr("%Ln change(s) · %1", nullptr, batch.changeCount).arg(HistoryModel::stateText(batch));
    m_state = makeLabel(state, Fonts::system(11, QFont::DemiBold), stateColor(batch), this);
    m_undo = new StyledButton(tr("Undo…"), GhostButtonStyle {}, this);
    // The button is created for every batch and merely hidden where there is nothing to undo, so
    // m_undo is never null.
    m_undo->setVisible(HistoryModel::canUndo(batch));
    // Screen readers hear which batch the button takes back.
    m_undo->setAccessibleName(UndoConfirmation::action(batch));
    m_undo->setToolTip(tr("Take this batch back, after a question"));
    // The row asks for the undo by id and leaves the lookup and the question to the window.
    connect(m_undo, &StyledButton::clicked, this, [this] { emit undoRequested(m_id); });

    auto* heading = new QHBoxLayout;
    heading->setSpacing(10);
    heading->addWidget(m_tool, 0, Qt::AlignBaseline);
    heading->addWidget(m_time, 0, Qt::AlignBaseline);
    heading->addStretch(1);
    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    text->addLayout(heading);
    text->addWidget(m_folder);
    text->addWidget(m_state);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(12);
    layout->addLayout(text, 1);
    layout->addWidget(m_undo, 0, Qt::AlignVCenter);
}

void HistoryRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::surface());
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
}

HistoryWindow::HistoryWindow(HistoryModel* model, QWidget* parent)
    : QDialog(parent)
    , m_model(model)
{
    setWindowTitle(tr("History"));
    Palette::fillBackground(this, Palette::background());
    setMinimumSize(520, 360);
    resize(680, 560);

    auto* title = new GradientText(tr("History"),
        Fonts::italic(Fonts::system(26, QFont::ExtraBold, Fonts::Design::serif)), Palette::brandGradient(), this);
    QLabel* subtitle = makeLabel(tr("The batches of changes you confirmed, newest first. Undo takes one back."),
        Fonts::system(13), Palette::textSecondary(), this);
    subtitle->setWordWrap(true);

    m_banner = new ResultBanner(QString(), ResultStyle::success, this);
    m_failures = new FailureList(this);

    m_empty
        = makeLabel(tr("No batches yet. Each confirmed change of files is recorded here, so that it can be undone."),
            Fonts::system(12), Palette::textMuted(), this);
    m_empty->setWordWrap(true);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent; the scroll area takes ownership in setWidget() below.
    m_list = new QWidget;
    Palette::fillBackground(m_list, Palette::background());
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(8);
    // This stretch stays the last item of the list. It pushes the rows to the top when they don't
    // fill the area, and redrawRows counts on it being there.
    m_listLayout->addStretch(1);
    scroll->setWidget(m_list);

    m_close = new StyledButton(tr("Close"), GhostButtonStyle {}, this);
    connect(m_close, &StyledButton::clicked, this, &HistoryWindow::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(14);
    layout->addWidget(title, 0, Qt::AlignLeft);
    layout->addWidget(subtitle);
    layout->addWidget(m_banner);
    layout->addWidget(m_failures);
    layout->addWidget(m_empty);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    addCloseShortcut(this);
    // Ctrl+Z here too offers the newest batch that is not undone.
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    // The newest batch is looked up at each key press, not when the shortcut is made; with none
    // left to undo, nothing happens.
    connect(undo, &QShortcut::activated, this, [this] {
        if (const std::optional<HistoryModel::Batch> newest = m_model->newestToUndo())
            offerUndo(*newest);
    });

    connect(m_model, &HistoryModel::batchesChanged, this, &HistoryWindow::redrawRows);
    // The loop compiles because the three signals have the same pointer type; one with other
    // parameters would need its own connect.
    for (const auto signal :
        { &HistoryModel::resultMessageChanged, &HistoryModel::resultStyleChanged, &HistoryModel::failuresChanged })
        connect(m_model, signal, this, &HistoryWindow::redrawResult);
    // The model may have been filled before this window existed, so both parts are drawn once
    // without waiting for a signal.
    redrawRows();
    redrawResult();
}

// The pointer is good until the next redrawRows, which deletes the rows; null when no row shows
// this id.
HistoryRow* HistoryWindow::row(const QString& id) const
{
    for (HistoryRow* row : m_rows) {
        if (row->batchId() == id)
            return row;
    }
    return nullptr;
}

QMessageBox* HistoryWindow::offerUndo(const HistoryModel::Batch& batch)
{
    // The id is copied into the callback because the batch passed in may be a local of the caller,
    // gone before the question is answered.
    return UndoConfirmation::ask(this, batch, [this, id = batch.id] { m_model->undo(id); });
}

// Reloading is all that happens here; the rows follow through batchesChanged. The event still goes
// on to QDialog, which needs it for its own handling.
bool HistoryWindow::event(QEvent* event)
{
    // Batches confirmed or undone elsewhere (a page, the command line) show when the user comes
    // back to the window.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        m_model->reload();
    return QDialog::event(event);
}

void HistoryWindow::redrawRows()
{
    // This has to be found out before the rows are deleted, since a deleted row can no longer hold
    // the focus. Without a focus widget it is false.
    const bool hadFocus = m_list->isAncestorOf(focusWidget());
    // Deleting a row also removes it from the layout, which leaves the stretch as the single item.
    for (HistoryRow* row : std::as_const(m_rows))
        delete row;
    m_rows.clear();
    const QList<HistoryModel::Batch> batches = m_model->batches();
    for (const HistoryModel::Batch& batch : batches) {
        auto* row = new HistoryRow(batch, m_list);
        connect(row, &HistoryRow::undoRequested, this, [this](const QString& id) {
            // The batch is fetched again by id, so the question is based on what the model holds
            // at the click; if the id is gone, the click does nothing.
            if (const std::optional<HistoryModel::Batch> batch = m_model->batch(id))
                offerUndo(*batch);
        });
        // Inserting just before the stretch keeps the model's order: the first row finds a count
        // of 1 and goes to index 0, the second finds 2 and goes to index 1.
        m_listLayout->insertWidget(m_listLayout->count() - 1, row);
        // A child added to a window already on screen starts hidden.
        row->show();
        m_rows.append(row);
    }
    m_empty->setVisible(batches.isEmpty());
    // The focus was on a row that is gone: it goes where the keyboard can carry on.
    if (hadFocus)
        m_close->setFocus(Qt::OtherFocusReason);
}

void HistoryWindow::redrawResult()
{
    // An empty message means there is no outcome to report, so the banner is hidden and takes no
    // room in the layout. Since each result signal leads here, all the parts are set again
    // whichever of them changed.
    m_banner->setVisible(!m_model->resultMessage().isEmpty());
    m_banner->setMessage(m_model->resultMessage());
    m_banner->setBannerStyle(m_model->resultStyle());
    m_failures->setLines(m_model->failures());
}

/*
 * Builds the page from three step cards and ties it to its view model in both directions. Controls
 * send their requests to the model, and the model's change signals call the redraw functions,
 * which read its state afresh. redrawGroups() and redrawSelection() feed the list model,
 * redrawOptions() fills the search options, and redraw() settles the visibility, texts, button
 * states and focus. The list updates are connected before redraw(), so the lines are already
 * current when redraw() hands the focus over.
 */
#include "ui/pages/duplicatesview.h"

#include "model/bytecount.h"
#include "model/paths.h"
#include "ui/components/countpill.h"
#include "ui/components/folderpickerrow.h"
#include "ui/components/plainbutton.h"
#include "ui/components/resultbanner.h"
#include "ui/components/scanprogressview.h"
#include "ui/components/selectallbar.h"
#include "ui/components/stepcard.h"
#include "ui/folderopener.h"
#include "ui/fonts.h"
#include "ui/pages/focusguard.h"
#include "ui/pages/grouplistmodel.h"
#include "ui/pages/pagecontrols.h"
#include "ui/pages/rowlooks.h"
#include "ui/pages/togglelistview.h"
#include "ui/palette.h"
#include "ui/styledbutton.h"
#include "ui/textstyle.h"
#include "workflows/duplicatesviewmodel.h"
#include "workflows/wording.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int listHeight = 340;
constexpr int contentSpacing = 14; // between the views of a step
} // namespace

DuplicatesView::DuplicatesView(QWidget* parent)
    : FeaturePage(Feature::duplicates, parent)
    , m_model(new DuplicatesViewModel(this))
{
    DuplicatesViewModel* model = m_model;

    auto* folderStep = new StepCard(1, tr("Select folder"));
    m_folderRow = new FolderPickerRow(folderStep);
    folderStep->addContent(m_folderRow);
    folderStep->addContent(
        makeHint(tr("Subfolders are included. Files count as duplicates only when they are byte-for-byte identical."),
            folderStep));
    addContent(folderStep);

    auto* searchStep = new StepCard(2, tr("Identify duplicates"));
    m_searchStep = searchStep;
    QStringList matches;
    // The menu's entries follow the order of allCases(). The handler of a choice and
    // redrawOptions() both convert between index and match by that order, so the three must keep
    // using the same list.
    for (const DuplicateMatch match : allCases<DuplicateMatch>())
        matches.append(label(match));
    m_matchMenu = new OptionMenu(tr("Count as copies"), matches, searchStep);
    searchStep->addContent(m_matchMenu);

    auto* preferred = new QWidget(searchStep);
    auto* preferredTitle = makeLabel(tr("Prefer copies in"), Fonts::system(13), Palette::textPrimary(), preferred);
    m_preferredList = new QListWidget(preferred);
    m_preferredList->setMaximumHeight(72);
    m_preferredList->setAccessibleName(tr("Prefer copies in"));
    preferredTitle->setBuddy(m_preferredList);
    m_addPreferred = new PlainButton(tr("Add Folder…"), Fonts::system(12), Palette::accent(), preferred);
    //: Takes the chosen folder off the list of preferred folders
    m_removePreferred = new PlainButton(tr("Remove"), Fonts::system(12), Palette::accent(), preferred);
    auto* preferredButtons = new QHBoxLayout;
    preferredButtons->setSpacing(8);
    preferredButtons->addWidget(m_addPreferred);
    preferredButtons->addWidget(m_removePreferred);
    preferredButtons->addStretch(1);
    auto* preferredLayout = new QVBoxLayout(preferred);
    preferredLayout->setContentsMargins(0, 0, 0, 0);
    preferredLayout->setSpacing(6);
    preferredLayout->addWidget(preferredTitle);
    preferredLayout->addWidget(m_preferredList);
    preferredLayout->addLayout(preferredButtons);
    preferredLayout->addWidget(
        makeHint(tr("In each group, the copy in the first listed folder that holds one is kept."), preferred));
    searchStep->addContent(preferred);
    // The chooser is a replaceable function; one that returns no value, as when nothing was
    // picked, leaves the preferred folders as they are.
    m_preferredChooser = [](QWidget* parent) { return chooseFolder(parent); };

    m_progress = new ScanProgressView(QString(), searchStep);
    m_findButton = makeActionButton(tr("Find Duplicates"), searchStep);
    m_stopped = makeLabel(ToolModel::scanStoppedText(), Fonts::system(12), Palette::textSecondary(), searchStep);
    searchStep->addContent(m_progress);
    searchStep->contentLayout()->addWidget(m_findButton, 0, Qt::AlignLeft);
    searchStep->addContent(m_stopped);
    addContent(searchStep);

    // This card serves a finished search, with or without groups, and also the message left by an
    // operation. All its parts are created here once, and redraw() chooses which of them show.
    m_reviewStep = new StepCard(3, tr("Review & confirm"));
    m_cleanBanner
        = new ResultBanner(tr("No duplicates found — your library is clean."), ResultStyle::success, m_reviewStep);
    m_review = new QWidget(m_reviewStep);
    m_countPill = new CountPill(
        0, [](qsizetype count) { return tr("%Ln duplicate files", nullptr, int(count)); }, m_review);
    m_summary = makeLabel(QString(), Fonts::system(12), Palette::textSecondary(), m_review);
    auto* summary = new QHBoxLayout;
    summary->setSpacing(12);
    summary->addWidget(m_countPill, 0, Qt::AlignVCenter);
    summary->addWidget(m_summary, 0, Qt::AlignVCenter);
    summary->addStretch(1);

    m_selectAll = new SelectAllBar(0, 0, m_review);
    m_lines = new GroupListModel(this);
    m_list = new ToggleListView(m_review);
    m_delegate = new GroupRowDelegate(groupRowLook(qApp->devicePixelRatio()), m_list);
    m_list->setItemDelegate(m_delegate);
    m_list->setModel(m_lines);
    m_list->setMaximumHeight(listHeight);

    m_confirm = makeConfirmButton(m_review);
    m_cancel = makeCancelButton(m_review);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(m_confirm, 0, Qt::AlignVCenter);
    buttons->addWidget(m_cancel, 0, Qt::AlignVCenter);
    buttons->addStretch(1);

    auto* reviewLayout = new QVBoxLayout(m_review);
    reviewLayout->setContentsMargins(0, 0, 0, 0);
    reviewLayout->setSpacing(contentSpacing);
    reviewLayout->addLayout(summary);
    reviewLayout->addWidget(m_selectAll);
    reviewLayout->addWidget(m_list);
    reviewLayout->addLayout(buttons);
    reviewLayout->addWidget(makeHint(
        tr("One copy of each track is kept. Removed files go to the Trash, so you can recover them."), m_review));

    m_unreadable = makeLabel(QString(), Fonts::system(11), Palette::warning(), m_reviewStep);
    m_notCompared = makeLabel(QString(), Fonts::system(11), Palette::warning(), m_reviewStep);
    m_banner = new ResultBanner(QString(), ResultStyle::success, m_reviewStep);
    m_failures = new FailureList(m_reviewStep);
    m_reviewStep->addContent(m_cleanBanner);
    m_reviewStep->addContent(m_unreadable);
    m_reviewStep->addContent(m_notCompared);
    m_reviewStep->addContent(m_review);
    m_reviewStep->addContent(m_banner);
    m_reviewStep->addContent(m_failures);
    addContent(m_reviewStep);

    // The search follows the folder at once; the options, which most searches leave alone, come
    // after it.
    setTabOrder(m_folderRow->button(), m_findButton);
    // Each call places its second widget right after its first, so the chain has to be built link
    // by link from the front: folder, search, match menu, preferred list, add, remove.
    setTabOrder(m_findButton, m_matchMenu->menu());
    setTabOrder(m_matchMenu->menu(), m_preferredList);
    setTabOrder(m_preferredList, m_addPreferred);
    setTabOrder(m_addPreferred, m_removePreferred);
    setDropTargets(m_folderRow);
    m_folderRow->setNextFocus(m_findButton);

    // The user's requests go to the model.
    connect(m_folderRow, &FolderPickerRow::picked, model, [model](const QString& folder) {
        // A search still running would be working on the old folder, so it is stopped before the
        // folder changes.
        model->stop();
        model->setFolder(folder);
        // Folders preferred under the old folder are outside the new one.
        model->setPreferredFolders({});
        model->reset();
    });
    connect(m_matchMenu, &OptionMenu::chosen, model, [model](int index) {
        // An index outside the list, such as -1 for no entry, is ignored. Choosing the current
        // match again also ends here, so it neither stops a search nor discards a review.
        const QList<DuplicateMatch> matches = allCases<DuplicateMatch>();
        if (index < 0 || index >= matches.size() || matches.at(index) == model->match())
            return;
        // Groups found by another match are stale.
        model->stop();
        model->setMatch(matches.at(index));
        model->reset();
    });
    connect(m_addPreferred, &PlainButton::clicked, this, [this] {
        if (const std::optional<QString> folder = m_preferredChooser(this))
            m_model->addPreferredFolder(*folder);
    });
    connect(m_removePreferred, &PlainButton::clicked, this, [this] {
        // The item's text is shortened for display, so the full path is taken from the data that
        // redrawOptions() stored with it. Without a current item nothing happens.
        if (const QListWidgetItem* item = m_preferredList->currentItem())
            m_model->removePreferredFolder(item->data(Qt::UserRole).toString());
    });
    connect(m_findButton, &StyledButton::clicked, model, &DuplicatesViewModel::scan);
    connect(m_progress, &ScanProgressView::stopRequested, model, &DuplicatesViewModel::stop);
    connect(m_selectAll, &SelectAllBar::checkAll, model, &DuplicatesViewModel::selectAll);
    connect(m_selectAll, &SelectAllBar::uncheckAll, model, [model] { model->setSelectedPaths({}); });
    connect(m_list, &ToggleListView::toggleRequested, model, [this](int line) {
        // A keeper line yields an empty path, so the copy that is kept can't be toggled from the
        // list.
        const QString path = m_lines->duplicatePathAt(line);
        if (!path.isEmpty())
            m_model->toggle(path);
    });
    // The line number is turned into a path at once, since the model works with paths and knows
    // nothing of the list's lines. Keeper lines are passed over here as well.
    connect(m_list, &ToggleListView::actionRequested, model, [this](int line) {
        const QString path = m_lines->duplicatePathAt(line);
        if (!path.isEmpty())
            m_model->keepCopy(path);
    });
    connect(m_list, &ToggleListView::menuRequested, this, &DuplicatesView::showLineMenu);
    connect(m_confirm, &StyledButton::clicked, model, &DuplicatesViewModel::trashSelected);
    connect(m_cancel, &StyledButton::clicked, model, &DuplicatesViewModel::reset);
    connect(m_banner, &ResultBanner::undoRequested, model, &DuplicatesViewModel::undoLast);
    // The folder is read when the button is pressed, not when the connection is made, so it is the
    // one in use at that time.
    connect(m_banner, &ResultBanner::showInFilesRequested, model, [model] { FolderOpener::open(model->folder()); });

    // The page redraws from the model.
    connect(model, &DuplicatesViewModel::groupsChanged, this, &DuplicatesView::redrawGroups);
    // A new review is brought into view once it is laid out.
    connect(model, &DuplicatesViewModel::scannedChanged, this, [this] {
        // The signal also comes when the state goes back to not scanned, and then there is nothing
        // to bring into view.
        if (!m_model->scanned())
            return;
        // The zero timer waits for the event loop. By then redraw(), connected to this same signal
        // further down, has run and shown the right parts. With the page as context, the call is
        // dropped if the page is destroyed first.
        QTimer::singleShot(0, this, [this] {
            // With groups, the stretch from the count to the confirm button is revealed; without
            // any, the review is hidden and the whole card is shown instead.
            if (m_review->isVisible())
                reveal(m_countPill, m_confirm);
            else
                reveal(m_reviewStep, m_reviewStep);
        });
    });
    connect(model, &DuplicatesViewModel::selectedPathsChanged, this, &DuplicatesView::redrawSelection);
    for (const auto signal : { &DuplicatesViewModel::matchChanged, &DuplicatesViewModel::preferredFoldersChanged })
        connect(model, signal, this, &DuplicatesView::redrawOptions);
    // redraw() sets the whole state again, so it doesn't matter which of these signals comes first
    // or how many come for one change. The list must deduce to a single type, and a signal's
    // pointer has the type of the class that declares it, so signals declared in different classes
    // can't share one list.
    for (const auto signal : { &DuplicatesViewModel::folderChanged, &DuplicatesViewModel::isScanningChanged,
             &DuplicatesViewModel::progressTextChanged, &DuplicatesViewModel::progressValueChanged,
             &DuplicatesViewModel::progressTotalChanged, &DuplicatesViewModel::progressBytesChanged,
             &DuplicatesViewModel::folderProblemChanged, &DuplicatesViewModel::scanStoppedChanged,
             &DuplicatesViewModel::scannedChanged, &DuplicatesViewModel::resultMessageChanged,
             &DuplicatesViewModel::resultStyleChanged, &DuplicatesViewModel::failuresChanged,
             &DuplicatesViewModel::canUndoChanged, &DuplicatesViewModel::unreadableChanged })
        connect(model, signal, this, &DuplicatesView::redraw);
    connect(model, &DuplicatesViewModel::fileNotesChanged, this, &DuplicatesView::redraw);
    // These signals already have a slot that updates the list. Qt calls slots in the order of
    // connection, so redraw() follows with the lines in place.
    for (const auto signal : { &DuplicatesViewModel::groupsChanged, &DuplicatesViewModel::selectedPathsChanged })
        connect(model, signal, this, &DuplicatesView::redraw);
    // The signals report only later changes, so the page is drawn once from the model's initial
    // state.
    redrawGroups();
    redrawSelection();
    redrawOptions();
    redraw();
}

void DuplicatesView::setPreferredFolderChooser(PathChooser chooser)
{
    m_preferredChooser = std::move(chooser);
}

// Rebuilds the preferred folders from the model and selects the current match in the menu. The
// rows keep the model's order, which matters because the first listed folder that holds a copy
// wins.
void DuplicatesView::redrawOptions()
{
    m_matchMenu->setCurrentIndex(int(allCases<DuplicateMatch>().indexOf(m_model->match())));
    const QStringList folders = m_model->preferredFolders();
    const QString root = m_model->folder();
    m_preferredList->clear();
    for (const QString& folder : folders) {
        // Cuts the searched folder and its slash off the path. With the root "/music" the prefix
        // is 7, so "/music/Live/2020" shows as "Live/2020"; the root "/" already ends in a slash
        // and gives 1. The root itself, 6 characters long, isn't longer than the prefix and shows
        // as ".". This relies on preferred folders lying inside the root.
        const qsizetype prefix = root.endsWith(u'/') ? root.size() : root.size() + 1;
        const QString shown = folder.size() > prefix ? folder.mid(prefix) : QStringLiteral(".");
        auto* item = new QListWidgetItem(Paths::displayText(shown), m_preferredList);
        item->setData(Qt::UserRole, folder);
        item->setToolTip(folder);
    }
    // redraw() applies the same condition, because this function isn't called when a search starts
    // or ends.
    m_removePreferred->setEnabled(!m_model->isScanning() && !folders.isEmpty());
}

void DuplicatesView::setFolderChooser(PathChooser chooser)
{
    m_folderRow->setChooser(std::move(chooser));
}

void DuplicatesView::redrawGroups()
{
    m_lines->setGroups(m_model->groups());
}

void DuplicatesView::redrawSelection()
{
    m_lines->setIncluded(m_model->selectedPaths());
}

// Brings everything but the list's lines and the options' contents in line with the model. Each
// value is set outright and not toggled, so repeated calls end in the same state.
void DuplicatesView::redraw()
{
    // Must be made before the first change below: hiding or disabling the focused control makes Qt
    // move the focus, and the guard could no longer tell where it was.
    FocusGuard focus({ m_searchStep, m_reviewStep });
    const QString folder = m_model->folder();
    m_folderRow->setFolder(folder.isEmpty() ? std::nullopt : std::optional<QString>(folder));

    const bool scanning = m_model->isScanning();
    m_progress->setVisible(scanning);
    m_progress->setText(m_model->progressText());
    m_progress->setProgress(
        m_model->progressValue(), m_model->progressTotal(), m_model->progressBytes(), m_model->progressBytesTotal());
    m_stopped->setVisible(m_model->scanStopped() && !scanning);
    // The options wait while a search runs, so a focus that leaves the search button is not
    // caught by them on its way.
    for (QWidget* option : std::initializer_list<QWidget*> { m_matchMenu, m_preferredList, m_addPreferred })
        option->setEnabled(!scanning);
    m_removePreferred->setEnabled(!scanning && !m_model->preferredFolders().isEmpty());
    m_findButton->setVisible(!scanning);
    setButtonAvailable(m_findButton, !folder.isEmpty());

    const bool scanned = m_model->scanned();
    const QString message = m_model->resultMessage();
    // A message can stand while no finished search is shown. Its banner sits in this card, so the
    // card has to stay visible for it.
    m_reviewStep->setVisible(scanned || !message.isEmpty());

    // A finished search shows exactly one of the two: with 0 groups the clean banner, with 3 the
    // review. Before a search has finished both are hidden.
    const qsizetype groups = m_model->groups().size();
    m_cleanBanner->setVisible(scanned && groups == 0);
    m_review->setVisible(scanned && groups > 0);
    // The pill takes the number of duplicates found, while the size in the summary and the confirm
    // button follow the selection and change with each toggled line.
    const int total = m_model->totalDuplicates();
    const qsizetype selected = m_model->selectedPaths().size();
    m_countPill->setCount(total);
    //: %1 is a size, such as 4.2 MB
    m_summary->setText(
        tr("in %Ln group(s) · %1 reclaimable", nullptr, int(groups)).arg(formattedByteCount(m_model->selectedBytes())));
    m_selectAll->setCounts(selected, total);
    m_confirm->setText(tr("Confirm — Move %Ln File(s) to Trash", nullptr, int(selected)));
    // The label's width changes with the number, as from 9 to 10 files, so the layout is told to
    // ask for the button's size again.
    m_confirm->updateGeometry();
    setButtonAvailable(m_confirm, selected > 0);

    m_banner->setMessage(message);
    m_banner->setBannerStyle(m_model->resultStyle());
    m_banner->setVisible(!message.isEmpty());
    // A folder that cannot be used has nothing to show in Files.
    m_banner->setActions(m_model->canUndo(), m_model->folderProblem().isEmpty());
    // What the scan could not read goes with the review, clean or not.
    m_unreadable->setVisible(scanned && !m_model->unreadable().isEmpty());
    m_unreadable->setText(m_model->unreadableNote());
    // Files a search for the same recording could not judge are listed with what it could not read.
    m_notCompared->setVisible(scanned && !m_model->fileNotes().isEmpty());
    m_notCompared->setText(m_model->fileNotesSummary());
    // Failures are listed whether or not a search is finished, but the notes on files only with a
    // finished one, like the label above.
    m_failures->setLines(m_model->failureListLines() + (scanned ? m_model->fileNoteLines() : QStringList()));
    // Comes last, since the guard picks among controls by their final visibility and enabled
    // state. After a search without groups the list and the confirm button are hidden, so a focus
    // that lost its place goes to the search button.
    focus.handOver({ m_list, m_confirm, m_findButton });
}

void DuplicatesView::showLineMenu(int line, const QPoint& globalPos)
{
    const QString path = m_lines->duplicatePathAt(line);
    if (path.isEmpty())
        return;
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu can't be deleted here and deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* keep = menu->addAction(m_delegate->keepLabel());
    // The path is captured by value: the groups may change while the menu is open, and the line
    // number could then mean another file.
    connect(keep, &QAction::triggered, m_model, [model = m_model, path] { model->keepCopy(path); });
    // Highlights the entry, so that Return chooses it without an arrow key first.
    menu->setActiveAction(keep);
    menu->popup(globalPos);
}

void DuplicatesView::keyPressEvent(QKeyEvent* event)
{
    // The search button is passed along with the event; a key that the helper doesn't take goes on
    // to the base class.
    if (!pressFocusedButton(this, event, m_findButton))
        FeaturePage::keyPressEvent(event);
}

/*
 * Puts together the four steps of the rename page and connects them to a RenameViewModel owned by
 * the page. A choice in the format menu goes to the model, and the model's change signal brings it
 * back through redrawOptions, so the menu also follows changes made in code. A new format stops
 * the scan and resets the outcome as well. Scanning, preview and confirmation run between the
 * shared review panel and the model through bindPlanReview.
 */
#include "ui/pages/renameview.h"

#include "ui/components/folderpickerrow.h"
#include "ui/components/metadatasourcepicker.h"
#include "ui/components/stepcard.h"
#include "ui/pages/pagecontrols.h"
#include "ui/pages/planreviewbinding.h"
#include "ui/pages/rowlooks.h"
#include "ui/pages/sourceoptionsbinding.h"
#include "ui/palette.h"
#include "ui/styledbutton.h"
#include "workflows/renameviewmodel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

RenameView::RenameView(QWidget* parent)
    : FeaturePage(Feature::rename, parent)
    , m_model(new RenameViewModel(this))
{
    auto* folderStep = new StepCard(1, tr("Select folder"));
    m_folderRow = new FolderPickerRow(folderStep);
    folderStep->addContent(m_folderRow);
    folderStep->addContent(
        makeHint(tr("Subfolders are included. Files are renamed in place — nothing moves."), folderStep));
    addContent(folderStep);

    auto* sourceStep = new StepCard(2, tr("Identify song name and artist"));
    m_sourcePicker = new MetadataSourcePicker(tr("Read song & artist from"), allCases<MetadataSource>(), sourceStep);
    // Shown for the filenameSmart source only; redrawOptions decides that.
    m_smartExplanation = makeHint(smartExplanationText(), sourceStep);
    sourceStep->addContent(m_sourcePicker);
    sourceStep->addContent(m_smartExplanation);
    addContent(sourceStep);

    auto* formatStep = new StepCard(3, tr("Output name format"));
    // A menu index is a position in allCases<NameFormat>(). The labels here, the chosen handler
    // and redrawOptions all rely on that same order.
    QStringList formats;
    for (const NameFormat format : allCases<NameFormat>())
        formats.append(label(format));
    m_formatMenu = new OptionMenu(tr("New file name"), formats, formatStep);
    formatStep->addContent(m_formatMenu);
    addContent(formatStep);

    auto* reviewStep = new StepCard(4, tr("Preview & confirm"));
    // The counts are cast because the number that tr takes for plural forms is an int.
    const PlanReviewWording wording { tr("Scan Files"),
        [](qsizetype count) { return tr("%Ln files can be renamed", nullptr, int(count)); },
        [](qsizetype count) {
            return tr("%Ln skipped (no usable metadata or already named correctly)", nullptr, int(count));
        },
        [](qsizetype count) { return tr("Confirm — Rename %Ln File(s)", nullptr, int(count)); } };
    // The target is a whole file name, so the suffix is empty. The symbols are rendered once,
    // here, before the page is on a screen; the application's ratio is the highest of all screens,
    // so they are not scaled up on any of them.
    m_review = new PlanReviewPanel(
        wording, planRowLook(Palette::textOnAccent(), QString(), qApp->devicePixelRatio()), reviewStep);
    reviewStep->addContent(m_review);
    addContent(reviewStep);

    RenameViewModel* model = m_model;

    // Folder and source of the song data; the name format menu below.
    bindSourceOptions(m_folderRow, m_sourcePicker, model);
    // The index is checked against the list before use, so an index of -1 for no choice changes
    // nothing.
    connect(m_formatMenu, &OptionMenu::chosen, model, [model](int index) {
        const QList<NameFormat> formats = allCases<NameFormat>();
        if (index >= 0 && index < formats.size())
            model->setFormat(formats.at(index));
    });
    // A new name format stops a running scan and makes the last outcome stale.
    onValueChange(
        model, &RenameViewModel::formatChanged, this, [model] { return model->format(); },
        [model] {
            // Each plan holds a finished newName, so plans made with the former format would no
            // longer match what the menu shows.
            model->stop();
            model->reset();
        });
    // The source matters here too, because the explanation's visibility depends on it.
    connect(model, &RenameViewModel::sourceChanged, this, &RenameView::redrawOptions);
    connect(model, &RenameViewModel::formatChanged, this, &RenameView::redrawOptions);
    setDropTargets(m_folderRow, m_sourcePicker);
    m_folderRow->setNextFocus(m_review->scanButton());
    // The function picks the text after the arrow in each row, here the new file name.
    bindPlanReview(m_review, model, [](const RenameEngine::Plan& plan) { return plan.newName; });
    // The signals report later changes only, so the model's starting values are drawn once by
    // hand.
    redrawOptions();
}

void RenameView::setFolderChooser(PathChooser chooser)
{
    m_folderRow->setChooser(std::move(chooser));
}

// The CSV file is chosen in the source picker, not in the folder row, so this chooser goes there.
void RenameView::setCSVChooser(PathChooser chooser)
{
    m_sourcePicker->setChooser(std::move(chooser));
}

QString RenameView::smartExplanationText()
{
    return tr(
        "Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, "
        "and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname "
        "pattern) it's used with your chosen format; otherwise the file gets just the cleaned-up song name.");
}

// Copies from the model to the widgets, never the other way, so it can be called at any time after
// the constructor has made them.
void RenameView::redrawOptions()
{
    m_smartExplanation->setVisible(m_model->source() == MetadataSource::filenameSmart);
    m_formatMenu->setCurrentIndex(int(allCases<NameFormat>().indexOf(m_model->format())));
}

// The key is first offered to the focused button, with the scan button passed along; the page's
// own handling gets the event only when that did not use it.
void RenameView::keyPressEvent(QKeyEvent* event)
{
    if (!pressFocusedButton(this, event, m_review->scanButton()))
        FeaturePage::keyPressEvent(event);
}

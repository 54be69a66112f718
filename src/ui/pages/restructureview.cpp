/*
 * Puts together the four steps of the restructure page and connects them to a RestructureViewModel
 * owned by the page. The chosen structure goes to the model, whose change signal updates both the
 * menu and the example path, and also stops a scan and resets its outcome. The review panel is the
 * one the rename page uses, given other wording, another target colour and a folder as the target.
 * Exchangeable choosers stand in front of the folder and CSV dialogs.
 */
#include "ui/pages/restructureview.h"

#include "ui/components/folderpickerrow.h"
#include "ui/components/metadatasourcepicker.h"
#include "ui/components/stepcard.h"
#include "ui/pages/pagecontrols.h"
#include "ui/pages/planreviewbinding.h"
#include "ui/pages/rowlooks.h"
#include "ui/pages/sourceoptionsbinding.h"
#include "ui/palette.h"
#include "ui/styledbutton.h"
#include "workflows/restructureviewmodel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

RestructureView::RestructureView(QWidget* parent)
    : FeaturePage(Feature::restructure, parent)
    , m_model(new RestructureViewModel(this))
{
    auto* folderStep = new StepCard(1, tr("Select folder"));
    m_folderRow = new FolderPickerRow(folderStep);
    folderStep->addContent(m_folderRow);
    folderStep->addContent(
        makeHint(tr("Subfolders are included. The new structure is created inside this folder."), folderStep));
    addContent(folderStep);

    auto* sourceStep = new StepCard(2, tr("Current file metadata"));
    // The sources are listed by name, unlike on the rename page, which offers all cases. A source
    // added to MetadataSource does not appear here until it is added to this list.
    m_sourcePicker = new MetadataSourcePicker(
        tr("Read metadata from"), { MetadataSource::exportifyCSV, MetadataSource::fileMetadata }, sourceStep);
    sourceStep->addContent(m_sourcePicker);
    addContent(sourceStep);

    auto* structureStep = new StepCard(3, tr("Folder structure"));
    // The labels follow the order of allCases<FolderStructure>(), which the chosen handler and
    // redrawOptions use to turn an index into a structure and back.
    QStringList structures;
    for (const FolderStructure structure : allCases<FolderStructure>())
        structures.append(label(structure));
    m_structureMenu = new OptionMenu(tr("Organize into"), structures, structureStep);
    // Empty until redrawOptions, at the end of the constructor, writes the example for the model's
    // structure.
    m_example = makeHint(QString(), structureStep);
    structureStep->addContent(m_structureMenu);
    structureStep->addContent(m_example);
    addContent(structureStep);

    auto* reviewStep = new StepCard(4, tr("Preview & confirm"));
    const PlanReviewWording wording { tr("Preview Changes"),
        [](qsizetype count) { return tr("%Ln files will be moved", nullptr, int(count)); },
        [](qsizetype count) { return tr("%Ln skipped (missing metadata or already in place)", nullptr, int(count)); },
        [](qsizetype count) { return tr("Confirm — Move %Ln File(s)", nullptr, int(count)); } };
    // The slash marks the target as a folder: a relativeFolder of "2001" is shown as "2001/". The
    // panel passes the suffix on to its list model.
    m_review = new PlanReviewPanel(
        wording, planRowLook(Palette::gold(), QStringLiteral("/"), qApp->devicePixelRatio()), reviewStep);
    reviewStep->addContent(m_review);
    addContent(reviewStep);

    RestructureViewModel* model = m_model;

    // Folder and source of the song data; the structure menu below.
    bindSourceOptions(m_folderRow, m_sourcePicker, model);
    // Only sets the model. The menu and the example change when structureChanged comes back, so
    // they show what the model holds.
    connect(m_structureMenu, &OptionMenu::chosen, model, [model](int index) {
        const QList<FolderStructure> structures = allCases<FolderStructure>();
        if (index >= 0 && index < structures.size())
            model->setStructure(structures.at(index));
    });
    // A new structure stops a running scan and makes the last outcome stale.
    onValueChange(
        model, &RestructureViewModel::structureChanged, this, [model] { return model->structure(); },
        [model] {
            // The plans name folders of the former structure, so they must not stay on offer for
            // confirmation.
            model->stop();
            model->reset();
        });
    // Only the structure is drawn by redrawOptions, so a change of source needs no connection to
    // it here, unlike on the rename page.
    connect(model, &RestructureViewModel::structureChanged, this, &RestructureView::redrawOptions);
    setDropTargets(m_folderRow, m_sourcePicker);
    m_folderRow->setNextFocus(m_review->scanButton());
    // The rows show the folder relative to the chosen one rather than a full path.
    bindPlanReview(m_review, model, [](const RestructureEngine::Plan& plan) { return plan.relativeFolder; });
    // Draws the starting structure, for which no change signal comes.
    redrawOptions();
}

// The chooser is moved on into the folder row; the page keeps no copy.
void RestructureView::setFolderChooser(PathChooser chooser)
{
    m_folderRow->setChooser(std::move(chooser));
}

void RestructureView::setCSVChooser(PathChooser chooser)
{
    m_sourcePicker->setChooser(std::move(chooser));
}

// Every structure uses the same song, so the examples differ only in the folders between "Music"
// and the file name. For year the result is "Example: Music/2001/One More Time.mp3", of which only
// the word around the path is translated.
QString RestructureView::exampleText(FolderStructure structure)
{
    // The example is where the structure puts a file; its folder names are written as they are.
    QString path;
    // There is no default case, so a compiler can warn when a new structure has no example yet.
    switch (structure) {
    case FolderStructure::artist:
        path = QStringLiteral("Music/Daft Punk/One More Time.mp3");
        break;
    case FolderStructure::artistAlbum:
        path = QStringLiteral("Music/Daft Punk/Discovery/One More Time.mp3");
        break;
    case FolderStructure::bpm:
        path = QStringLiteral("Music/123 BPM/One More Time.mp3");
        break;
    case FolderStructure::year:
        path = QStringLiteral("Music/2001/One More Time.mp3");
        break;
    }
    // Reached with an empty path when the value matches none of the cases; the label is then empty
    // instead of reading "Example: " with nothing after it.
    if (path.isEmpty())
        return {};
    //: %1 is the path a file gets in the chosen folder structure
    return tr("Example: %1").arg(path);
}

// The menu and the example are set together from one model value, so they cannot show different
// structures.
void RestructureView::redrawOptions()
{
    m_structureMenu->setCurrentIndex(int(allCases<FolderStructure>().indexOf(m_model->structure())));
    m_example->setText(exampleText(m_model->structure()));
}

// A key that no focused button takes goes on to the page, so its general key handling keeps
// working.
void RestructureView::keyPressEvent(QKeyEvent* event)
{
    if (!pressFocusedButton(this, event, m_review->scanButton()))
        FeaturePage::keyPressEvent(event);
}

#include "ui/pages/renameview.h"

#include "ui/components/folderpickerrow.h"
#include "ui/components/metadatasourcepicker.h"
#include "ui/components/stepcard.h"
#include "ui/pages/pagecontrols.h"
#include "ui/pages/planreviewbinding.h"
#include "ui/pages/rowlooks.h"
#include "ui/palette.h"
#include "workflows/renameviewmodel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>

namespace {
std::optional<QString> optionalText(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}
} // namespace

RenameView::RenameView(QWidget* parent)
    : FeaturePage(Feature::rename, parent)
    , m_model(new RenameViewModel(this))
{
    auto* folderStep = new StepCard(1, QStringLiteral("Select folder"));
    m_folderRow = new FolderPickerRow(folderStep);
    folderStep->addContent(m_folderRow);
    folderStep->addContent(
        makeHint(QStringLiteral("Subfolders are included. Files are renamed in place — nothing moves."), folderStep));
    addContent(folderStep);

    auto* sourceStep = new StepCard(2, QStringLiteral("Identify song name and artist"));
    m_sourcePicker
        = new MetadataSourcePicker(QStringLiteral("Read song & artist from"), allCases<MetadataSource>(), sourceStep);
    m_smartExplanation = makeHint(smartExplanationText(), sourceStep);
    sourceStep->addContent(m_sourcePicker);
    sourceStep->addContent(m_smartExplanation);
    addContent(sourceStep);

    auto* formatStep = new StepCard(3, QStringLiteral("Output name format"));
    QStringList formats;
    for (const NameFormat format : allCases<NameFormat>())
        formats.append(label(format));
    m_formatMenu = new OptionMenu(QStringLiteral("New file name"), formats, formatStep);
    formatStep->addContent(m_formatMenu);
    addContent(formatStep);

    auto* reviewStep = new StepCard(4, QStringLiteral("Preview & confirm"));
    m_review = new PlanReviewPanel(
        { QStringLiteral("Scan Files"), QStringLiteral("files can be renamed"),
            QStringLiteral("(no usable metadata or already named correctly)"), QStringLiteral("Rename") },
        planRowLook(Palette::textOnAccent(), QString(), qApp->devicePixelRatio()), reviewStep);
    reviewStep->addContent(m_review);
    addContent(reviewStep);

    RenameViewModel* model = m_model;

    // The user's choices go to the model.
    connect(m_folderRow, &FolderPickerRow::picked, model, [model](const QString& folder) {
        model->setFolder(folder);
        model->reset();
    });
    connect(m_sourcePicker, &MetadataSourcePicker::selectionChanged, model, &RenameViewModel::setSource);
    connect(m_sourcePicker, &MetadataSourcePicker::csvURLChanged, model,
        [model](const std::optional<QString>& url) { model->setCsvURL(url.value_or(QString())); });
    connect(
        m_sourcePicker, &MetadataSourcePicker::csvChanged, model, [this] { m_model->setCsv(m_sourcePicker->csv()); });
    connect(m_sourcePicker, &MetadataSourcePicker::csvErrorChanged, model,
        [model](const std::optional<QString>& error) { model->setCsvError(error.value_or(QString())); });
    connect(m_formatMenu, &OptionMenu::chosen, model, [model](int index) {
        const QList<NameFormat> formats = allCases<NameFormat>();
        if (index >= 0 && index < formats.size())
            model->setFormat(formats.at(index));
    });

    // A new source, CSV file or name format makes the last scan's outcome stale.
    onValueChange(
        model, &RenameViewModel::sourceChanged, this, [model] { return model->source(); }, [model] { model->reset(); });
    onValueChange(
        model, &RenameViewModel::csvURLChanged, this, [model] { return model->csvURL(); }, [model] { model->reset(); });
    onValueChange(
        model, &RenameViewModel::formatChanged, this, [model] { return model->format(); }, [model] { model->reset(); });

    // The page redraws from the model.
    for (const auto signal :
        { &RenameViewModel::folderChanged, &RenameViewModel::sourceChanged, &RenameViewModel::formatChanged,
            &RenameViewModel::csvURLChanged, &RenameViewModel::csvChanged, &RenameViewModel::csvErrorChanged })
        connect(model, signal, this, &RenameView::redrawOptions);
    bindPlanReview(m_review, model, [](const RenameEngine::Plan& plan) { return plan.newName; });
    redrawOptions();
}

void RenameView::setFolderChooser(PathChooser chooser)
{
    m_folderRow->setChooser(std::move(chooser));
}

void RenameView::setCSVChooser(PathChooser chooser)
{
    m_sourcePicker->setChooser(std::move(chooser));
}

QString RenameView::smartExplanationText()
{
    return QStringLiteral(
        "Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, "
        "and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname "
        "pattern) it's used with your chosen format; otherwise the file gets just the cleaned-up song name.");
}

void RenameView::redrawOptions()
{
    m_folderRow->setFolder(optionalText(m_model->folder()));
    {
        // The picker reports only the user's own changes back to the model.
        const QSignalBlocker quiet(m_sourcePicker);
        m_sourcePicker->setSelection(m_model->source());
        m_sourcePicker->setCsvURL(optionalText(m_model->csvURL()));
        m_sourcePicker->setCsv(m_model->csv());
        m_sourcePicker->setCsvError(optionalText(m_model->csvError()));
    }
    m_smartExplanation->setVisible(m_model->source() == MetadataSource::filenameSmart);
    m_formatMenu->setCurrentIndex(int(allCases<NameFormat>().indexOf(m_model->format())));
}

void RenameView::keyPressEvent(QKeyEvent* event)
{
    if (!pressFocusedButton(this, event))
        FeaturePage::keyPressEvent(event);
}

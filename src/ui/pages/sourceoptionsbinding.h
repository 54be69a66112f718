#pragma once

#include "ui/components/folderpickerrow.h"
#include "ui/components/metadatasourcepicker.h"
#include "ui/pages/pagecontrols.h"

#include <QObject>
#include <QSignalBlocker>
#include <QString>
#include <optional>

// Connects a page's folder row and metadata source picker to a rename or restructure workflow
// model: the user's choices become the model's fields, a chosen CSV file is loaded by the model, a
// new folder, source or CSV file stops a running scan and drops the last outcome, and both controls redraw from the
// model's fields whenever one changes.
template <typename Model> void bindSourceOptions(FolderPickerRow* folderRow, MetadataSourcePicker* picker, Model* model)
{
    const auto optionalText
        = [](const QString& text) { return text.isEmpty() ? std::nullopt : std::optional<QString>(text); };

    QObject::connect(folderRow, &FolderPickerRow::picked, model, [model](const QString& folder) {
        model->stop();
        model->setFolder(folder);
        model->reset();
    });
    QObject::connect(picker, &MetadataSourcePicker::selectionChanged, model, &Model::setSource);
    QObject::connect(picker, &MetadataSourcePicker::csvChosen, model, &Model::loadCsv);

    onValueChange(
        model, &Model::sourceChanged, model, [model] { return model->source(); },
        [model] {
            model->stop();
            model->reset();
        });
    onValueChange(
        model, &Model::csvURLChanged, model, [model] { return model->csvURL(); },
        [model] {
            model->stop();
            model->reset();
        });

    const auto redraw = [folderRow, picker, model, optionalText] {
        folderRow->setFolder(optionalText(model->folder()));
        // The picker reports only the user's own changes back to the model.
        const QSignalBlocker quiet(picker);
        picker->setSelection(model->source());
        picker->setCsvURL(optionalText(model->csvURL()));
        picker->setCsv(model->csv());
        picker->setCsvError(optionalText(model->csvError()));
        picker->setCsvLoading(model->csvLoading());
    };
    QObject::connect(model, &Model::folderChanged, picker, redraw);
    for (const auto signal : { &Model::sourceChanged, &Model::csvURLChanged, &Model::csvChanged,
             &Model::csvErrorChanged, &Model::csvLoadingChanged })
        QObject::connect(model, signal, picker, redraw);
    redraw();
}

/*
 * Ties a plan review panel to a workflow model in both directions. Four closures copy the model's
 * state, plans, failures and selection into the panel, and the model's change signals decide which
 * of them run. The panel's requests are connected straight to the model's operations, whose
 * effects come back through those same signals. Everything is drawn once at the end, because
 * signals report only later changes.
 */
#pragma once

#include "model/paths.h"
#include "ui/components/resultbanner.h"
#include "ui/folderopener.h"
#include "ui/pages/planreviewpanel.h"
#include "ui/pages/skippedfilesdialog.h"

#include <QObject>
#include <QSet>
#include <QUuid>
#include <utility>

// Connects a plan review to a rename or restructure workflow model: the panel redraws from the
// model's fields whenever one changes, and the user's requests become the model's operations.
// target gives the text shown after the arrow for a plan.
template <typename Model, typename Target> void bindPlanReview(PlanReviewPanel* panel, Model* model, Target target)
{
    // The closures outlive this function inside the connections, so they hold copies of the
    // pointers. Each redraw fills a new State from the model, so nothing is carried over from the
    // previous one.
    const auto redraw = [panel, model] {
        PlanReviewPanel::State state;
        state.isScanning = model->isScanning();
        state.scanned = model->scanned();
        state.canScan = model->canScan();
        state.scanHint = model->scanHint();
        state.progressText = model->progressText();
        state.progressValue = model->progressValue();
        state.progressTotal = model->progressTotal();
        state.progressBytes = model->progressBytes();
        state.progressBytesTotal = model->progressBytesTotal();
        state.planCount = model->plans().size();
        state.selectedCount = model->selectedIDs().size();
        state.skipped = model->skipped();
        // Only some models have this method. For the others the branch is dropped at compile time
        // and the field keeps its default.
        if constexpr (requires { model->skippedReason(); })
            state.skippedReason = model->skippedReason();
        state.unreadableNote = model->unreadableNote();
        if constexpr (requires { model->emptyFoldersNote(); })
            state.note = model->emptyFoldersNote();
        state.resultMessage = model->resultMessage();
        state.resultStyle = model->resultStyle();
        state.canUndo = model->canUndo();
        state.folderUnusable = !model->folderProblem().isEmpty();
        state.scanStopped = model->scanStopped();
        panel->showState(state);
    };
    // Rebuilds the whole row list from the plans. The row keeps the plan's id, which is what the
    // selection is matched against, and plan.url as its full path.
    const auto redrawPlans = [panel, model, target] {
        const auto plans = model->plans();
        QList<PlanRow> rows;
        rows.reserve(plans.size());
        for (const auto& plan : plans) {
            const QString name = Paths::lastComponent(plan.url);
            PlanRow row { plan.id, Paths::displayText(name), target(plan), plan.url, {} };
            // A move shows the name the file gets where it differs from its own (a clash's " (1)").
            if constexpr (requires { plan.destination; }) {
                // A file "a.jpg" whose destination ends in "a (1).jpg" gets that as final name. If
                // the names agree, or the destination is empty, finalName stays empty. The raw
                // names are compared, and displayText is applied only to what is shown.
                const QString finalName = Paths::lastComponent(plan.destination);
                if (!plan.destination.isEmpty() && finalName != name)
                    row.finalName = Paths::displayText(finalName);
            }
            rows.append(std::move(row));
        }
        panel->setRows(std::move(rows));
    };
    const auto redrawFailures = [panel, model] { panel->setFailures(model->failureListLines()); };
    const auto redrawSelection = [panel, model] { panel->setIncluded(model->selectedIDs()); };

    // The panel is the context object of these connections, so they end when either it or the
    // model is destroyed.
    QObject::connect(model, &Model::plansChanged, panel, redrawPlans);
    QObject::connect(model, &Model::selectedIDsChanged, panel, redrawSelection);
    // A loop over a braced list needs one common type, so a signal added here must have the same
    // member pointer type as its neighbours.
    for (const auto signal : { &Model::failuresChanged, &Model::unreadableChanged, &Model::scannedChanged })
        QObject::connect(model, signal, panel, redrawFailures);
    if constexpr (requires { &Model::emptyFoldersChanged; })
        QObject::connect(model, &Model::emptyFoldersChanged, panel, redraw);
    // Slots run in the order they were connected, so on plansChanged the panel has its new rows
    // before this redraw passes on the new counts.
    QObject::connect(model, &Model::plansChanged, panel, redraw);
    // A new preview is brought into view once it is laid out.
    QObject::connect(model, &Model::scannedChanged, panel, [panel, model] {
        // The signal also reports scanned turning false, when there is no preview to reveal.
        if (model->scanned())
            panel->revealPreview();
    });
    for (const auto signal : { &Model::isScanningChanged, &Model::scannedChanged, &Model::progressTextChanged,
             &Model::progressValueChanged, &Model::progressTotalChanged, &Model::progressBytesChanged,
             &Model::resultMessageChanged, &Model::resultStyleChanged, &Model::canScanChanged, &Model::canUndoChanged,
             &Model::unreadableChanged, &Model::folderProblemChanged, &Model::scanStoppedChanged })
        QObject::connect(model, signal, panel, redraw);
    for (const auto signal : { &Model::sourceChanged, &Model::selectedIDsChanged, &Model::skippedChanged })
        QObject::connect(model, signal, panel, redraw);

    QObject::connect(panel, &PlanReviewPanel::scanRequested, model, &Model::scan);
    QObject::connect(panel, &PlanReviewPanel::stopRequested, model, &Model::stop);
    QObject::connect(panel, &PlanReviewPanel::confirmRequested, model, &Model::applySelected);
    QObject::connect(panel, &PlanReviewPanel::cancelRequested, model, &Model::reset);
    QObject::connect(panel, &PlanReviewPanel::toggleRequested, model, &Model::toggle);
    QObject::connect(panel, &PlanReviewPanel::checkAllRequested, model, &Model::selectAll);
    // Unchecking everything is passed on as an empty selection, and the panel follows through
    // selectedIDsChanged.
    QObject::connect(
        panel, &PlanReviewPanel::uncheckAllRequested, model, [model] { model->setSelectedIDs(QSet<QUuid>()); });
    // The folder and the skipped files are read when the list is requested, so the dialog gets the
    // model's values of that moment.
    QObject::connect(panel, &PlanReviewPanel::skippedListRequested, panel,
        [panel, model] { showSkippedFiles(panel, model->folder(), model->skippedFiles()); });
    QObject::connect(panel->banner(), &ResultBanner::undoRequested, model, &Model::undoLast);
    QObject::connect(
        panel->banner(), &ResultBanner::showInFilesRequested, model, [model] { FolderOpener::open(model->folder()); });

    // Same order as on plansChanged: the rows go in first and the overall state last, once the
    // panel has its rows, failures and selection.
    redrawPlans();
    redrawFailures();
    redrawSelection();
    redraw();
}

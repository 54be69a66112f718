/*
 * Turns a finished scan into a preview of file moves and carries out the chosen ones. scan copies
 * the options, lets the engine build the plans in the background and stores them through the
 * setters; applySelectedUntil takes the chosen plans through lock, journal and engine, in that
 * order, and puts back those not done. The kept copies let a stopped scan bring the earlier
 * preview back.
 */
#include "workflows/restructureviewmodel.h"

#include "model/batchjournal.h"
#include "workflows/backgroundscan.h"
#include "workflows/planselection.h"
#include "workflows/wording.h"

#include <utility>

RestructureViewModel::RestructureViewModel(QObject* parent)
    : PlanToolModel(parent)
{
}

void RestructureViewModel::setStructure(FolderStructure structure)
{
    m_structure = structure;
    emit structureChanged();
}

void RestructureViewModel::setPlans(const QList<RestructureEngine::Plan>& plans)
{
    m_plans = plans;
    emit plansChanged();
    // The failure lines are derived from the plans, so new plans replace any failures shown
    // before.
    setFailures(PlanSelection::failureLines(m_plans));
}

void RestructureViewModel::setEmptyFolders(const QStringList& emptyFolders)
{
    m_emptyFolders = emptyFolders;
    emit emptyFoldersChanged();
}

void RestructureViewModel::keepPlans(bool keep)
{
    // The copy is cheap, as QList shares its data until one side changes; keep false drops both
    // kept lists.
    m_keptPlans = keep ? m_plans : decltype(m_plans) {};
    m_keptEmptyFolders = keep ? m_emptyFolders : QStringList();
}

void RestructureViewModel::restoreKeptPlans()
{
    // The exchange empties the kept lists as it hands them back, so a second call in a row would
    // clear the preview.
    setPlans(std::exchange(m_keptPlans, {}));
    setEmptyFolders(std::exchange(m_keptEmptyFolders, {}));
}

void RestructureViewModel::clearPlans()
{
    // The kept copies are left alone, so a preview can be set aside first and cleared afterwards.
    setPlans({});
    setEmptyFolders({});
}

void RestructureViewModel::scan()
{
    // The scan works with the options as they are now; when they change meanwhile, its results
    // are dropped.
    const MetadataSource from = source();
    const FolderStructure structure = m_structure;
    const std::optional<ExportifyCSV> table = csv();
    struct Found {
        RestructureEngine::BuildResult built;
        QStringList emptyFolders;
    };
    // The work captures values only and not this, as the model's fields belong to the main thread.
    // The other two functions use the model: one compares the structure, the other stores the
    // results.
    startScan<Found>(
        [from, structure, table](const QString& root, const QStringList& files,
            const BackgroundScan::Progress& progress, const StopToken& stop) {
            // The pointer leads into the lambda's own copy of the table, which lives through the
            // call; it is null when there is no table.
            Found found { RestructureEngine::buildPlans(
                              root, files, from, table ? &*table : nullptr, structure, progress, stop),
                {} };
            found.emptyFolders = RestructureEngine::emptyFolders(root, stop);
            return found;
        },
        [this, structure] { return m_structure == structure; },
        [this](Found found) {
            setPlans(found.built.plans);
            // Every plan starts out selected.
            setSelectedIDs(PlanSelection::idsOf(found.built.plans));
            setSkippedFiles(found.built.skippedFiles);
            setEmptyFolders(found.emptyFolders);
        });
}

void RestructureViewModel::applySelected()
{
    applySelectedUntil({});
}

void RestructureViewModel::applySelectedUntil(const StopToken& stop)
{
    // The work below uses scannedFolder, so choosing another folder after the scan does not
    // redirect the moves.
    if (folder().isEmpty() || scannedFolder().isEmpty())
        return;
    QList<RestructureEngine::Plan> chosen = PlanSelection::chosen(m_plans, selectedIDs());
    if (chosen.isEmpty())
        return;
    // No other batch changes the folder meanwhile.
    const FileServices::BatchLock lock = lockBatch(scannedFolder());
    // lockBatch has already set the banner that says why.
    if (!lock.isHeld())
        return;
    // The journal is on disk before the first file moves; without it nothing moves.
    QString journalError;
    BatchJournal::Writer journal = BatchJournal::Writer::begin(
        QStringLiteral("restructure"), scannedFolder(), RestructureEngine::journalChanges(chosen), &journalError);
    // Called on success too, so that the flag of an earlier confirmation is cleared.
    setBatchNotStarted(!journal.isValid(), journalError);
    if (!journal.isValid())
        return;
    // The preview gives its plans up while they are carried out, so that they are held once; the
    // failed ones come back below.
    setPlans({});

    const RestructureEngine::ApplyResult counts = RestructureEngine::apply(chosen, scannedFolder(), &journal, stop);
    journal.finish();
    // Without a recorded journal the id is empty, and canUndo turns false.
    setLastBatch(journal.isRecorded() ? journal.id() : QString());

    // Plans that were not selected do not come back: only the chosen ones are looked through. This
    // also renews the failure lines.
    setPlans(PlanSelection::notDone(chosen));
    // The list dates from before the moves and no longer holds.
    setEmptyFolders({});
    const QString message = resultMessageFor(counts.movedCount, counts.removedCount, counts.failedCount);
    setResultMessage(journal.failed() ? batchStoppedText(journal.failure()) + u' ' + message : message);
    setResultStyle(counts.failedCount > 0 || journal.failed() ? ResultStyle::warning : ResultStyle::success);
    // Ends the preview although plans may still hold entries; failureListLines then leaves out the
    // unreadable paths.
    setScanned(false);
}

void RestructureViewModel::toggle(const QUuid& id)
{
    setSelectedIDs(PlanSelection::toggled(selectedIDs(), id));
}

void RestructureViewModel::selectAll()
{
    setSelectedIDs(PlanSelection::idsOf(m_plans));
}

QString RestructureViewModel::resultMessageFor(int movedCount, int removedCount, int failedCount)
{
    // Only the first sentence is fixed: untranslated, the counts 12, 0 and 2 give "Moved 12
    // file(s) into the new folder structure. 2 failed (see list)."
    QString message = tr("Moved %Ln file(s) into the new folder structure.", nullptr, movedCount);
    if (removedCount > 0)
        message += u' ' + tr("Removed %Ln empty folder(s).", nullptr, removedCount);
    if (failedCount >= 1)
        message += u' ' + tr("%Ln failed (see list).", nullptr, failedCount);
    return message;
}

QString RestructureViewModel::emptyFoldersLine(qsizetype count)
{
    if (count == 0)
        return tr("Any folder the moves leave empty will be removed");
    return tr("%Ln empty folder(s) will be removed, and any folder the moves leave empty", nullptr, int(count));
}

QString RestructureViewModel::emptyFoldersNote() const
{
    // A long list is cut: the count says how many there are.
    constexpr qsizetype named = 8;
    const QString line = emptyFoldersLine(m_emptyFolders.size());
    if (m_emptyFolders.isEmpty())
        return line + u'.';
    QStringList names;
    for (qsizetype i = 0; i < m_emptyFolders.size() && i < named; ++i)
        names.append(Paths::displayText(Paths::relative(scannedFolder(), m_emptyFolders.at(i))) + u'/');
    // Ten folders give eight names and "…", while the line before them still says 10; exactly
    // eight give no "…".
    if (m_emptyFolders.size() > named)
        names.append(QStringLiteral("…"));
    //: %1 says which empty folders will be removed, %2 lists them
    return tr("%1: %2").arg(line, names.join(QStringLiteral(", ")));
}

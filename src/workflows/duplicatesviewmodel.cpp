#include "workflows/duplicatesviewmodel.h"

#include "model/fileservices.h"
#include "model/paths.h"
#include "workflows/backgroundscan.h"
#include "workflows/wording.h"

using namespace Qt::StringLiterals;

namespace {

// True while the group's keeper is still a regular file of the group's size.
bool keeperInPlace(const DuplicateFinder::Group& group)
{
    const auto info = FileServices::itemInfo(group.keeper);
    return info && info->isRegularFile && info->fileSize == group.fileSize;
}

} // namespace

DuplicatesViewModel::DuplicatesViewModel(QObject* parent)
    : QObject(parent)
{
}

void DuplicatesViewModel::setFolder(const QString& folder)
{
    m_folder = folder;
    emit folderChanged();
}

void DuplicatesViewModel::setIsScanning(bool isScanning)
{
    m_isScanning = isScanning;
    emit isScanningChanged();
}

void DuplicatesViewModel::setProgressText(const QString& progressText)
{
    m_progressText = progressText;
    emit progressTextChanged();
}

void DuplicatesViewModel::setGroups(const QList<DuplicateFinder::Group>& groups)
{
    m_groups = groups;
    emit groupsChanged();
}

void DuplicatesViewModel::setSelectedPaths(const QSet<QString>& selectedPaths)
{
    m_selectedPaths = selectedPaths;
    emit selectedPathsChanged();
}

void DuplicatesViewModel::setScanned(bool scanned)
{
    m_scanned = scanned;
    emit scannedChanged();
}

void DuplicatesViewModel::setResultMessage(const QString& resultMessage)
{
    m_resultMessage = resultMessage;
    emit resultMessageChanged();
}

void DuplicatesViewModel::setResultStyle(ResultStyle resultStyle)
{
    m_resultStyle = resultStyle;
    emit resultStyleChanged();
}

void DuplicatesViewModel::setFailures(const QStringList& failures)
{
    m_failures = failures;
    emit failuresChanged();
}

int DuplicatesViewModel::totalDuplicates() const
{
    int total = 0;
    for (const DuplicateFinder::Group& group : m_groups)
        total += int(group.duplicates.size());
    return total;
}

qint64 DuplicatesViewModel::selectedBytes() const
{
    qint64 bytes = 0;
    for (const DuplicateFinder::Group& group : m_groups) {
        for (const QString& path : group.duplicates) {
            if (m_selectedPaths.contains(path))
                bytes += group.fileSize;
        }
    }
    return bytes;
}

QSet<QString> DuplicatesViewModel::allDuplicatePaths() const
{
    QSet<QString> paths;
    for (const DuplicateFinder::Group& group : m_groups) {
        for (const QString& path : group.duplicates)
            paths.insert(path);
    }
    return paths;
}

void DuplicatesViewModel::reset()
{
    setGroups({});
    setSelectedPaths({});
    setScanned(false);
    setResultMessage({});
    setFailures({});
}

void DuplicatesViewModel::scan()
{
    if (m_folder.isEmpty())
        return;
    reset();
    setIsScanning(true);
    setProgressText(u"Scanning folder…"_s);

    BackgroundScan::Steps<QList<DuplicateFinder::Group>> steps;
    steps.listed = [this](int count) { setProgressText(u"Comparing %1 files…"_s.arg(count)); };
    steps.plan = [](const QList<AudioFile>& files, const BackgroundScan::Progress& progress) {
        return DuplicateFinder::findDuplicates(pathsOf(files), progress);
    };
    steps.progress
        = [this](int index, int total) { setProgressText(u"Hashing candidate %1 of %2…"_s.arg(index).arg(total)); };
    // Groups found in a folder the user has since left are dropped.
    const QString folder = m_folder;
    steps.finished = [this, folder](QList<DuplicateFinder::Group> groups) {
        if (folder != m_folder) {
            setIsScanning(false);
            return;
        }
        setGroups(groups);
        setSelectedPaths(allDuplicatePaths());
        setScanned(true);
        setIsScanning(false);
    };
    BackgroundScan::start(this, folder, std::move(steps));
}

void DuplicatesViewModel::toggle(const QString& path)
{
    QSet<QString> selected = m_selectedPaths;
    if (!selected.remove(path))
        selected.insert(path);
    setSelectedPaths(selected);
}

void DuplicatesViewModel::selectAll()
{
    setSelectedPaths(allDuplicatePaths());
}

void DuplicatesViewModel::trashSelected()
{
    QList<std::pair<const DuplicateFinder::Group*, QString>> targets;
    for (const DuplicateFinder::Group& group : std::as_const(m_groups)) {
        for (const QString& path : group.duplicates) {
            if (m_selectedPaths.contains(path))
                targets.append({ &group, path });
        }
    }
    if (targets.isEmpty())
        return;

    // A copy goes only while its kept copy is still in place, checked right before each move, so
    // that a keeper deleted or moved since the scan never takes its last copy with it.
    int moved = 0;
    QStringList failures;
    for (const auto& [group, path] : std::as_const(targets)) {
        if (!keeperInPlace(*group)) {
            failures.append(Paths::lastComponent(path) + u": the kept copy is no longer there"_s);
            continue;
        }
        const DuplicateFinder::TrashResult result = DuplicateFinder::trash({ path });
        moved += result.count;
        failures += result.failures;
    }

    setFailures(failures);
    if (!failures.isEmpty()) {
        setResultMessage(u"Moved %1 to Trash, %2 failed."_s.arg(moved).arg(failures.size()));
        setResultStyle(ResultStyle::warning);
    } else {
        setResultMessage(
            u"Moved %1 duplicate file%2 to the Trash. One copy of each track was kept in place."_s.arg(moved).arg(
                pluralS(moved)));
        setResultStyle(ResultStyle::success);
    }
    setGroups({});
    setScanned(false);
}

#include "cli/toolcommands.h"

#include "cli/cliarguments.h"
#include "cli/clireport.h"
#include "cli/clisession.h"
#include "cli/progressbar.h"
#include "cli/signalwatch.h"
#include "cli/terminaltext.h"
#include "model/bytecount.h"
#include "model/fileservices.h"
#include "model/paths.h"
#include "workflows/copynotes.h"
#include "workflows/duplicatesviewmodel.h"
#include "workflows/renameviewmodel.h"
#include "workflows/restructureviewmodel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The result object with the journal id of its batch, when one was recorded.
QJsonObject withBatch(QJsonObject result, const QString& batch)
{
    if (!batch.isEmpty())
        result.insert(u"batch"_s, batch);
    return result;
}

// The absolute, clean form of a path given on the command line.
QString absolute(const QString& path)
{
    return FileServices::absolutePath(path);
}

int unusable(CliSession& session, const QString& text)
{
    session.err << u"tessarin-cli: "_s << text << Qt::endl;
    return ExitStatus::unusable;
}

// The error line of a folder that cannot be worked on: given as the command line gave it, and why.
QString cannotUseFolder(const QString& given, const QString& reason)
{
    //: %1 is a folder as typed, %2 the reason
    return QCoreApplication::translate("CommandLineTools", "cannot use the folder “%1”: %2").arg(given, reason);
}

// Why the folder cannot be worked on, if it cannot.
std::optional<QString> folderProblem(const QString& folder)
{
    QString error;
    if (FileServices::listFolder(folder, &error))
        return std::nullopt;
    return error.isEmpty() ? QCoreApplication::translate("CommandLineTools", "it cannot be read") : error;
}

// One line on stderr for each folder or file the scan could not read. They do not change the
// exit status: the preview is complete for everything else.
void reportUnreadable(CliSession& session, const QList<UnreadablePath>& unreadable)
{
    for (const UnreadablePath& path : unreadable) {
        //: %1 is a path, %2 the reason
        session.err << u"tessarin-cli: "_s
                    << QCoreApplication::translate("CommandLineTools", "cannot read %1: %2")
                           .arg(shownPath(path.path), path.reason)
                    << Qt::endl;
    }
}

// The folders and files the scan could not read, as JSON, their paths relative to root.
QJsonArray unreadableJson(const QString& root, const QList<UnreadablePath>& unreadable)
{
    QJsonArray items;
    for (const UnreadablePath& path : unreadable)
        items.append(QJsonObject { { u"path"_s, jsonPath(root, path.path) }, { u"reason"_s, path.reason } });
    return items;
}

// The files the scan gave no plan, as JSON, their paths relative to root, each with why.
QJsonArray skippedJson(const QString& root, const QList<SkippedFile>& skipped)
{
    QJsonArray items;
    for (const SkippedFile& file : skipped)
        items.append(QJsonObject { { u"path"_s, jsonPath(root, file.path) }, { u"reason"_s, file.reason } });
    return items;
}

// Runs the model's event loop until its scan has stored its results or a signal arrived; true
// when the results are there. A scan that a signal interrupts is stopped: it has changed nothing.
template <typename Model> bool waitForScan(Model& model, CliSession& session)
{
    QEventLoop loop;
    const auto show = [&] {
        session.progress.show(model.progressText(), model.progressValue(), model.progressTotal(),
            { model.progressBytes(), model.progressBytesTotal() });
    };
    const QList<QMetaObject::Connection> shown { QObject::connect(&model, &Model::progressTextChanged, &loop, show),
        QObject::connect(&model, &Model::progressValueChanged, &loop, show),
        QObject::connect(&model, &Model::progressTotalChanged, &loop, show),
        QObject::connect(&model, &Model::progressBytesChanged, &loop, show) };
    QObject::connect(&model, &Model::scannedChanged, &loop, [&] {
        if (model.scanned())
            loop.quit();
    });
    // A scan whose folder could not be used ends without a preview.
    QObject::connect(&model, &Model::folderProblemChanged, &loop, [&] {
        if (!model.folderProblem().isEmpty())
            loop.quit();
    });
    QObject::connect(&session.signalWatch, &SignalWatch::interrupted, &loop, &QEventLoop::quit);
    show();
    if (!model.scanned() && !session.signalWatch.caught())
        loop.exec();
    for (const QMetaObject::Connection& connection : shown)
        QObject::disconnect(connection);
    session.progress.clear();
    if (model.scanned() && !session.signalWatch.caught())
        return true;
    model.stop();
    return false;
}

// The end of a command interrupted before it changed anything.
int interruptedUnchanged(CliSession& session)
{
    session.out.flush();
    session.err << u"tessarin-cli: "_s
                << QCoreApplication::translate("CommandLineTools", "interrupted; nothing was changed") << Qt::endl;
    return ExitStatus::interruptedBy(session.signalWatch.signalNumber());
}

// The end of a command whose scan did not give a preview: its folder could not be used, or a
// signal interrupted it; given is the folder as the command line gave it.
template <typename Model> int notScanned(const Model& model, const QString& given, CliSession& session)
{
    if (!model.folderProblem().isEmpty())
        return unusable(session, cannotUseFolder(given, model.folderProblem()));
    return interruptedUnchanged(session);
}

void printJson(CliSession& session, const QJsonObject& document)
{
    session.out << QString::fromUtf8(documentText(document));
    session.out.flush();
}

// The result on the standard output, the failure lines under it on the standard error.
void printResult(CliSession& session, const QString& message, const QStringList& failures)
{
    session.out << u"\n"_s << message << u"\n"_s;
    session.out.flush();
    for (const QString& line : failures)
        session.err << line << u"\n"_s;
    session.err.flush();
}

// The exit status after a confirmation. A batch that stopped for its journal has a warning
// without failures.
int statusAfterApply(CliSession& session, const QStringList& failures, ResultStyle style)
{
    if (session.signalWatch.caught()) {
        session.err << u"tessarin-cli: "_s
                    << QCoreApplication::translate("CommandLineTools", "interrupted; the rest was left as it was")
                    << Qt::endl;
        return ExitStatus::interruptedBy(session.signalWatch.signalNumber());
    }
    return failures.isEmpty() && style == ResultStyle::success ? ExitStatus::done : ExitStatus::someFailed;
}

// The end of a confirmation whose batch did not start: its journal could not be written.
int notStarted(CliSession& session, const QString& message)
{
    session.out.flush();
    session.err << u"tessarin-cli: "_s << message << Qt::endl;
    return ExitStatus::unusable;
}

// The window's words for each tool that works through plans.
struct PlanWording {
    QString command;
    QString (*countLine)(int count); // "{count} files can be renamed"
    QString skippedReason; // in parentheses after the number of files skipped
};

QString targetOf(const RenameEngine::Plan& plan)
{
    return RenameEngine::destination(plan);
}

QString targetOf(const RestructureEngine::Plan& plan)
{
    return plan.destination;
}

// The end of a command whose confirmation did not start: another batch holds its folder.
template <typename Model> std::optional<int> refused(const Model& model, const QString& folder, CliSession& session)
{
    if (model.batchRefusal().isEmpty())
        return std::nullopt;
    return unusable(session, cannotUseFolder(folder, model.batchRefusal()));
}

// Scan, preview and confirmation of the rename and restructure tools; folder as the command
// line gave it.
template <typename Model>
int runPlans(Model& model, const QString& folder, const PlanWording& wording, bool apply, QJsonObject options,
    CliSession& session)
{
    const QString root = model.folder();
    model.scan();
    if (!waitForScan(model, session))
        return notScanned(model, folder, session);

    reportUnreadable(session, model.unreadable());

    const auto plans = model.plans();
    QList<ChangeReport> changes;
    for (const auto& plan : plans)
        changes.append(ChangeReport::planned(plan.url, targetOf(plan)));

    QJsonObject document { { u"command"_s, wording.command }, { u"folder"_s, Paths::jsonText(root) },
        { u"options"_s, options }, { u"applied"_s, false }, { u"skipped"_s, model.skipped() },
        { u"skippedFiles"_s, skippedJson(root, model.skippedFiles()) },
        { u"unreadable"_s, unreadableJson(root, model.unreadable()) } };
    if constexpr (requires { model.emptyFolders(); }) {
        QJsonArray folders;
        for (const QString& folder : model.emptyFolders())
            folders.append(jsonPath(root, folder));
        document.insert(u"emptyFolders"_s, folders);
    }
    if (!session.json) {
        for (const ChangeReport& change : std::as_const(changes))
            session.out << changeLine(root, change) << u"\n"_s;
        // The clean-up after the moves: the folders empty already by name, the others by rule.
        if constexpr (requires { model.emptyFolders(); }) {
            for (const QString& folder : model.emptyFolders()) {
                //: %1 is a folder that is left empty and will be removed
                session.out
                    << QCoreApplication::translate("CommandLineTools", "remove %1/").arg(shownPath(root, folder))
                    << u"\n"_s;
            }
        }
        session.out << wording.countLine(int(plans.size())) << u"\n"_s;
        if constexpr (requires { model.emptyFolders(); })
            session.out << Model::emptyFoldersLine(model.emptyFolders().size()) << u"\n"_s;
        //: %1 says why those files were skipped
        session.out << QCoreApplication::translate("CommandLineTools", "%Ln skipped (%1)", nullptr, model.skipped())
                           .arg(wording.skippedReason)
                    << u"\n"_s;
        session.out.flush();
    }

    const bool confirm = apply && !plans.isEmpty();
    if (confirm && session.signalWatch.caught())
        return interruptedUnchanged(session);
    QStringList failures;
    if (confirm) {
        // A signal lets the file being changed finish, then ends the batch.
        model.applySelectedUntil(session.signalWatch.stopToken());
        if (const auto status = refused(model, folder, session))
            return *status;
        if (model.batchNotStarted())
            return notStarted(session, model.resultMessage());
        // After the confirmation the model holds the plans not carried out: failed, or not reached.
        QHash<QUuid, PlanStatus> notDone;
        for (const auto& plan : model.plans())
            notDone.insert(plan.id, plan.status);
        for (qsizetype i = 0; i < changes.size(); ++i) {
            const auto status = notDone.constFind(plans.at(i).id);
            if (status == notDone.cend()) {
                changes[i].status = ChangeReport::Status::done;
            } else if (status->isFailed()) {
                changes[i].status = ChangeReport::Status::failed;
                changes[i].reason = status->failure;
            } else {
                changes[i].status = ChangeReport::Status::notDone;
            }
        }
        failures = model.failures();
    }

    if (session.json) {
        QJsonArray items;
        for (const ChangeReport& change : std::as_const(changes))
            items.append(changeJson(root, change));
        document.insert(u"changes"_s, items);
        document.insert(u"applied"_s, confirm);
        if (confirm)
            document.insert(u"result"_s,
                withBatch(resultJson(model.resultMessage(), model.resultStyle(), failures), model.lastBatch()));
        printJson(session, document);
    } else if (confirm) {
        printResult(session, model.resultMessage(), failures);
    }
    return confirm ? statusAfterApply(session, failures, model.resultStyle()) : ExitStatus::done;
}

// Loads the CSV through the model and waits for it; the error line when it does not load.
template <typename Model> std::optional<QString> loadCsv(Model& model, const QString& path)
{
    QEventLoop loop;
    QObject::connect(&model, &Model::csvLoadingChanged, &loop, [&] {
        if (!model.csvLoading())
            loop.quit();
    });
    model.loadCsv(path);
    if (model.csvLoading())
        loop.exec();
    if (model.csv())
        return std::nullopt;
    return model.csvError().isEmpty() ? Model::csvLoadErrorText() : model.csvError();
}

// The options both plan tools share: the folder, the source and the CSV.
template <typename Model>
std::optional<int> prepare(Model& model, const CliCommand& command, QJsonObject& options, CliSession& session)
{
    const QString folder = absolute(command.folder);
    if (const auto problem = folderProblem(folder))
        return unusable(session, cannotUseFolder(command.folder, *problem));
    model.setFolder(folder);
    model.setSource(command.source);
    options.insert(u"source"_s, sourceWord(command.source));
    if (command.source == MetadataSource::exportifyCSV) {
        const QString csv = absolute(command.csvPath);
        options.insert(u"csv"_s, Paths::jsonText(csv));
        if (const auto error = loadCsv(model, csv))
            return unusable(session, u"%1: %2"_s.arg(command.csvPath, *error));
    }
    return std::nullopt;
}

int runRename(const CliCommand& command, CliSession& session)
{
    RenameViewModel model;
    QJsonObject options;
    if (const auto status = prepare(model, command, options, session))
        return *status;
    model.setFormat(command.format);
    options.insert(u"format"_s, formatWord(command.format));
    const auto countLine = [](int count) {
        return QCoreApplication::translate("CommandLineTools", "%Ln file(s) can be renamed", nullptr, count);
    };
    const PlanWording wording { u"rename"_s, countLine, model.skippedReason() };
    return runPlans(model, command.folder, wording, command.apply, options, session);
}

int runRestructure(const CliCommand& command, CliSession& session)
{
    RestructureViewModel model;
    QJsonObject options;
    if (const auto status = prepare(model, command, options, session))
        return *status;
    model.setStructure(command.structure);
    options.insert(u"by"_s, structureWord(command.structure));
    const auto countLine = [](int count) {
        return QCoreApplication::translate("CommandLineTools", "%Ln file(s) will be moved", nullptr, count);
    };
    const PlanWording wording { u"restructure"_s, countLine,
        QCoreApplication::translate("CommandLineTools", "missing metadata or already in place") };
    return runPlans(model, command.folder, wording, command.apply, options, session);
}

// The outcome of each trashed copy: one the batch failed says why; one no longer at its place
// went; after an interruption, one still there was not reached.
void markTrashOutcomes(QList<ChangeReport>& copies, const QHash<QString, QString>& failed, bool interrupted)
{
    for (ChangeReport& copy : copies) {
        if (copy.status == ChangeReport::Status::left)
            continue;
        if (const auto reason = failed.constFind(copy.from); reason != failed.cend()) {
            copy.status = ChangeReport::Status::failed;
            copy.reason = *reason;
        } else if (!FileServices::itemExists(copy.from)) {
            copy.status = ChangeReport::Status::done;
        } else {
            copy.status = interrupted ? ChangeReport::Status::notDone : ChangeReport::Status::failed;
        }
    }
}

// The words that start the lines of a duplicates listing, padded to one width so that the paths
// line up.
struct ListingWords {
    QString keep;
    QString trash;
    QString left;
    QString note;
};

ListingWords listingWords()
{
    //: Starts the line of the copy that is kept
    ListingWords words { QCoreApplication::translate("CommandLineTools", "keep"),
        //: Starts the line of a copy that goes to the Trash
        QCoreApplication::translate("CommandLineTools", "trash"),
        //: Starts the line of a copy that stays where it is
        QCoreApplication::translate("CommandLineTools", "left"),
        //: Starts the line of a note on a file
        QCoreApplication::translate("CommandLineTools", "note") };
    const qsizetype width = std::max({ terminalCells(words.keep), terminalCells(words.trash), terminalCells(words.left),
                                terminalCells(words.note) })
        + 2;
    for (QString* word : { &words.keep, &words.trash, &words.left, &words.note })
        *word = padToCells(*word, width);
    return words;
}

// The line under a duplicates listing: how many copies in how many groups, and the bytes they free.
QString duplicatesSummary(int copies, int groups, qint64 bytes)
{
    //: %1 is "{n} duplicate files", %2 is "{n} groups", %3 a size such as "4.2 MB"
    return QCoreApplication::translate("CommandLineTools", "%1 in %2 · %3 reclaimable")
        .arg(QCoreApplication::translate("CommandLineTools", "%Ln duplicate file(s)", nullptr, copies),
            QCoreApplication::translate("CommandLineTools", "%Ln group(s)", nullptr, groups),
            formattedByteCount(bytes));
}

// What the listing says of a file of a group: its size and how its audio is coded.
QJsonObject audioJson(qint64 size, const AudioProperties& properties)
{
    return { { u"size"_s, size }, { u"format"_s, properties.format }, { u"lossless"_s, properties.lossless },
        { u"bitrate"_s, properties.bitrate }, { u"sampleRate"_s, properties.sampleRate },
        { u"bitDepth"_s, properties.bitDepth }, { u"channels"_s, properties.channels },
        { u"duration"_s, double(properties.durationMs) / 1000.0 } };
}

// Adds the fields of extra to object.
QJsonObject merged(QJsonObject object, const QJsonObject& extra)
{
    for (auto field = extra.begin(); field != extra.end(); ++field)
        object.insert(field.key(), field.value());
    return object;
}

int runDuplicates(const CliCommand& command, CliSession& session)
{
    const QString root = absolute(command.folder);
    if (const auto problem = folderProblem(root))
        return unusable(session, cannotUseFolder(command.folder, *problem));
    QJsonObject options { { u"match"_s, matchWord(command.match) } };
    DuplicatesViewModel model;
    model.setFolder(root);
    model.setMatch(command.match);
    QJsonArray keepInFolders;
    for (const QString& given : command.keepIn) {
        const QString keepIn = absolute(given);
        if (const auto problem = folderProblem(keepIn))
            return unusable(session, cannotUseFolder(given, *problem));
        if (!model.preferredFolderProblem(keepIn).isEmpty())
            //: %1 is the folder of --keep-in, %2 the folder searched, both as typed
            return unusable(session,
                QCoreApplication::translate("CommandLineTools", "cannot keep copies in “%1”: it is not inside “%2”")
                    .arg(given, command.folder));
        model.addPreferredFolder(keepIn);
        keepInFolders.append(Paths::jsonText(keepIn));
    }
    if (!keepInFolders.isEmpty()) {
        options.insert(u"keepIn"_s, keepInFolders.first());
        options.insert(u"keepInFolders"_s, keepInFolders);
    }

    model.scan();
    if (!waitForScan(model, session))
        return notScanned(model, command.folder, session);

    reportUnreadable(session, model.unreadable());

    const QList<DuplicateFinder::Group> groups = model.groups();
    // The copies not included when the scan ended (of one recording, less alike than the bar)
    // stay where they are.
    const QSet<QString> selected = model.selectedPaths();
    QList<QList<ChangeReport>> copies;
    for (const DuplicateFinder::Group& group : groups) {
        QList<ChangeReport> ofGroup;
        for (const QString& path : group.duplicates) {
            ofGroup.append(ChangeReport::planned(path, {}));
            if (!selected.contains(path))
                ofGroup.last().status = ChangeReport::Status::left;
        }
        copies.append(ofGroup);
    }
    if (!session.json) {
        const ListingWords words = listingWords();
        if (groups.isEmpty())
            session.out << QCoreApplication::translate(
                "CommandLineTools", "No duplicates found — your library is clean.")
                        << u"\n"_s;
        for (qsizetype g = 0; g < groups.size(); ++g) {
            if (g > 0)
                session.out << u"\n"_s;
            const DuplicateFinder::Group& group = groups.at(g);
            const bool described = group.match != DuplicateMatch::bytes;
            session.out << words.keep << shownPath(root, group.keeper);
            if (described)
                session.out << u"  ("_s << CopyNotes::audioSummary(group.keeperProperties) << u")"_s;
            session.out << u"\n"_s;
            for (qsizetype c = 0; c < copies.at(g).size(); ++c) {
                const bool left = copies.at(g).at(c).status == ChangeReport::Status::left;
                session.out << (left ? words.left : words.trash) << shownPath(root, copies.at(g).at(c).from);
                if (described) {
                    QStringList parts { CopyNotes::audioSummary(group.duplicateProperties.value(c)) };
                    if (const QString alike = CopyNotes::similarity(group, c); !alike.isEmpty())
                        parts.append(alike);
                    parts.append(CopyNotes::difference(group, c));
                    if (left)
                        //: %1 is a percentage
                        parts.append(
                            QCoreApplication::translate("CommandLineTools", "left in place: less than %1 % similar")
                                .arg(QLocale().toString(qRound(DuplicatesViewModel::preselectedSimilarity * 100))));
                    session.out << u"  ("_s << parts.join(u"; "_s) << u")"_s;
                }
                session.out << u"\n"_s;
            }
        }
        for (const QString& line : model.fileNoteLines())
            session.out << words.note << line << u"\n"_s;
        if (!groups.isEmpty())
            session.out << u"\n"_s
                        << duplicatesSummary(model.totalDuplicates(), int(groups.size()), model.selectedBytes())
                        << u"\n"_s;
        session.out.flush();
    }

    QJsonArray notes;
    for (const RecordingFinder::FileNote& note : model.fileNotes())
        notes.append(QJsonObject { { u"path"_s, jsonPath(root, note.path) }, { u"note"_s, note.note } });
    QJsonObject document { { u"command"_s, u"duplicates"_s }, { u"folder"_s, Paths::jsonText(root) },
        { u"options"_s, options }, { u"duplicates"_s, model.totalDuplicates() },
        { u"reclaimableBytes"_s, model.selectedBytes() }, { u"unreadable"_s, unreadableJson(root, model.unreadable()) },
        { u"notes"_s, notes } };
    const bool confirm = command.apply && !selected.isEmpty();
    if (confirm && session.signalWatch.caught())
        return interruptedUnchanged(session);
    if (confirm) {
        // A signal lets the copy being moved finish, then ends the batch.
        model.trashSelectedUntil(session.signalWatch.stopToken());
        if (const auto status = refused(model, command.folder, session))
            return *status;
        if (model.batchNotStarted())
            return notStarted(session, model.resultMessage());
        QList<ChangeReport> all;
        for (const auto& ofGroup : std::as_const(copies))
            all += ofGroup;
        markTrashOutcomes(all, model.failedCopies(), session.signalWatch.caught());
        qsizetype i = 0;
        for (auto& ofGroup : copies) {
            for (ChangeReport& copy : ofGroup)
                copy = all.at(i++);
        }
    }

    if (session.json) {
        QJsonArray groupItems;
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const DuplicateFinder::Group& group = groups.at(g);
            QJsonArray copyItems;
            for (qsizetype c = 0; c < copies.at(g).size(); ++c) {
                QJsonObject copy = merged(changeJson(root, copies.at(g).at(c)),
                    audioJson(group.duplicateIdentities.value(c).size, group.duplicateProperties.value(c)));
                // Copies that share their audio bytes with the kept copy are alike through and through.
                copy.insert(u"similarity"_s, group.duplicateSimilarities.value(c, 1.0));
                copy.insert(u"selected"_s, selected.contains(group.duplicates.at(c)));
                copyItems.append(copy);
            }
            groupItems.append(QJsonObject { { u"keeper"_s, jsonPath(root, group.keeper) },
                { u"size"_s, group.fileSize }, { u"match"_s, matchWord(group.match) },
                { u"kept"_s, audioJson(group.keeperIdentity.size, group.keeperProperties) },
                { u"copies"_s, copyItems } });
        }
        document.insert(u"groups"_s, groupItems);
        document.insert(u"applied"_s, confirm);
        if (confirm)
            document.insert(u"result"_s,
                withBatch(resultJson(model.resultMessage(), model.resultStyle(), model.failures()), model.lastBatch()));
        printJson(session, document);
    } else if (confirm) {
        printResult(session, model.resultMessage(), model.failures());
    }
    return confirm ? statusAfterApply(session, model.failures(), model.resultStyle()) : ExitStatus::done;
}

} // namespace

int runToolCommand(const CliCommand& command, CliSession& session)
{
    switch (command.kind) {
    case CliCommand::Kind::rename:
        return runRename(command, session);
    case CliCommand::Kind::restructure:
        return runRestructure(command, session);
    case CliCommand::Kind::duplicates:
        return runDuplicates(command, session);
    default:
        return ExitStatus::unusable;
    }
}

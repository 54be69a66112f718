/*
 * Keeps a journal file for each batch of file moves and trashings, so that the batch can be undone
 * and its leftovers cleared after a crash. Writer::begin puts a header and the whole plan on disk
 * before it returns; the caller then records outcomes, folders and temporary names, and finish
 * closes the journal. Each record is one line of JSON, and later records refer to a change by its
 * position in the plan. parse replays the lines into a Batch, and recordUndo appends what was
 * reversed. Outcomes wait in a buffer, while records of folders and temporary names are written
 * out at once.
 */
#include "model/batchjournal.h"

#include "model/fileservices.h"
#include "model/paths.h"
#include "model/posixsupport.h"
#include "model/systemcalls.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <concepts>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace BatchJournal {

using FileServices::systemCalls;
using FileServices::Posix::encoded;
using FileServices::Posix::errorText;
using FileServices::Posix::writeAll;

namespace {

constexpr int formatVersion = 1;
// Limits that pendingGrew tests as each record arrives: fdatasync after the first interval, a
// plain write after the second or once pendingBytes have gathered.
constexpr qint64 flushIntervalMs = 1000;
constexpr qint64 writeIntervalMs = 100;
constexpr qsizetype pendingBytes = 4096;
constexpr qsizetype planPieceBytes = 1024 * 1024;
const QString suffix = u".journal"_s;

QString pathText(const QString& path)
{
    return Paths::jsonText(path);
}

QString pathFrom(const QJsonValue& value)
{
    return Paths::fromJsonText(value.toString());
}

void appendNumber(QByteArray& out, std::integral auto number)
{
    // The longest 64-bit value takes 20 characters, sign included, so to_chars cannot run out of
    // room.
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    out.append(digits, end - digits);
}

// An identity as one JSON text, since its numbers do not all fit a JSON number exactly.
void appendIdentity(QByteArray& out, const FileIdentity& identity)
{
    out += '"';
    appendNumber(out, identity.device);
    out += ':';
    appendNumber(out, identity.inode);
    out += ':';
    appendNumber(out, identity.size);
    out += ':';
    appendNumber(out, identity.modifiedNs);
    out += ':';
    appendNumber(out, identity.changedNs);
    out += '"';
}

// Reads the fields in the order appendIdentity writes them. Text with neither four nor five parts
// gives a default identity.
FileIdentity identityFrom(const QJsonValue& value)
{
    const QStringList parts = value.toString().split(u':');
    FileIdentity identity;
    // Older journals hold no change time.
    if (parts.size() == 4 || parts.size() == 5) {
        identity.device = parts.at(0).toULongLong();
        identity.inode = parts.at(1).toULongLong();
        identity.size = parts.at(2).toLongLong();
        identity.modifiedNs = parts.at(3).toLongLong();
        // With four parts value(4) is an empty text, which reads as 0, where at(4) would be out of
        // range.
        identity.changedNs = parts.value(4).toLongLong();
    }
    return identity;
}

QString timeText(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime timeFrom(const QJsonValue& value)
{
    QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return time.isValid() ? time.toUTC() : time;
}

QByteArray line(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// UTF-8 bytes as a JSON string. Written by hand: the plan of a large batch has one line per file,
// and the runs between the characters that need escaping are copied whole.
void appendString(QByteArray& out, const QByteArray& utf8)
{
    static const char hex[] = "0123456789abcdef";
    const char* bytes = utf8.constData();
    const qsizetype size = utf8.size();
    out += '"';
    // Start of the bytes not yet copied. For a"b the run a is copied at the quote, then the
    // escaped quote, and b after the loop.
    qsizetype run = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '"' && c != '\\' && uchar(c) >= 0x20)
            continue;
        out.append(bytes + run, i - run);
        run = i + 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += "\\u00";
            out += hex[uchar(c) >> 4];
            out += hex[uchar(c) & 15];
        }
    }
    out.append(bytes + run, size - run);
    out += '"';
}

// A path as a JSON string, as Paths::jsonBytes gives it. A path of printable ASCII that needs no escape,
// by far the most common, is copied in directly.
void appendPath(QByteArray& out, const QString& path)
{
    const qsizetype at = out.size();
    const qsizetype size = path.size();
    const QChar* units = path.constData();
    // Room for the text and its two quotes, one byte per UTF-16 unit, which is right only while
    // every unit is ASCII.
    out.resize(at + size + 2);
    char* bytes = out.data() + at;
    *bytes++ = '"';
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i].unicode();
        if (unit < 0x20 || unit >= 0x80 || unit == u'"' || unit == u'\\' || (i == 0 && unit == u'~')) {
            // Takes back the room and the part already copied, so that the general route starts
            // from where out stood.
            out.truncate(at);
            appendString(out, Paths::jsonBytes(path));
            return;
        }
        *bytes++ = char(unit);
    }
    *bytes = '"';
}

void appendChangeLine(QByteArray& out, int index, const Change& change)
{
    out += "{\"change\":";
    out += QByteArray::number(index);
    out += change.kind == Change::Kind::trash ? ",\"kind\":\"trash\",\"from\":" : ",\"kind\":\"move\",\"from\":";
    appendPath(out, change.from);
    if (change.kind == Change::Kind::move) {
        out += ",\"to\":";
        appendPath(out, change.to);
    }
    out += ",\"identity\":";
    appendIdentity(out, change.identity);
    out += "}\n";
}

// Makes a new name in the folder durable. It is best effort: a folder that cannot be opened or
// synced is not reported.
void syncFolder(const QString& path)
{
    const int fd = systemCalls().open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd >= 0) {
        systemCalls().fsync(fd);
        systemCalls().close(fd);
    }
}

QString newId()
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss-zzz"_s);
    // 24 random bits make six hex digits, padded with zeros: 42 becomes 00002a. They tell apart
    // batches begun in the same millisecond.
    const quint32 token = QRandomGenerator::global()->generate() & 0xffffff;
    return stamp + u'-' + u"%1"_s.arg(token, 6, 16, QLatin1Char('0'));
}

// Removes the oldest journals, leaving room for one more within the number kept.
void prune(const QString& journalFolder)
{
    const QStringList all = ids(journalFolder);
    // If keptBatches were 3 and there were five journals, i would run over 0, 1 and 2; the two
    // newest stay and the new one makes three.
    for (qsizetype i = 0; i + keptBatches - 1 < all.size(); ++i)
        (void)FileServices::removeItem(pathOf(all.at(i), journalFolder));
}

// True when one folder is the other or lies below it.
bool overlapping(const QString& a, const QString& b)
{
    return Paths::isWithin(a, b) || Paths::isWithin(b, a);
}

// Clears what interrupted moves of earlier batches left in or around the folder. Only journals
// that name a hidden name are read whole.
void clearLeftoversBelow(const QString& journalFolder, const QString& folder)
{
    static const QByteArray marker = "\"temporary\":";
    for (const QString& id : ids(journalFolder)) {
        const std::optional<QByteArray> bytes = FileServices::readBytes(pathOf(id, journalFolder));
        // A search of the raw bytes spares the parsing of most work; a file name cannot imitate
        // the marker, since its quotes are escaped.
        if (!bytes || !bytes->contains(marker))
            continue;
        const std::optional<Batch> batch = parse(*bytes, id);
        if (batch && overlapping(batch->folder, folder))
            clearLeftovers(*batch);
    }
}

// The key that is present tells the kind of record; one with no known key is passed over.
void applyRecord(Batch& batch, const QJsonObject& record)
{
    if (record.contains(u"change"_s)) {
        // A change must carry the next free position, so that indexes in later records stay right.
        // If change 2 is lost, change 3 finds a size of 2 and is dropped too. A missing number
        // reads as -1 and never fits.
        if (record.value(u"change"_s).toInt(-1) != batch.changes.size())
            return;
        Change change;
        change.kind = record.value(u"kind"_s).toString() == u"trash"_s ? Change::Kind::trash : Change::Kind::move;
        change.from = pathFrom(record.value(u"from"_s));
        change.to = pathFrom(record.value(u"to"_s));
        change.identity = identityFrom(record.value(u"identity"_s));
        if (change.from.isEmpty() || (change.kind == Change::Kind::move && change.to.isEmpty()))
            return;
        batch.changes.append(change);
        // The outcomes run parallel to the changes; an empty entry means that the result is
        // unknown, as after a crash.
        batch.outcomes.append(std::nullopt);
    } else if (record.contains(u"done"_s) || record.contains(u"failed"_s)) {
        const bool done = record.contains(u"done"_s);
        const int index = record.value(done ? u"done"_s : u"failed"_s).toInt(-1);
        if (index < 0 || index >= batch.changes.size())
            return;
        Outcome outcome;
        outcome.done = done;
        outcome.error = record.value(u"error"_s).toString();
        const QJsonArray trashed = record.value(u"trashed"_s).toArray();
        if (trashed.size() == 2) {
            outcome.trashedAfterMs = trashed.at(0).toString().toLongLong();
            outcome.trashedBeforeMs = trashed.at(1).toString().toLongLong();
        }
        batch.outcomes[index] = outcome;
    } else if (record.contains(u"created"_s)) {
        batch.createdFolders.append(pathFrom(record.value(u"created"_s)));
    } else if (record.contains(u"removed"_s)) {
        const QString folder = pathFrom(record.value(u"removed"_s));
        batch.removedFolders.append(folder);
        bool ok = false;
        // The mode is octal text, so "0755" reads as 493. Without a readable mode the folder is
        // still listed, only without permissions.
        const unsigned permissions = record.value(u"mode"_s).toString().toUInt(&ok, 8);
        if (ok)
            batch.removedPermissions.insert(folder, permissions & 07777);
    } else if (record.contains(u"temporary"_s)) {
        const int index = record.value(u"temporary"_s).toInt(-1);
        const QString path = pathFrom(record.value(u"path"_s));
        if (index >= 0 && index < batch.changes.size() && !path.isEmpty())
            batch.temporaries[index].append(path);
    } else if (record.contains(u"undid"_s)) {
        const int index = record.value(u"undid"_s).toInt(-1);
        if (index >= 0 && index < batch.changes.size())
            batch.undid.insert(index);
    } else if (record.contains(u"end"_s)) {
        batch.finished = true;
    } else if (record.contains(u"undone"_s)) {
        const QDateTime when = timeFrom(record.value(u"undone"_s));
        if (when.isValid())
            batch.undoneAt = when;
    }
}

} // namespace

int Batch::doneCount() const
{
    return int(std::count_if(outcomes.cbegin(), outcomes.cend(), [](const auto& o) { return o && o->done; }));
}

// Counts done changes that undo has not yet reversed: with 0, 1 and 2 done and 1 in undid, two are
// left. A batch undone as a whole has none, whatever undid holds.
int Batch::leftCount() const
{
    if (undone())
        return 0;
    int left = 0;
    for (qsizetype i = 0; i < outcomes.size(); ++i) {
        if (outcomes.at(i) && outcomes.at(i)->done && !undid.contains(int(i)))
            ++left;
    }
    return left;
}

QString folder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative value is invalid and ignored.
    if (!state.startsWith(u'/'))
        state = Paths::appending(QDir::homePath(), u".local/state"_s);
    return Paths::appending(Paths::appending(state, u"tessarin"_s), u"batches"_s);
}

QString pathOf(const QString& id, const QString& journalFolder)
{
    return Paths::appending(journalFolder, id + suffix);
}

// A writer dropped without finish still writes out its pending records but leaves no end record,
// so parse does not mark the batch finished.
Writer::~Writer()
{
    if (m_fd >= 0) {
        flush();
        systemCalls().close(m_fd);
    }
}

// The descriptor is taken out of other, leaving -1, so that only one of the two closes it.
Writer::Writer(Writer&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_id(std::move(other.m_id))
    , m_path(std::move(other.m_path))
    , m_failure(std::move(other.m_failure))
    , m_changedAnything(other.m_changedAnything)
    , m_createdFolders(std::move(other.m_createdFolders))
    , m_removedFolders(std::move(other.m_removedFolders))
    , m_dropped(other.m_dropped)
    , m_pending(std::move(other.m_pending))
    , m_clock(other.m_clock)
    , m_lastWriteMs(other.m_lastWriteMs)
    , m_lastFlushMs(other.m_lastFlushMs)
    , m_changeCount(other.m_changeCount)
{
}

Writer& Writer::operator=(Writer&& other) noexcept
{
    if (this != &other) {
        // The journal held so far is flushed and closed first; overwriting m_fd would leak it and
        // lose its pending records.
        if (m_fd >= 0) {
            flush();
            systemCalls().close(m_fd);
        }
        m_fd = std::exchange(other.m_fd, -1);
        m_id = std::move(other.m_id);
        m_path = std::move(other.m_path);
        m_failure = std::move(other.m_failure);
        m_changedAnything = other.m_changedAnything;
        m_createdFolders = std::move(other.m_createdFolders);
        m_removedFolders = std::move(other.m_removedFolders);
        m_dropped = other.m_dropped;
        m_pending = std::move(other.m_pending);
        m_clock = other.m_clock;
        m_lastWriteMs = other.m_lastWriteMs;
        m_lastFlushMs = other.m_lastFlushMs;
        m_changeCount = other.m_changeCount;
    }
    return *this;
}

Writer Writer::begin(const QString& tool, const QString& folder, const QList<Change>& changes, QString* error)
{
    return beginIn(BatchJournal::folder(), tool, folder, changes, error);
}

// Makes the journal for a batch about to run. On failure it fills error, if given, and returns a
// writer with no descriptor, whose recording calls write nothing.
Writer Writer::beginIn(const QString& journalFolder, const QString& tool, const QString& folder,
    const QList<Change>& changes, QString* error)
{
    Writer writer;
    const FileServices::Outcome created = FileServices::createFolder(journalFolder);
    if (!created.ok()) {
        if (error)
            *error = created.error;
        return writer;
    }
    prune(journalFolder);
    clearLeftoversBelow(journalFolder, folder);

    const QDateTime now = QDateTime::currentDateTimeUtc();
    int fd = -1;
    QString id;
    // Only a name already taken is worth another try with a new id; any other error ends the loop
    // at once.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        id = newId();
        fd = systemCalls().open(
            encoded(pathOf(id, journalFolder)).constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        if (error)
            *error = errorText(errno);
        return writer;
    }

    QByteArray plan = line({ { u"journal"_s, formatVersion }, { u"id"_s, id }, { u"time"_s, timeText(now) },
        { u"tool"_s, tool }, { u"folder"_s, pathText(folder) }, { u"changes"_s, int(changes.size()) } });
    // Written in pieces, so that a batch of any size holds at most one piece in memory.
    plan.reserve(planPieceBytes + 4096);
    int failure = 0;
    for (int i = 0; i < changes.size() && failure == 0; ++i) {
        appendChangeLine(plan, i, changes.at(i));
        if (plan.size() >= planPieceBytes) {
            failure = writeAll(fd, plan.constData(), plan.size());
            plan.truncate(0);
        }
    }
    if (failure == 0)
        failure = writeAll(fd, plan.constData(), plan.size());
    // The plan must be on disk before the caller changes any file; a change made before that could
    // be lost to undo after a power cut.
    if (failure == 0 && systemCalls().fsync(fd) != 0)
        failure = errno;
    if (failure != 0) {
        systemCalls().close(fd);
        (void)FileServices::removeItem(pathOf(id, journalFolder));
        if (error)
            *error = errorText(failure);
        return writer;
    }
    // The new name must survive a power cut as well as the bytes.
    syncFolder(journalFolder);

    writer.m_fd = fd;
    writer.m_id = id;
    writer.m_path = pathOf(id, journalFolder);
    writer.m_clock.start();
    writer.m_changeCount = int(changes.size());
    // The first outcome is written out at once: a journal that cannot take records is found out
    // after the first change, not a batch later.
    writer.m_lastWriteMs = -writeIntervalMs;
    return writer;
}

// Adds a change that was not in the plan and returns its index, or -1 on failure. The line is
// synced before the return, so that the caller can make the change knowing that it is on record.
int Writer::recordChange(const Change& change)
{
    if (m_fd < 0)
        return -1;
    // The records still pending go first, so that the file keeps its order.
    appendChangeLine(m_pending, m_changeCount, change);
    int failure = writeAll(m_fd, m_pending.constData(), m_pending.size());
    m_pending.resize(0);
    m_lastWriteMs = m_clock.elapsed();
    if (failure == 0 && systemCalls().fdatasync(m_fd) != 0)
        failure = errno;
    if (failure != 0)
        return -1;
    m_lastFlushMs = m_lastWriteMs;
    return m_changeCount++;
}

void Writer::recordOutcome(int index, const Outcome& outcome)
{
    if (m_fd < 0)
        return;
    m_changedAnything = m_changedAnything || outcome.done;
    // Straight into the pending records: a large batch records one outcome per file.
    m_pending += outcome.done ? "{\"done\":" : "{\"failed\":";
    appendNumber(m_pending, index);
    if (!outcome.done) {
        m_pending += ",\"error\":";
        appendString(m_pending, outcome.error.toUtf8());
    }
    if (outcome.done && outcome.trashedBeforeMs != 0) {
        m_pending += ",\"trashed\":[\"";
        appendNumber(m_pending, outcome.trashedAfterMs);
        m_pending += "\",\"";
        appendNumber(m_pending, outcome.trashedBeforeMs);
        m_pending += "\"]";
    }
    m_pending += "}\n";
    pendingGrew();
}

// Returns an empty text on success. The folder joins m_createdFolders only once its record is
// written, so that finish compares what the journal really holds.
QString Writer::recordCreatedFolder(const QString& path)
{
    const QString failure = writeNow(line({ { u"created"_s, pathText(path) } }));
    if (failure.isEmpty())
        m_createdFolders.insert(path);
    return failure;
}

QString Writer::recordRemovedFolder(const QString& path, unsigned permissions)
{
    // Only the twelve mode bits are kept, as four octal digits: 0755 is written as "0755", which
    // applyRecord reads back in base 8.
    const QString failure = writeNow(line(
        { { u"removed"_s, pathText(path) }, { u"mode"_s, u"%1"_s.arg(permissions & 07777, 4, 8, QLatin1Char('0')) } }));
    if (failure.isEmpty())
        m_removedFolders.insert(path);
    return failure;
}

// Written at once rather than left pending, since clearLeftovers can only find a temporary file
// whose name reached the journal.
QString Writer::recordTemporary(int index, const QString& path)
{
    return writeNow(line({ { u"temporary"_s, index }, { u"path"_s, pathText(path) } }));
}

// Closes the journal with an end record. It is deleted when no change was done and the folders
// created are just those removed again. A second call finds no descriptor and does nothing.
void Writer::finish()
{
    if (m_fd < 0)
        return;
    append(line({ { u"end"_s, timeText(QDateTime::currentDateTimeUtc()) } }));
    flush();
    systemCalls().close(m_fd);
    m_fd = -1;
    // A batch that did nothing leaves nothing to undo, and must not stand in the way of one that did.
    if (!m_changedAnything && m_createdFolders == m_removedFolders) {
        (void)FileServices::removeItem(m_path);
        m_dropped = true;
    }
}

void Writer::append(const QByteArray& bytes)
{
    if (m_fd < 0)
        return;
    m_pending += bytes;
    pendingGrew();
}

// Writes the record together with those pending before it, without waiting for the disk: it
// survives a crash of the program, but not surely a power cut. Returns m_failure, so an earlier
// failure is reported again.
QString Writer::writeNow(const QByteArray& bytes)
{
    if (m_fd < 0)
        return m_failure;
    m_pending += bytes;
    writePending();
    return m_failure;
}

void Writer::pendingGrew()
{
    // Records are written out in small groups and flushed to disk once a second. Undo looks at the
    // disk for every planned change, so records lost in a crash cost no reversal; they only take
    // away a failure's text and a trashed file's deletion time.
    const qint64 now = m_clock.elapsed();
    // No timer runs, so the limits are tested only as records arrive. In a pause the last ones
    // wait for the next record, finish or the destructor.
    if (m_pending.size() >= pendingBytes || now - m_lastWriteMs >= writeIntervalMs)
        writePending();
    if (now - m_lastFlushMs >= flushIntervalMs)
        flush();
}

void Writer::writePending()
{
    // After a failed write the file may end in a record cut short; nothing more is appended.
    if (m_failure.isEmpty()) {
        // The first error text is kept, as later calls skip the write; their records are discarded
        // below.
        if (const int error = writeAll(m_fd, m_pending.constData(), m_pending.size()))
            m_failure = errorText(error);
    }
    m_pending.resize(0); // keeps its room for the next records
    m_lastWriteMs = m_clock.elapsed();
}

void Writer::flush()
{
    writePending();
    if (m_failure.isEmpty() && systemCalls().fdatasync(m_fd) != 0)
        m_failure = errorText(errno);
    m_lastFlushMs = m_clock.elapsed();
}

// The function holds the bare pointer, so the writer must outlive it and must not be moved
// meanwhile. Without a journal the result is an empty std::function, which throws if called, so
// callers must test it first.
std::function<QString(const QString& path)> temporaryRecorder(Writer* journal, int index)
{
    if (!journal)
        return {};
    return [journal, index](const QString& path) { return journal->recordTemporary(index, path); };
}

// Rebuilds a batch from a journal's bytes. The first line that parses must be the header; without
// one of this format the result is empty, as it is for empty input.
std::optional<Batch> parse(const QByteArray& bytes, const QString& id)
{
    std::optional<Batch> batch;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        // A last line without its newline is still tried, since it may be whole.
        if (end < 0)
            end = bytes.size();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes.mid(start, end - start), &error);
        start = end + 1;
        // A record cut short, or garbage after a power cut, does not parse and is passed over.
        if (error.error != QJsonParseError::NoError || !document.isObject())
            continue;
        const QJsonObject record = document.object();
        if (!batch) {
            if (record.value(u"journal"_s).toInt() != formatVersion)
                return std::nullopt;
            batch.emplace();
            batch->id = id;
            batch->time = timeFrom(record.value(u"time"_s));
            batch->tool = record.value(u"tool"_s).toString();
            batch->folder = pathFrom(record.value(u"folder"_s));
            batch->plannedCount = record.value(u"changes"_s).toInt();
            continue;
        }
        applyRecord(*batch, record);
    }
    return batch;
}

std::optional<Batch> read(const QString& path)
{
    const std::optional<QByteArray> bytes = FileServices::readBytes(path);
    if (!bytes)
        return std::nullopt;
    QString id = Paths::lastComponent(path);
    if (id.endsWith(suffix))
        id.chop(suffix.size());
    return parse(*bytes, id);
}

// Tidies up temporary files of changes that were cut short. An outcome on record means that the
// change ran to an end, so only changes without one are looked at.
void clearLeftovers(const Batch& batch)
{
    for (auto it = batch.temporaries.cbegin(); it != batch.temporaries.cend(); ++it) {
        if (it.key() >= batch.changes.size() || batch.outcomes.at(it.key()))
            continue;
        const Change& change = batch.changes.at(it.key());
        for (const QString& temporary : it.value()) {
            const std::optional<FileIdentity> found = FileServices::identityOf(temporary);
            if (!found)
                continue;
            // The identities tell the two cases apart: a file renamed to the temporary name is
            // still the planned file, while a copy is a file of its own. The planned file goes
            // back only if nothing has taken its old place.
            if (found->sameFile(change.identity)) {
                // The file itself, set aside on its way to a name that differs in letter case only.
                if (!FileServices::itemExists(change.from))
                    (void)FileServices::moveItem(temporary, change.from);
                continue;
            }
            // A copy, whole or partial, of a file that is still at its place.
            const std::optional<FileIdentity> source = FileServices::identityOf(change.from);
            // The copy goes only when the source is still there and passes both checks; otherwise
            // the temporary file might be the only copy left, and it stays.
            if (source && source->sameFile(change.identity) && source->movedFrom(change.identity))
                (void)FileServices::removeItem(temporary);
        }
    }
}

// Lists batches from oldest to newest, which prune relies on. An unreadable folder gives an empty
// list.
QStringList ids(const QString& journalFolder)
{
    QStringList result;
    const std::optional<QStringList> names = FileServices::listFolder(journalFolder);
    if (!names)
        return result;
    for (const QString& name : *names) {
        if (name.endsWith(suffix) && !name.startsWith(u'.'))
            result.append(name.chopped(suffix.size()));
    }
    // Ids start with the UTC time of the batch, so their text order is their time order.
    std::sort(result.begin(), result.end());
    return result;
}

// Appends what undo has reversed to an existing journal. The leading newline closes a record cut
// short; after an intact end it makes an empty line, which parse passes over.
QString recordUndo(
    const QString& id, const QList<int>& taken, const std::optional<QDateTime>& undoneAt, const QString& journalFolder)
{
    if (taken.isEmpty() && !undoneAt)
        return {};
    // Without O_CREAT a journal that is gone gives an error instead of a new file without a
    // header.
    const int fd
        = systemCalls().open(encoded(pathOf(id, journalFolder)).constData(), O_WRONLY | O_APPEND | O_CLOEXEC, 0);
    if (fd < 0)
        return errorText(errno);
    // The new line first: the journal may end in a record cut short.
    QByteArray bytes = "\n";
    for (const int index : taken) {
        bytes += "{\"undid\":";
        appendNumber(bytes, index);
        bytes += "}\n";
    }
    if (undoneAt)
        bytes += line({ { u"undone"_s, timeText(*undoneAt) } });
    int failure = writeAll(fd, bytes.constData(), bytes.size());
    if (failure == 0 && systemCalls().fdatasync(fd) != 0)
        failure = errno;
    systemCalls().close(fd);
    return failure == 0 ? QString() : errorText(failure);
}

} // namespace BatchJournal

/*
 * Builds, alters and reads back folder trees for tests. A step that fails while writing or
 * changing a file mostly ends the program through qFatal, so a test does not go on with a
 * half-built tree; writeSparse reports failure to its caller instead. Copying a fixture and
 * replacing a file both go through write. The readers return plain Qt containers, so a test can
 * take one before an operation and one after it and compare them.
 */
#include "testtree.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace TestTree {

namespace {

// Calls visit with the bytes of each regular file below the folder, names taken as raw bytes so
// that names which are not valid UTF-8 count too. Links are not followed.
void visitFiles(const QByteArray& folder, const std::function<void(const QByteArray&)>& visit)
{
    // A folder that cannot be opened is passed over as if it were empty, whereas a regular file
    // that cannot be opened ends the program.
    DIR* dir = opendir(folder.constData());
    if (!dir)
        return;
    QList<QByteArray> names;
    while (const dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << QByteArray(entry->d_name);
    }
    // The names are collected and the folder closed before descending, so the recursion holds one
    // folder open at a time, however deep the tree is.
    closedir(dir);
    for (const QByteArray& name : std::as_const(names)) {
        const QByteArray path = folder + '/' + name;
        struct stat st;
        // lstat describes a link itself, not its target, so a link is neither a folder nor a
        // regular file below and is skipped.
        if (lstat(path.constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            visitFiles(path, visit);
        } else if (S_ISREG(st.st_mode)) {
            QByteArray bytes;
            const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                qFatal("cannot read %s", path.constData());
            char buffer[65536];
            ssize_t got;
            while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
                bytes.append(buffer, got);
            ::close(fd);
            visit(bytes);
        }
    }
}

} // namespace

QString write(const QString& root, const QString& relativePath, const QByteArray& bytes)
{
    const QString path = QDir(root).filePath(relativePath);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        qFatal("cannot create folder for %s", qPrintable(path));
    QFile file(path);
    // WriteOnly truncates, so a file already at this path loses its old bytes.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

bool writeSparse(const QString& path, qint64 size)
{
    // The result can be ignored: without the folder, the open below fails and the caller gets
    // false.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

QString fixturePath(const QString& fixtureName)
{
    const QByteArray dir = qgetenv("TESSARIN_FIXTURES");
    // The environment variable takes precedence over the folder compiled in; set but empty, it
    // counts as not set.
    const QString base = dir.isEmpty() ? QStringLiteral(TESSARIN_FIXTURES_DIR) : QString::fromLocal8Bit(dir);
    return QDir(base).filePath(fixtureName);
}

QString copyFixture(const QString& fixtureName, const QString& root, const QString& relativePath)
{
    QFile fixture(fixturePath(fixtureName));
    if (!fixture.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(fixtureName));
    return write(root, relativePath, fixture.readAll());
}

QStringList relativeFiles(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    // QDirIterator promises no order, so the sort is what lets two lists be compared directly.
    out.sort();
    return out;
}

QMap<QByteArray, int> contentCounts(const QString& root)
{
    QMap<QByteArray, int> counts;
    // The content itself is the key: files holding "a", "a" and "b" give a count of 2 for "a" and
    // 1 for "b". Moving or renaming files leaves the map equal, while a lost or altered file
    // changes it.
    visitFiles(QFile::encodeName(root), [&](const QByteArray& bytes) { ++counts[bytes]; });
    return counts;
}

QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> items;
    QDirIterator it(
        root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        // isDir() looks through links, so the second test is needed to keep a link to a folder out
        // of this branch. Such a link cannot be read as a file and is recorded as unreadable
        // below.
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink()) {
            items.insert(relative + u'/', {});
            continue;
        }
        QFile file(path);
        items.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return items;
}

void change(const QString& path, Change how)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QByteArray bytes = file.readAll();
    file.close();
    // Taken before any change, because the rewritten case sets its new time relative to this one.
    const QDateTime modified = QFileInfo(path).lastModified();
    switch (how) {
    case Change::replaced: {
        // fill keeps the length, so a file of 5 bytes becomes "rrrrr" and its size gives nothing
        // away. The file must not be empty or already hold just this letter, or its content stays
        // the same; the two cases below work alike.
        bytes.fill('r');
        const QString other = write(QFileInfo(path).path(), QStringLiteral(".replacement"), bytes);
        // The replacement lies in the same folder, so rename stays on one file system and swaps it
        // in as a single step. The path then leads to a different inode.
        if (::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) != 0)
            qFatal("cannot replace %s", qPrintable(path));
        return;
    }
    case Change::rewritten: {
        bytes.fill('w');
        // ReadWrite opens without truncating, so the new bytes overwrite the old ones in place and
        // the inode stays the same.
        if (!file.open(QIODevice::ReadWrite) || file.write(bytes) != bytes.size())
            qFatal("cannot rewrite %s", qPrintable(path));
        // Coarse file-system clocks may give the same time as before; the rewrite is later.
        if (!file.setFileTime(modified.addSecs(2), QFileDevice::FileModificationTime))
            qFatal("cannot set the time of %s", qPrintable(path));
        return;
    }
    case Change::rewrittenKeepingTime: {
        // As a tag editor with "keep time stamps" does, to the nanosecond. The system stamps the
        // change time from a clock that moves in ticks of a few milliseconds; a tick passes first.
        QTest::qSleep(20);
        const QByteArray name = QFile::encodeName(path);
        struct stat before;
        if (::stat(name.constData(), &before) != 0)
            qFatal("cannot read the times of %s", qPrintable(path));
        bytes.fill('k');
        const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
        // Read before the write and put back after it, since writing moves the modification time.
        // futimens cannot set the change time, so among inode, size and times only that one still
        // shows the rewrite.
        const struct timespec times[2] = { before.st_atim, before.st_mtim };
        if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != ssize_t(bytes.size())
            || ::futimens(fd, times) != 0)
            qFatal("cannot rewrite %s", qPrintable(path));
        ::close(fd);
        return;
    }
    case Change::grown:
        // Append writes after the existing bytes, so a file of 10 bytes ends up with 14.
        if (!file.open(QIODevice::Append) || file.write("more") != 4)
            qFatal("cannot append to %s", qPrintable(path));
        return;
    }
}

void addChangeRows()
{
    // The enum travels as an int, so a test function casts the value back to Change before passing
    // it on.
    QTest::addColumn<int>("how");
    QTest::newRow("replaced by another file of the same size") << int(Change::replaced);
    QTest::newRow("rewritten at the same size") << int(Change::rewritten);
    QTest::newRow("rewritten, size and modification time kept") << int(Change::rewrittenKeepingTime);
    QTest::newRow("grown") << int(Change::grown);
}

bool nameOnDisk(const QString& path)
{
    const QFileInfo info(path);
    // The folder is listed because an existence check would send the name down the same path and
    // could succeed on the shortened one. If "ab" was stored as "a", the list holds "a" and the
    // exact comparison fails.
    return QDir(info.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .contains(info.fileName());
}

} // namespace TestTree

#include "testtree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace TestTree {

QString write(const QString& root, const QString& relativePath, const QByteArray& bytes)
{
    const QString path = QDir(root).filePath(relativePath);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        qFatal("cannot create folder for %s", qPrintable(path));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString fixturePath(const QString& fixtureName)
{
    const QByteArray dir = qgetenv("TESSARIN_FIXTURES");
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
    out.sort();
    return out;
}

QMap<QByteArray, int> contentCounts(const QString& root)
{
    QMap<QByteArray, int> counts;
    for (const QString& relative : relativeFiles(root)) {
        QFile file(QDir(root).filePath(relative));
        if (file.open(QIODevice::ReadOnly))
            ++counts[file.readAll()];
    }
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
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink()) {
            items.insert(relative + u'/', {});
            continue;
        }
        QFile file(path);
        items.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return items;
}

bool nameOnDisk(const QString& path)
{
    const QFileInfo info(path);
    return QDir(info.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .contains(info.fileName());
}

} // namespace TestTree

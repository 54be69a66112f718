#include "testtree.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <cstdio>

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

void change(const QString& path, Change how)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QByteArray bytes = file.readAll();
    file.close();
    const QDateTime modified = QFileInfo(path).lastModified();
    switch (how) {
    case Change::replaced: {
        bytes.fill('r');
        const QString other = write(QFileInfo(path).path(), QStringLiteral(".replacement"), bytes);
        if (::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) != 0)
            qFatal("cannot replace %s", qPrintable(path));
        return;
    }
    case Change::rewritten: {
        bytes.fill('w');
        if (!file.open(QIODevice::ReadWrite) || file.write(bytes) != bytes.size())
            qFatal("cannot rewrite %s", qPrintable(path));
        // Coarse file-system clocks may give the same time as before; the rewrite is later.
        if (!file.setFileTime(modified.addSecs(2), QFileDevice::FileModificationTime))
            qFatal("cannot set the time of %s", qPrintable(path));
        return;
    }
    case Change::grown:
        if (!file.open(QIODevice::Append) || file.write("more") != 4)
            qFatal("cannot append to %s", qPrintable(path));
        return;
    }
}

void addChangeRows()
{
    QTest::addColumn<int>("how");
    QTest::newRow("replaced by another file of the same size") << int(Change::replaced);
    QTest::newRow("rewritten at the same size") << int(Change::rewritten);
    QTest::newRow("grown") << int(Change::grown);
}

bool nameOnDisk(const QString& path)
{
    const QFileInfo info(path);
    return QDir(info.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .contains(info.fileName());
}

} // namespace TestTree

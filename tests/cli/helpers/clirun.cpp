/*
 * Runs a program as a child process, collects its exit status and output, and describes folder
 * trees as maps that can be compared before and after a run. The shorter run and runWith overloads
 * fill in the default program or environment and end in the three-argument runWith, the one place
 * that starts a process.
 */
#include "clirun.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace CliRun {

QJsonObject Result::json() const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(out, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    return document.object();
}

QString program()
{
    return QStringLiteral(TESSARIN_CLI_PATH);
}

QProcessEnvironment environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = environment.value(u"HOME"_s);
    // A value that is already set is kept, even an empty one; otherwise a HOME of /home/t gives
    // /home/t/.local/state.
    if (!environment.contains(u"XDG_STATE_HOME"_s))
        environment.insert(u"XDG_STATE_HOME"_s, home + u"/.local/state"_s);
    return environment;
}

Result run(const QStringList& arguments)
{
    return runWith(program(), arguments);
}

Result runWith(const QString& executable, const QStringList& arguments)
{
    return runWith(executable, arguments, environment());
}

Result run(const QStringList& arguments, const QProcessEnvironment& environment)
{
    return runWith(program(), arguments, environment);
}

Result runWith(const QString& executable, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(executable, arguments);
    Result result;
    // This is false after 60 seconds and also when the program could not be started. Either way
    // the caller gets status -1 and no output; the second wait lets the killed child end before
    // its QProcess is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    // A run ended by a signal keeps status -1, but the output read above is still returned.
    if (process.exitStatus() == QProcess::NormalExit)
        result.status = process.exitCode();
    return result;
}

QMap<QString, QString> snapshot(const QString& root)
{
    QMap<QString, QString> entries;
    QDirIterator it(
        root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString relative = QDir(root).relativeFilePath(path);
        if (info.isDir() && !info.isSymLink()) {
            entries.insert(relative, u"dir"_s);
        } else if (info.size() >= 1024 * 1024) {
            // A file of exactly 1048576 bytes already comes here and is not read, so two snapshots
            // match only if its modification time is kept to the millisecond.
            entries.insert(
                relative, u"%1 bytes, modified %2"_s.arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()));
        } else {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(path));
            entries.insert(relative,
                QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()));
        }
    }
    return entries;
}

QStringList trashedNames()
{
    // The fallback applies only when the variable is unset. A Trash folder that does not exist yet
    // gives an empty list.
    const QString data = environment().value(u"XDG_DATA_HOME"_s, QDir::homePath() + u"/.local/share"_s);
    return QDir(data + u"/Trash/files"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace CliRun

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs the built tessarin-cli and looks at the folder trees it works on.
namespace CliRun {

// What one run printed and how it ended.
struct Result {
    int status = -1; // the exit status; -1 when the program did not end normally
    QByteArray out;
    QByteArray err;

    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
    // The standard output read as one JSON object; an empty object when it is not one.
    QJsonObject json() const;
};

// The path of the program under test.
QString program();

// The environment of a run: the test's own, with the journal kept in the test's private home.
QProcessEnvironment environment();

// Runs the program with the arguments and waits for it to end.
Result run(const QStringList& arguments);
// Runs another program (a shell, setpriv) with the run's environment and waits for it to end.
Result runWith(const QString& program, const QStringList& arguments);
// The same in the given environment.
Result run(const QStringList& arguments, const QProcessEnvironment& environment);
// Runs a program with the arguments in the given environment and waits for it to end.
Result runWith(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment);

// Every entry below root, relative to root: folders as "dir", files as the SHA-256 of their
// bytes, or for files of 1 MiB or more their size and modification time.
QMap<QString, QString> snapshot(const QString& root);

// The names of the files in the private Trash.
QStringList trashedNames();

} // namespace CliRun

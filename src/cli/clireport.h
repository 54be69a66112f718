#pragma once

#include "workflows/resultstyle.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// One proposed change as the command line reports it.
struct ChangeReport {
    // left: a copy offered but not included, which stays where it is.
    enum class Status { planned, done, failed, notDone, left };
    QString from; // absolute path
    QString to; // absolute path; empty for the Trash
    Status status = Status::planned;
    QString reason; // with failed

    // A planned change; to is empty for the Trash.
    static ChangeReport planned(const QString& from, const QString& to)
    {
        ChangeReport change;
        change.from = from;
        change.to = to;
        return change;
    }
};

// The path relative to root when it lies below root, else the path itself.
QString relativePath(const QString& root, const QString& path);

// The path as a line of text shows it: as it is, or, when it holds a control character, a line
// or paragraph separator or a byte that is not UTF-8, quoted as "ls --quoting-style=shell-escape"
// quotes it ('a'$'\n''b'), so that it stays on one line and names exactly the file it is.
QString shownPath(const QString& path);

// The path relative to root as a line of text shows it.
QString shownPath(const QString& root, const QString& path);

// The path relative to root as a JSON text: "~" and the base64 of its bytes when they are not
// UTF-8, as the journal writes paths.
QString jsonPath(const QString& root, const QString& path);

// The preview line of a move or rename: "old → new", both relative to root.
QString changeLine(const QString& root, const ChangeReport& change);

// The word that names a status or a result style in JSON.
QString statusWord(ChangeReport::Status status);
QString styleWord(ResultStyle style);

// A change as a JSON object with paths relative to root.
QJsonObject changeJson(const QString& root, const ChangeReport& change);

// The result part of a JSON document.
QJsonObject resultJson(const QString& message, ResultStyle style, const QStringList& failures);

// The JSON document's text, with the schema version added.
QByteArray documentText(QJsonObject document);

#include "cli/clireport.h"

#include "model/paths.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

QString relativePath(const QString& root, const QString& path)
{
    return Paths::relative(root, path);
}

QString changeLine(const QString& root, const ChangeReport& change)
{
    return relativePath(root, change.from) + u" → "_s + relativePath(root, change.to);
}

QString statusWord(ChangeReport::Status status)
{
    switch (status) {
    case ChangeReport::Status::planned:
        return u"planned"_s;
    case ChangeReport::Status::done:
        return u"done"_s;
    case ChangeReport::Status::failed:
        return u"failed"_s;
    case ChangeReport::Status::notDone:
        return u"not done"_s;
    case ChangeReport::Status::left:
        return u"left"_s;
    }
    return {};
}

QString styleWord(ResultStyle style)
{
    switch (style) {
    case ResultStyle::success:
        return u"success"_s;
    case ResultStyle::warning:
        return u"warning"_s;
    case ResultStyle::error:
        return u"error"_s;
    }
    return {};
}

QJsonObject changeJson(const QString& root, const ChangeReport& change)
{
    QJsonObject object { { u"from"_s, relativePath(root, change.from) }, { u"status"_s, statusWord(change.status) } };
    if (!change.to.isEmpty())
        object.insert(u"to"_s, relativePath(root, change.to));
    if (change.status == ChangeReport::Status::failed)
        object.insert(u"reason"_s, change.reason);
    return object;
}

QJsonObject resultJson(const QString& message, ResultStyle style, const QStringList& failures)
{
    return { { u"message"_s, message }, { u"style"_s, styleWord(style) },
        { u"failures"_s, QJsonArray::fromStringList(failures) } };
}

QByteArray documentText(QJsonObject document)
{
    document.insert(u"schema"_s, 1);
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

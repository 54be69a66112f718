/*
 * Splits, joins and compares "/"-separated paths purely as text. The splitting functions first
 * strip trailing slashes, so "/a/b/" and "/a/b" give the same parts. relative and isWithin compare
 * prefixes unit by unit and resolve nothing, so both arguments must be spelled the same way, for
 * instance by passing through standardized first. jsonBytes and fromJsonText form a pair that
 * carries names whose bytes are not UTF-8 through JSON.
 */
#include "model/paths.h"

#include "model/posixsupport.h"
#include "model/textdecoding.h"

#include <QStringList>

namespace Paths {

namespace {

// The path without trailing "/" (a path of slashes only stays "/").
QString withoutTrailingSlashes(const QString& path)
{
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == u'/')
        --end;
    return path.left(end);
}

// The index where the last component of an already trimmed path starts.
qsizetype lastComponentStart(const QString& trimmedPath)
{
    // Without a slash lastIndexOf gives -1, so the start is 0 and the whole text is the component.
    return trimmedPath.lastIndexOf(u'/') + 1;
}

} // namespace

QString lastComponent(const QString& path)
{
    const QString p = withoutTrailingSlashes(path);
    if (p == u"/")
        return {};
    return p.mid(lastComponentStart(p));
}

QString extension(const QString& path)
{
    const QString name = lastComponent(path);
    // The last dot decides: "a.tar.gz" gives "gz", and "a." gives an empty text just as "a" does.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString deletingExtension(const QString& path)
{
    const QString p = withoutTrailingSlashes(path);
    const qsizetype start = lastComponentStart(p);
    const qsizetype dot = p.lastIndexOf(u'.');
    // A dot before the last component belongs to a folder: in "/a.b/song" the dot is at 2 and the
    // name starts at 5, so nothing is cut. The test also covers -1, no dot at all.
    if (dot < start)
        return p;
    return p.left(dot);
}

QString parent(const QString& path)
{
    const QString p = withoutTrailingSlashes(path);
    const qsizetype slash = p.lastIndexOf(u'/');
    if (slash < 0)
        return QString();
    if (slash == 0)
        return QStringLiteral("/");
    // Doubled slashes leave one behind: "/a//b" is cut to "/a/", which must become "/a".
    return withoutTrailingSlashes(p.left(slash));
}

QString appending(const QString& folder, const QString& component)
{
    // Sized once, without spare capacity: plans keep paths by the hundred thousand.
    const bool slash = !folder.endsWith(u'/');
    QString path;
    path.reserve(folder.size() + (slash ? 1 : 0) + component.size());
    path.append(folder);
    if (slash)
        path.append(u'/');
    path.append(component);
    return path;
}

QString standardized(const QString& path)
{
    const bool absolute = path.startsWith(u'/');
    QStringList parts;
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            // ".." cancels the name before it but not a kept "..", so "../../a" stays whole. At
            // the start of an absolute path it is dropped: "/../a" becomes "/a".
            if (!parts.isEmpty() && parts.last() != u"..")
                parts.removeLast();
            else if (!absolute)
                parts.append(part); // a relative path keeps the steps above its start
            continue;
        }
        parts.append(part);
    }
    const QString joined = parts.join(u'/');
    if (absolute)
        return u'/' + joined;
    // A relative path that cancels out, such as "a/..", becomes "." and not an empty text.
    return joined.isEmpty() ? QStringLiteral(".") : joined;
}

QString relative(const QString& root, const QString& path)
{
    // The closing slash keeps "/music2/x" from counting as below "/music".
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';
    if (path.startsWith(prefix) && path.size() > prefix.size())
        return path.mid(prefix.size());
    return path;
}

int componentCount(const QString& path)
{
    const int parts = int(path.split(u'/', Qt::SkipEmptyParts).size());
    return path.startsWith(u'/') ? parts + 1 : parts;
}

bool isWithin(const QString& path, const QString& folder)
{
    if (!path.startsWith(folder))
        return false;
    // The prefix must end at a component boundary: for "/music2" and "/music" the unit at 6 is
    // "2", so the result is false. Comparing sizes first keeps at() within range.
    return path.size() == folder.size() || folder.endsWith(u'/') || path.at(folder.size()) == u'/';
}

QString displayText(const QString& path)
{
    QString text = path;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate())
            ++i; // a character outside the basic plane
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QByteArray jsonBytes(const QString& path)
{
    // encoded restores the raw bytes behind lone surrogates, so the UTF-8 test sees the name as it
    // is on disk.
    const QByteArray bytes = FileServices::Posix::encoded(path);
    if (!bytes.startsWith('~') && TextDecoding::isUtf8(bytes))
        return bytes;
    return '~' + bytes.toBase64();
}

QString jsonText(const QString& path)
{
    return QString::fromUtf8(jsonBytes(path));
}

QString fromJsonText(const QString& text)
{
    if (!text.startsWith(u'~'))
        return text;
    // Base64 is plain ASCII, so toLatin1 loses nothing of what jsonBytes wrote.
    return FileServices::Posix::decoded(QByteArray::fromBase64(text.mid(1).toLatin1()));
}

} // namespace Paths

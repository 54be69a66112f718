#include "engines/nameclaims.h"

#include "model/fileservices.h"
#include "model/icuregex.h"
#include "model/namecomposer.h"
#include "model/paths.h"

using namespace Qt::StringLiterals;

namespace {

QString withExtension(const QString& stem, const QString& extension)
{
    return extension.isEmpty() ? stem : stem + u'.' + extension;
}

// The name cut to the length a file system allows, number and extension kept whole.
QString fitted(const QString& stem, const QString& extension)
{
    return fittedName(stem, withExtension(QString(), extension));
}

QString numbered(const QString& stem, qint64 n, const QString& extension)
{
    return fittedName(stem, withExtension(u" ("_s + QString::number(n) + u')', extension));
}

// The n for which ownPath is folder/"{stem} ({n}).{extension}", letter case ignored; 0 when it is not.
qint64 ownNumber(const QString& ownPath, const QString& folder, const QString& stem, const QString& extension)
{
    if (ownPath.isEmpty())
        return 0;
    const QString own = ownPath.toLower();
    const QString prefix = (Paths::appending(folder, stem) + u" ("_s).toLower();
    const QString suffix = withExtension(u")"_s, extension).toLower();
    if (own.size() <= prefix.size() + suffix.size() || !own.startsWith(prefix) || !own.endsWith(suffix))
        return 0;
    const QStringView digits = QStringView(own).sliced(prefix.size(), own.size() - prefix.size() - suffix.size());
    if (digits.size() > 18 || digits.front() == u'0')
        return 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    const qint64 n = digits.toLongLong();
    return Paths::appending(folder, numbered(stem, n, extension)).toLower() == own ? n : 0;
}

} // namespace

NameClaims::NameClaims(FolderCase folders)
    : m_folders(folders)
{
}

QString NameClaims::withoutNumber(const QString& stem)
{
    static const IcuRegex trailingNumber(u" \\(\\d+\\)$"_s);
    return trailingNumber.replacedFirst(stem, QString());
}

QString NameClaims::folderKey(const QString& folder) const
{
    return m_folders == FolderCase::ignored ? folder.toLower() : folder;
}

bool NameClaims::isClaimed(const QString& folder, const QString& name) const
{
    const auto names = m_claimed.constFind(folderKey(folder));
    return names != m_claimed.cend() && names->contains(name.toLower());
}

bool NameClaims::isFree(const QString& folder, const QString& name, const QString& ownPath) const
{
    const QString path = Paths::appending(folder, name);
    const bool isOwn = !ownPath.isEmpty() && path.toLower() == ownPath.toLower();
    if (!isOwn && FileServices::itemExists(path))
        return false;
    return !isClaimed(folder, name);
}

void NameClaims::take(const QString& folder, const QString& name)
{
    m_claimed[folderKey(folder)].insert(name.toLower());
}

QString NameClaims::claim(const QString& folder, const QString& stem, const QString& extension)
{
    return claim(folder, stem, extension, Options {});
}

QString NameClaims::claim(const QString& folder, const QString& stem, const QString& extension, const Options& options)
{
    const QString first = fitted(stem, extension);
    if (isFree(folder, first, options.ownPath)) {
        take(folder, first);
        return first;
    }

    // Claims and disk items only accumulate during a run, so every number below the remembered
    // one is still taken: the search resumes there instead of at 2 and finds the same name.
    const QString base = options.renumber ? withoutNumber(stem) : stem;
    const QString key = folder + QChar(0) + base + QChar(0) + extension;
    auto next = m_nextNumber.find(key);
    if (next == m_nextNumber.end())
        next = m_nextNumber.insert(key, 2);

    // The one exception: a number earlier searches passed over because this very item holds it.
    const qint64 own = ownNumber(options.ownPath, folder, base, extension);
    if (own >= 2 && own < *next) {
        const QString name = numbered(base, own, extension);
        if (isFree(folder, name, options.ownPath)) {
            take(folder, name);
            return name;
        }
    }

    qint64 n = *next;
    QString name = numbered(base, n, extension);
    while (!isFree(folder, name, options.ownPath))
        name = numbered(base, ++n, extension);
    *next = n + 1;
    take(folder, name);
    return name;
}

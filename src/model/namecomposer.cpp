#include "model/namecomposer.h"

#include "model/textrules.h"

#include <utility>

namespace {

constexpr qsizetype maximumComponentLength = 180;

bool isMissing(const std::optional<QString>& field)
{
    return !field || field->isEmpty();
}

// Letters, marks and numbers (general categories L, M and N).
bool isAlphanumeric(char32_t c)
{
    const auto category = QChar::category(c);
    return (category >= QChar::Mark_NonSpacing && category <= QChar::Number_Other)
        || (category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other);
}

} // namespace

QString sanitizedComponent(const QString& text)
{
    QString s = text;
    s.replace(u'/', u'-');
    s.replace(u':', u'-');
    s = TextRules::trimmedWhitespaceAndNewlines(s);
    qsizetype dots = 0;
    while (dots < s.size() && s.at(dots) == u'.')
        ++dots;
    s.remove(0, dots); // a space uncovered here stays
    if (s.isEmpty())
        return QStringLiteral("Untitled");
    if (TextRules::graphemeCount(s) > maximumComponentLength)
        return TextRules::graphemePrefix(s, maximumComponentLength);
    return s;
}

QString composeFileName(const QString& title, const QString& artist, const QString& extension, NameFormat format)
{
    const QString t = sanitizedComponent(title);
    const QString a = sanitizedComponent(artist);
    QString name = format == NameFormat::songArtist ? t + QStringLiteral(" - ") + a : a + QStringLiteral(" - ") + t;
    if (!extension.isEmpty())
        name += u'.' + extension;
    return name;
}

std::optional<QStringList> folderComponents(const TrackInfo& track, FolderStructure structure)
{
    switch (structure) {
    case FolderStructure::artist:
        if (isMissing(track.artist))
            return std::nullopt;
        return QStringList { sanitizedComponent(*track.artist) };
    case FolderStructure::artistAlbum:
        if (isMissing(track.artist))
            return std::nullopt;
        return QStringList { sanitizedComponent(*track.artist),
            sanitizedComponent(isMissing(track.album) ? QStringLiteral("Unknown Album") : *track.album) };
    case FolderStructure::bpm:
        if (!track.bpm || *track.bpm < 1)
            return std::nullopt;
        return QStringList { QString::number(*track.bpm) + QStringLiteral(" BPM") };
    case FolderStructure::year:
        if (isMissing(track.year))
            return std::nullopt;
        return QStringList { sanitizedComponent(*track.year) };
    }
    return std::nullopt;
}

QString normalizedForMatching(const QString& text)
{
    // Dropped characters leave no gap, so a word is a run of letters, marks and numbers between
    // whitespace, whatever was dropped in between. Underscores and dots stand for spaces in file
    // names ("ABBA_-_Dancing_Queen", "abba.dancing.queen"), so they separate words too.
    QStringList words;
    QString word;
    for (char32_t c : TextRules::folded(text).toUcs4()) {
        if (TextRules::isWhitespace(c) || c == U'_' || c == U'.') {
            if (!word.isEmpty())
                words.append(std::exchange(word, QString()));
        } else if (isAlphanumeric(c)) {
            word.append(QChar::fromUcs4(c));
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words.join(u' ');
}

#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>
#include <vector>

// A file's base name as the playlist matching reads it: its matching key split into words, and
// which of those words say nothing about which song it is (track numbers, version notes such as
// "(Live)" or "- Remastered 2009", featured-artist credits, video and download noise). A row fits
// the name only when its title, artists and album account for every other word.
class MatchName {
public:
    explicit MatchName(const QString& baseName);

    // The matching key: the words joined by single spaces, as UTF-8.
    std::string_view key() const { return { m_key.constData(), size_t(m_key.size()) }; }
    // The key of the name without a leading track number of one to three digits and its
    // separator ("02 angel", "02_angel", "02-angel"); empty when the name has none.
    std::string_view keyWithoutTrackNumber() const
    {
        return { m_keyWithoutNumber.constData(), size_t(m_keyWithoutNumber.size()) };
    }

    qsizetype wordCount() const { return qsizetype(m_incidental.size()); }
    // Whether the word at the index needs no row to account for it.
    bool isIncidental(qsizetype word) const { return m_incidental[size_t(word)]; }
    // The index of the word that begins at the byte offset of the key.
    qsizetype wordAt(size_t offset) const;

private:
    QByteArray m_key;
    QByteArray m_keyWithoutNumber;
    std::vector<size_t> m_wordStarts;
    std::vector<bool> m_incidental;
};

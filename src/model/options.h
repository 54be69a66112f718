#pragma once

#include <QList>
#include <QString>
#include <optional>

// Where the song data for a file comes from. The label of a case is its raw value.
enum class MetadataSource { exportifyCSV, fileMetadata, filenameSongArtist, filenameArtistSong, filenameSmart };

// The order of song and artist in a new file name.
enum class NameFormat { songArtist, artistSong };

// The folder layout that the restructure tool builds.
enum class FolderStructure { artist, artistAlbum, bpm, year };

// What counts as a copy of a file when duplicates are looked for: the same bytes, the same audio
// whatever the tags, or the same recording whatever the encoding.
enum class DuplicateMatch { bytes, audio, recording };

// The label of a case as shown to the user, in the user's language.
QString label(MetadataSource source);
QString label(NameFormat format);
QString label(FolderStructure structure);
QString label(DuplicateMatch match);

// The English label (raw value) of a case, the form kept in the settings whatever the language.
QString storedLabel(MetadataSource source);
QString storedLabel(NameFormat format);
QString storedLabel(FolderStructure structure);
QString storedLabel(DuplicateMatch match);

// The case whose English label is exactly the given text, if any.
template <typename Option> std::optional<Option> optionFromLabel(const QString& text);
template <> std::optional<MetadataSource> optionFromLabel<MetadataSource>(const QString& text);
template <> std::optional<NameFormat> optionFromLabel<NameFormat>(const QString& text);
template <> std::optional<FolderStructure> optionFromLabel<FolderStructure>(const QString& text);
template <> std::optional<DuplicateMatch> optionFromLabel<DuplicateMatch>(const QString& text);

// Every case, in the order in which they are listed to the user.
template <typename Option> QList<Option> allCases();
template <> QList<MetadataSource> allCases<MetadataSource>();
template <> QList<NameFormat> allCases<NameFormat>();
template <> QList<FolderStructure> allCases<FolderStructure>();
template <> QList<DuplicateMatch> allCases<DuplicateMatch>();

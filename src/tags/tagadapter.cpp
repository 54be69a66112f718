/*
 * Reads the tags of one audio file through TagLib and lays them out as common items and as items
 * per tag format. The entry point tries the type that the extension names and turns to the file's
 * content when that finds no tag format. For each type the file is opened and its tags are queued
 * from the most preferred, then replayed into a collector through the overloads for their tag
 * type. The queue holds bare pointers into the TagLib file object, so the replay must run while
 * that object lives; what comes out is copied into Qt strings.
 */
#include "tags/tagadapter.h"

#include "model/paths.h"
#include "model/posixsupport.h"
#include "model/textdecoding.h"
#include "tags/audiotype.h"

#include <taglib/aifffile.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2frame.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/speexfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tfilestream.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>

#include <QStringList>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

namespace TagAdapter {

namespace {

// Passing true makes to8Bit give UTF-8, the encoding fromStdString expects; with false, characters
// beyond ASCII would come out wrong.
QString text(const TagLib::String& string)
{
    return QString::fromStdString(string.to8Bit(true));
}

// The size is passed along because a ByteVector is a counted run of bytes, not a null-terminated
// string.
QString latin1(const TagLib::ByteVector& bytes)
{
    return QString::fromLatin1(bytes.data(), bytes.size());
}

// The values of an ID3v2 text frame. A frame marked Latin-1 whose bytes are well-formed UTF-8
// with characters beyond ASCII was written in UTF-8 by a tagger that marked it wrongly ("JÃ³ga"
// read as Latin-1 is "Jóga"); its values are read as UTF-8. Other Latin-1 bytes stay Latin-1.
QStringList frameTexts(const TagLib::ID3v2::TextIdentificationFrame& frame)
{
    QStringList values;
    for (const TagLib::String& value : frame.fieldList()) {
        QString decoded = text(value);
        // Latin-1 maps each byte to the character of the same number, so toLatin1 gives back the
        // bytes as they stood in the frame. The bytes 4A C3 B3 67 61 are well-formed UTF-8 and
        // become "Jóga". The same word in real Latin-1 is 4A F3 67 61, where F3 would need
        // continuation bytes after it, so it stays as decoded.
        if (frame.textEncoding() == TagLib::String::Latin1) {
            const QByteArray bytes = decoded.toLatin1();
            // Pure ASCII reads the same in both encodings, so only text with a high bit somewhere
            // needs the second look.
            const bool beyondAscii = std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
            if (beyondAscii && TextDecoding::isUtf8(bytes))
                decoded = QString::fromUtf8(bytes);
        }
        values.append(decoded);
    }
    return values;
}

// Collects the items of one file, tag by tag.
struct Collector {
    // Items are kept in the order of the calls. Consumers give that order a meaning, so whoever
    // fills the collector must call in the right sequence.
    Tags tags;

    void common(CommonKey key, const std::optional<QString>& value) { tags.commonItems.append({ key, value }); }
    // A field that holds several values (a guest artist after the main one) gives its first; one
    // without a value when it holds none.
    void commonValues(CommonKey key, const TagLib::StringList& values)
    {
        common(key, values.isEmpty() ? std::nullopt : std::optional<QString>(text(values.front())));
    }
    void commonValues(CommonKey key, const QStringList& values)
    {
        common(key, values.isEmpty() ? std::nullopt : std::optional<QString>(values.front()));
    }
    // The reference points into the list and holds only until the next format is appended, so a
    // caller must finish one format before it asks for another. The format is recorded even if no
    // item follows: a tag that is present but empty still counts as found in readTags.
    Format& format(const QString& identifier)
    {
        tags.formats.append({ identifier, {} });
        return tags.formats.last();
    }
};

// A field without values leaves one item with just its key, so its presence is not lost; the loop
// then has nothing to do.
void addItems(Format& format, const QString& key, const TagLib::StringList& values)
{
    if (values.isEmpty())
        format.items.append({ key, std::nullopt, std::nullopt });
    for (const TagLib::String& value : values)
        format.items.append({ key, text(value), std::nullopt });
}

// ID3v2 (2.2 and 2.3 frames come already renamed to their 2.4 IDs, TYER as TDRC).
void commonItems(Collector& out, const TagLib::ID3v2::Tag& tag)
{
    // Frames are taken in file order and an ID may repeat. Two TPE1 frames give two artist items,
    // and the later one decides in trackInfoFromTags.
    for (const TagLib::ID3v2::Frame* frame : tag.frameList()) {
        const TagLib::ByteVector id = frame->frameID();
        std::optional<CommonKey> key;
        if (id == "TIT2")
            key = CommonKey::title;
        else if (id == "TPE1")
            key = CommonKey::artist;
        else if (id == "TALB")
            key = CommonKey::albumName;
        else if (id == "TDRC")
            key = CommonKey::creationDate;
        if (!key)
            continue;
        // The ID alone does not prove the class of the frame, so the cast is checked; a frame held
        // as another class gives no common item.
        if (const auto* textFrame = dynamic_cast<const TagLib::ID3v2::TextIdentificationFrame*>(frame))
            out.commonValues(*key, frameTexts(*textFrame));
    }
}

void formatItems(Collector& out, const TagLib::ID3v2::Tag& tag)
{
    Format& format = out.format(QStringLiteral("ID3v2"));
    for (const TagLib::ID3v2::Frame* frame : tag.frameList()) {
        const QString key = latin1(frame->frameID());
        // The user text frame derives from the plain text frame, so it has to be tested first;
        // otherwise its description would be listed as a value. A TXXX frame with the fields
        // "MOOD" and "Calm" gives the single item TXXX = "Calm". The field list is a copy, so
        // erasing from it leaves the frame unchanged.
        if (const auto* userFrame = dynamic_cast<const TagLib::ID3v2::UserTextIdentificationFrame*>(frame)) {
            TagLib::StringList values = userFrame->fieldList();
            if (!values.isEmpty())
                values.erase(values.begin()); // the description
            addItems(format, key, values);
        } else if (const auto* textFrame = dynamic_cast<const TagLib::ID3v2::TextIdentificationFrame*>(frame)) {
            const QStringList values = frameTexts(*textFrame);
            if (values.isEmpty())
                format.items.append({ key, std::nullopt, std::nullopt });
            for (const QString& value : values)
                format.items.append({ key, value, std::nullopt });
        } else {
            // Frames of other classes give whatever text the library makes of them. With this
            // branch each frame leaves at least one item.
            format.items.append({ key, text(frame->toString()), std::nullopt });
        }
    }
}

// ID3v1: fixed fields, of which the empty ones are not there.
void commonItems(Collector& out, const TagLib::ID3v1::Tag& tag)
{
    if (!tag.title().isEmpty())
        out.common(CommonKey::title, text(tag.title()));
    if (!tag.artist().isEmpty())
        out.common(CommonKey::artist, text(tag.artist()));
    if (!tag.album().isEmpty())
        out.common(CommonKey::albumName, text(tag.album()));
    // The library reports a missing year as 0, so 0 is never passed on as a date.
    if (tag.year() != 0)
        out.common(CommonKey::creationDate, QString::number(tag.year()));
}

void formatItems(Collector& out, const TagLib::ID3v1::Tag& tag)
{
    Format& format = out.format(QStringLiteral("ID3v1"));
    const auto add = [&format](const char* key, const TagLib::String& value) {
        if (!value.isEmpty())
            format.items.append({ QString::fromLatin1(key), text(value), std::nullopt });
    };
    add("TITLE", tag.title());
    add("ARTIST", tag.artist());
    add("ALBUM", tag.album());
    // The year goes in as text as well as number because trackInfoFromTags looks for years in
    // string values only.
    if (tag.year() != 0)
        format.items.append({ QStringLiteral("YEAR"), QString::number(tag.year()), tag.year() });
    add("COMMENT", tag.comment());
    add("GENRE", tag.genre());
    if (tag.track() != 0)
        format.items.append({ QStringLiteral("TRACK"), QString::number(tag.track()), tag.track() });
}

// APE: keys compare without letter case.
void commonItems(Collector& out, const TagLib::APE::Tag& tag)
{
    // The map is keyed by the upper-case form of each key, so "Title" and "TITLE" both match the
    // one comparison here.
    for (const auto& [upperKey, item] : tag.itemListMap()) {
        std::optional<CommonKey> key;
        if (upperKey == "TITLE")
            key = CommonKey::title;
        else if (upperKey == "ARTIST")
            key = CommonKey::artist;
        else if (upperKey == "ALBUM")
            key = CommonKey::albumName;
        else if (upperKey == "YEAR")
            key = CommonKey::creationDate;
        // An APE item can also hold binary data or a locator, even under a known key; only text
        // may become a title or a date.
        if (key && item.type() == TagLib::APE::Item::Text)
            out.commonValues(*key, item.values());
    }
}

void formatItems(Collector& out, const TagLib::APE::Tag& tag)
{
    Format& format = out.format(QStringLiteral("APE"));
    for (const auto& [upperKey, item] : tag.itemListMap()) {
        // The item's own key keeps the spelling used in the file, unlike the map key. Items that
        // are not text, such as embedded pictures, are listed by key without a value.
        if (item.type() == TagLib::APE::Item::Text)
            addItems(format, text(item.key()), item.values());
        else
            format.items.append({ text(item.key()), std::nullopt, std::nullopt });
    }
}

// Vorbis comments (Ogg Vorbis, Opus, Speex, FLAC); the library keeps the field names upper case.
void commonItems(Collector& out, const TagLib::Ogg::XiphComment& tag)
{
    const TagLib::Ogg::FieldListMap& fields = tag.fieldListMap();
    const std::pair<const char*, CommonKey> keys[] = { { "TITLE", CommonKey::title }, { "ARTIST", CommonKey::artist },
        { "ALBUM", CommonKey::albumName }, { "DATE", CommonKey::creationDate } };
    // Only the first value of a field goes to the common items; the format items keep them all, so
    // two ARTIST comments give one common item and two format items.
    for (const auto& [name, key] : keys) {
        const auto field = fields.find(name);
        if (field != fields.end())
            out.commonValues(key, field->second);
    }
}

void formatItems(Collector& out, const TagLib::Ogg::XiphComment& tag)
{
    Format& format = out.format(QStringLiteral("Vorbis"));
    for (const auto& [name, values] : tag.fieldListMap())
        addItems(format, text(name), values);
}

// MP4 atoms are opaque codes; the items carry the common property names instead.
QString mp4Key(const TagLib::String& atom)
{
    static const std::pair<const char*, const char*> names[] = {
        { "\251nam", "TITLE" },
        { "\251ART", "ARTIST" },
        { "\251alb", "ALBUM" },
        { "\251day", "DATE" },
        { "tmpo", "BPM" },
        { "aART", "ALBUMARTIST" },
        { "\251gen", "GENRE" },
        { "\251wrt", "COMPOSER" },
        { "\251cmt", "COMMENT" },
        { "trkn", "TRACKNUMBER" },
        { "disk", "DISCNUMBER" },
        { "\251grp", "GROUPING" },
        { "\251too", "ENCODEDBY" },
        { "cprt", "COPYRIGHT" },
        { "\251lyr", "LYRICS" },
        { "covr", "PICTURE" },
    };
    const std::string latin1Atom = atom.to8Bit(false);
    for (const auto& [code, name] : names) {
        if (latin1Atom == code)
            return QString::fromLatin1(name);
    }
    // Free-form atoms, "----:com.apple.iTunes:NAME", go by their name.
    if (atom.startsWith("----:")) {
        // The prefix itself ends in a colon, so the search always finds one. For
        // "----:com.apple.iTunes:initialkey" the last colon is at index 21 and the text from index
        // 22 on gives "INITIALKEY".
        const int colon = atom.rfind(":");
        return text(atom.substr(colon + 1)).toUpper();
    }
    return text(atom);
}

void commonItems(Collector& out, const TagLib::MP4::Tag& tag)
{
    for (const auto& [atom, item] : tag.itemMap()) {
        // Latin-1 again, so that the leading A9 byte compares equal to the escape in the literals.
        const std::string code = atom.to8Bit(false);
        std::optional<CommonKey> key;
        if (code == "\251nam")
            key = CommonKey::title;
        else if (code == "\251ART")
            key = CommonKey::artist;
        else if (code == "\251alb")
            key = CommonKey::albumName;
        else if (code == "\251day")
            key = CommonKey::creationDate;
        if (key)
            out.commonValues(*key, item.toStringList());
    }
}

void formatItems(Collector& out, const TagLib::MP4::Tag& tag)
{
    Format& format = out.format(QStringLiteral("MP4"));
    for (const auto& [atom, item] : tag.itemMap()) {
        const QString key = mp4Key(atom);
        // The tempo atom holds an integer, not text, so it travels in the number value: 128
        // becomes the item BPM with no string and the number 128, which trackInfoFromTags falls
        // back to when there is no string.
        if (atom == "tmpo")
            format.items.append({ key, std::nullopt, item.toInt() });
        else
            addItems(format, key, item.toStringList());
    }
}

// ASF: title and author live outside the attribute list.
void commonItems(Collector& out, const TagLib::ASF::Tag& tag)
{
    if (!tag.title().isEmpty())
        out.common(CommonKey::title, text(tag.title()));
    if (!tag.artist().isEmpty())
        out.common(CommonKey::artist, text(tag.artist()));
    const TagLib::ASF::AttributeListMap& attributes = tag.attributeListMap();
    const std::pair<const char*, CommonKey> keys[]
        = { { "WM/AlbumTitle", CommonKey::albumName }, { "WM/Year", CommonKey::creationDate } };
    for (const auto& [name, key] : keys) {
        const auto found = attributes.find(name);
        // A name can carry several attributes, of which the first one counts here; the emptiness
        // check must come before front().
        if (found != attributes.end() && !found->second.isEmpty())
            out.common(key, text(found->second.front().toString()));
    }
}

// Text goes into the string value and flags and integers into the number value, a flag as 0 or 1.
// Other types, such as raw bytes, keep their key without a value.
FormatItem asfItem(const QString& key, const TagLib::ASF::Attribute& attribute)
{
    switch (attribute.type()) {
    case TagLib::ASF::Attribute::UnicodeType:
        return { key, text(attribute.toString()), std::nullopt };
    case TagLib::ASF::Attribute::BoolType:
        return { key, std::nullopt, attribute.toBool() };
    case TagLib::ASF::Attribute::WordType:
        return { key, std::nullopt, attribute.toUShort() };
    case TagLib::ASF::Attribute::DWordType:
        return { key, std::nullopt, attribute.toUInt() };
    case TagLib::ASF::Attribute::QWordType: {
        const unsigned long long value = attribute.toULongLong();
        // The attribute is unsigned and the item's number signed. A value from 2^63 up would turn
        // negative in the conversion, so it is dropped and only the key stays.
        if (value > quint64(std::numeric_limits<qint64>::max()))
            return { key, std::nullopt, std::nullopt };
        return { key, std::nullopt, qint64(value) };
    }
    default:
        return { key, std::nullopt, std::nullopt };
    }
}

void formatItems(Collector& out, const TagLib::ASF::Tag& tag)
{
    Format& format = out.format(QStringLiteral("ASF"));
    if (!tag.title().isEmpty())
        format.items.append({ QStringLiteral("Title"), text(tag.title()), std::nullopt });
    if (!tag.artist().isEmpty())
        format.items.append({ QStringLiteral("Author"), text(tag.artist()), std::nullopt });
    // Title and author come first, then the attributes in map order, with one item for each value
    // of a repeated name.
    for (const auto& [name, attributes] : tag.attributeListMap()) {
        // The tempo attribute's name does not say BPM; it goes by the common property name.
        const QString key = name == "WM/BeatsPerMinute" ? QStringLiteral("BPM") : text(name);
        for (const TagLib::ASF::Attribute& attribute : attributes)
            format.items.append(asfItem(key, attribute));
    }
}

// RIFF INFO chunks of a WAV file.
void commonItems(Collector& out, const TagLib::RIFF::Info::Tag& tag)
{
    // One map is held for all the lookups, so the iterators from find and end are sure to belong
    // to the same container.
    const TagLib::RIFF::Info::FieldListMap fields = tag.fieldListMap();
    const std::pair<const char*, CommonKey> keys[] = { { "INAM", CommonKey::title }, { "IART", CommonKey::artist },
        { "IPRD", CommonKey::albumName }, { "ICRD", CommonKey::creationDate } };
    for (const auto& [id, key] : keys) {
        const auto field = fields.find(id);
        if (field != fields.end())
            out.common(key, text(field->second));
    }
}

void formatItems(Collector& out, const TagLib::RIFF::Info::Tag& tag)
{
    Format& format = out.format(QStringLiteral("RIFF INFO"));
    for (const auto& [id, value] : tag.fieldListMap())
        format.items.append({ latin1(id), text(value), std::nullopt });
}

// Tags of one tag type after another, from the most preferred.
class TagList {
public:
    // A null tag is passed over, so callers can hand in the outcome of a presence check directly.
    // Common items are queued in reverse because the last one decides in trackInfoFromTags. Adding
    // ID3v2, APE and ID3v1 replays the common items as ID3v1, APE, ID3v2, so the ID3v2 title wins,
    // while the formats stay ID3v2, APE, ID3v1. The tag type picks the overloads at compile time,
    // and the lambdas do not own the tag.
    template <typename TagType> void add(const TagType* tag)
    {
        if (!tag)
            return;
        m_common.prepend([tag](Collector& out) { commonItems(out, *tag); });
        m_formats.append([tag](Collector& out) { formatItems(out, *tag); });
    }
    // This is where the tags are actually read out, so the TagLib file that owns them must still
    // exist.
    Tags tags() const
    {
        Collector out;
        for (const auto& add : m_common)
            add(out);
        for (const auto& add : m_formats)
            add(out);
        return out.tags;
    }

private:
    // Least preferred tag first.
    QList<std::function<void(Collector&)>> m_common;
    // Most preferred tag first.
    QList<std::function<void(Collector&)>> m_formats;
};

// The ID3v2 tag when it is there and whole. The library reads the frames of a tag that the end of
// the file cuts short, and would give a title or tempo cut at the last byte ("12" for "120").
template <typename FileType> const TagLib::ID3v2::Tag* wholeID3v2Tag(FileType& file)
{
    if (!file.hasID3v2Tag())
        return nullptr;
    const TagLib::ID3v2::Tag* tag = file.ID3v2Tag();
    // The complete size counts the ten-byte header as well as the frames. A tag that announces
    // 2000 bytes of frames needs at least 2010 bytes of file; in a file of 1500 bytes it is
    // ignored, and the file's other tags can still supply values.
    return tag->header()->completeTagSize() <= quint64(file.length()) ? tag : nullptr;
}

std::unique_ptr<TagLib::FileStream> openStream(const QString& path)
{
    // The true opens the stream read-only. The encoded path is a temporary that lasts to the end
    // of this statement, by which time the constructor has opened the file.
    auto stream = std::make_unique<TagLib::FileStream>(FileServices::Posix::encoded(path).constData(), true);
    if (!stream->isOpen())
        return nullptr;
    return stream;
}

// The tags of the file read as the given type; no value when the library rejects it as that type.
std::optional<Tags> tagsAs(AudioType type, const QString& path)
{
    using namespace TagLib;
    // Declared before the file objects below, so it is destroyed after them; they read through
    // this stream without owning it.
    const std::unique_ptr<FileStream> stream = openStream(path);
    if (!stream)
        return std::nullopt;
    TagList list;
    // Validity is checked here, after the tags were queued, and that order works because queuing
    // only stores pointers; nothing is collected from a file the library rejects. Each case must
    // call this before its file object goes out of scope.
    const auto read = [&list](const TagLib::File& file) -> std::optional<Tags> {
        if (!file.isValid())
            return std::nullopt;
        return list.tags();
    };
    switch (type) {
    case AudioType::mpeg: {
        // The false here and in the constructors below turns off reading the audio properties,
        // such as duration and bit rate, which nothing here uses.
        MPEG::File file(stream.get(), ID3v2::FrameFactory::instance(), false);
        list.add(wholeID3v2Tag(file));
        // The library can return a tag object for a tag the file does not have. Without the
        // presence check it would add an empty format, and readTags would take that for a find and
        // never look at the content.
        list.add(file.hasAPETag() ? file.APETag() : nullptr);
        list.add(file.hasID3v1Tag() ? file.ID3v1Tag() : nullptr);
        return read(file);
    }
    case AudioType::flac: {
        FLAC::File file(stream.get(), ID3v2::FrameFactory::instance(), false);
        // The Vorbis comment is FLAC's native tag and is preferred to ID3 tags that were put
        // around the stream.
        list.add(file.hasXiphComment() ? file.xiphComment() : nullptr);
        list.add(wholeID3v2Tag(file));
        list.add(file.hasID3v1Tag() ? file.ID3v1Tag() : nullptr);
        return read(file);
    }
    case AudioType::oggVorbis: {
        Ogg::Vorbis::File file(stream.get(), false);
        // The comment header is a required part of an Ogg Vorbis stream, so there is no presence
        // check; a null pointer would be passed over by add.
        list.add(file.tag());
        return read(file);
    }
    case AudioType::oggOpus: {
        Ogg::Opus::File file(stream.get(), false);
        list.add(file.tag());
        return read(file);
    }
    case AudioType::oggFlac: {
        Ogg::FLAC::File file(stream.get(), false);
        list.add(file.hasXiphComment() ? file.tag() : nullptr);
        return read(file);
    }
    case AudioType::oggSpeex: {
        Ogg::Speex::File file(stream.get(), false);
        list.add(file.tag());
        return read(file);
    }
    case AudioType::mp4: {
        MP4::File file(stream.get(), false);
        list.add(file.hasMP4Tag() ? file.tag() : nullptr);
        return read(file);
    }
    case AudioType::asf: {
        ASF::File file(stream.get(), false);
        // With no presence check, a valid ASF file gives an ASF format even when all its fields
        // are empty.
        list.add(file.tag());
        return read(file);
    }
    case AudioType::wav: {
        RIFF::WAV::File file(stream.get(), false);
        // An ID3v2 chunk takes precedence over the INFO list, whose values still appear among the
        // formats.
        list.add(file.hasID3v2Tag() ? file.ID3v2Tag() : nullptr);
        list.add(file.hasInfoTag() ? file.InfoTag() : nullptr);
        return read(file);
    }
    case AudioType::aiff: {
        RIFF::AIFF::File file(stream.get(), false);
        // AIFF carries its tag as ID3v2, and tag() has that type here, so the ID3v2 overloads
        // apply.
        list.add(file.hasID3v2Tag() ? file.tag() : nullptr);
        return read(file);
    }
    // Named rather than covered by a default, so a compiler can warn when a new audio type has no
    // case.
    case AudioType::unknown:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<Tags> readTags(const QString& path)
{
    // The extension is the first guess. When the file is no such file, or holds no tag of that
    // kind, its content decides, as an extension may lie about the format.
    const AudioType byExtension = audioTypeFromExtension(Paths::extension(path).toLower());
    std::optional<Tags> tags;
    if (byExtension != AudioType::unknown) {
        tags = tagsAs(byExtension, path);
        // The formats are tested, not the common items: a tag that holds nothing but a tempo is
        // still a find and ends the search.
        if (tags && !tags->formats.isEmpty())
            return tags;
    }
    const AudioType byContent = audioTypeOfFile(path);
    // Reading again as the same type would only repeat the first result. A FLAC file named
    // "song.mp3" in which the MPEG reading finds no tag is read a second time here, as FLAC.
    if (byContent != AudioType::unknown && byContent != byExtension) {
        if (std::optional<Tags> other = tagsAs(byContent, path))
            return other;
    }
    // Either no value, when no reading succeeded, or the empty result of a file that was valid for
    // its extension but held no tag.
    return tags;
}

} // namespace TagAdapter

#include "tags/trackloader.h"

#include "model/paths.h"
#include "model/textrules.h"
#include "tags/flacreader.h"
#include "tags/trackvalues.h"

namespace {

bool isEmpty(const TrackInfo& info)
{
    return !info.title && !info.artist && !info.album && !info.year && !info.bpm;
}

bool containsAny(const QString& key, std::initializer_list<QStringView> parts)
{
    for (QStringView part : parts) {
        if (key.contains(part))
            return true;
    }
    return false;
}

// The value, empty when it is made of whitespace only: such a value names nothing, as an empty
// one does.
std::optional<QString> blankAsEmpty(const std::optional<QString>& value)
{
    if (value && TextRules::trimmedWhitespaceAndNewlines(*value).isEmpty())
        return QString();
    return value;
}

} // namespace

TrackInfo trackInfoFromTags(const TagAdapter::Tags& tags)
{
    using TagAdapter::CommonKey;
    TrackInfo info;
    for (const TagAdapter::CommonItem& item : tags.commonItems) {
        switch (item.key) {
        case CommonKey::title:
            info.title = blankAsEmpty(item.stringValue); // the last title item decides, even one without a value
            break;
        case CommonKey::artist:
            info.artist = blankAsEmpty(item.stringValue);
            break;
        case CommonKey::albumName:
            info.album = blankAsEmpty(item.stringValue);
            break;
        case CommonKey::creationDate:
            if (item.stringValue)
                info.year = TrackValues::extractYear(*item.stringValue);
            break;
        }
    }
    for (const TagAdapter::Format& format : tags.formats) {
        for (const TagAdapter::FormatItem& item : format.items) {
            const QString key = item.key.toUpper();
            if (!info.bpm && containsAny(key, { u"TBPM", u"BPM" })) {
                if (item.stringValue)
                    info.bpm = TrackValues::tempo(*item.stringValue);
                if (!info.bpm && item.numberValue)
                    info.bpm = item.numberValue;
            }
            if (!info.year && item.stringValue && containsAny(key, { u"TYER", u"TDRC", u"DAY", u"YEAR" }))
                info.year = TrackValues::extractYear(*item.stringValue);
        }
    }
    return info;
}

TrackInfo loadTrackInfo(const QString& path)
{
    // FLAC files are read by our own reader; the tag library is asked only when it finds nothing.
    if (Paths::extension(path).toLower() == u"flac") {
        TrackInfo info = readFlacTags(path);
        if (!isEmpty(info))
            return info;
    }
    const std::optional<TagAdapter::Tags> tags = TagAdapter::readTags(path);
    return tags ? trackInfoFromTags(*tags) : TrackInfo {};
}

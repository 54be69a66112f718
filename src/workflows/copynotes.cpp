/*
 * Turns the audio properties, file identities and similarities held in a duplicate group into
 * short translated phrases. One function describes a file's coding, one names what differs from
 * the kept copy, and one gives a percentage; copyDetail() joins their results into a single line.
 * The copy argument is an index shared by the group's parallel lists, so those lists have to stay
 * in the same order.
 */
#include "workflows/copynotes.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cmath>

using namespace Qt::StringLiterals;

namespace CopyNotes {

namespace {

QString duration(qint64 milliseconds)
{
    // Adding 500 before the integer division rounds to the nearest second: 204600 ms becomes 205
    // s, shown as 3:25.
    const qint64 seconds = (milliseconds + 500) / 1000;
    // Hours appear only from 3600 s on: 3725 s gives 1:02:05.
    if (seconds >= 3600)
        return u"%1:%2:%3"_s.arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
            .arg(seconds % 60, 2, 10, QChar(u'0'));
    return u"%1:%2"_s.arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

// Four significant digits without trailing zeros: 44100 Hz gives 44.1 and 48000 Hz gives 48, with
// the locale's decimal mark.
QString sampleRate(int hertz)
{
    //: a sample rate
    return QCoreApplication::translate("CopyNotes", "%1 kHz").arg(QLocale().toString(hertz / 1000.0, 'g', 4));
}

} // namespace

QString audioSummary(const AudioProperties& properties)
{
    QStringList parts;
    if (!properties.format.isEmpty())
        parts.append(properties.format);
    if (properties.lossless && properties.bitDepth > 0)
        //: a bit depth
        parts.append(QCoreApplication::translate("CopyNotes", "%1-bit").arg(QLocale().toString(properties.bitDepth)));
    else if (!properties.lossless && properties.bitrate > 0)
        //: a bitrate
        parts.append(QCoreApplication::translate("CopyNotes", "%1 kbit/s").arg(QLocale().toString(properties.bitrate)));
    if (properties.sampleRate > 0)
        parts.append(sampleRate(properties.sampleRate));
    if (properties.durationMs > 0)
        parts.append(duration(properties.durationMs));
    return parts.join(u" · "_s);
}

QString difference(const DuplicateFinder::Group& group, qsizetype copy)
{
    if (group.match == DuplicateMatch::bytes)
        return QCoreApplication::translate("CopyNotes", "identical");
    const AudioProperties& kept = group.keeperProperties;
    // value() returns default properties when the list has no entry at this index, where at()
    // would assert.
    const AudioProperties other = group.duplicateProperties.value(copy);
    QStringList parts;
    // Only the first difference in coding is named: a copy in another format is not also reported
    // for its resolution or bitrate.
    if (other.format != kept.format)
        parts.append(QCoreApplication::translate("CopyNotes", "other format"));
    else if (other.bitDepth != kept.bitDepth || other.sampleRate != kept.sampleRate)
        parts.append(QCoreApplication::translate("CopyNotes", "other resolution"));
    else if (other.bitrate != kept.bitrate)
        parts.append(QCoreApplication::translate("CopyNotes", "other bitrate"));
    const qint64 size = group.duplicateIdentities.value(copy).size;
    // A different file size is enough for a note on tags, even with equal scores; "fewer tags"
    // needs a score below the kept copy's.
    if (other.tagScore != kept.tagScore || size != group.keeperIdentity.size)
        parts.append(other.tagScore < kept.tagScore ? QCoreApplication::translate("CopyNotes", "fewer tags")
                                                    : QCoreApplication::translate("CopyNotes", "other tags"));
    if (parts.isEmpty())
        return group.match == DuplicateMatch::recording ? QCoreApplication::translate("CopyNotes", "same recording")
                                                        : QCoreApplication::translate("CopyNotes", "same audio");
    return parts.join(u", "_s);
}

QString similarity(const DuplicateFinder::Group& group, qsizetype copy)
{
    if (group.match != DuplicateMatch::recording || copy < 0 || copy >= group.duplicateSimilarities.size())
        return {};
    // Rounded down, so 0.978 shows as 97.
    const int percent = int(std::floor(group.duplicateSimilarities.at(copy) * 100.0));
    //: %1 is a percentage
    return QCoreApplication::translate("CopyNotes", "%1 % similar").arg(QLocale().toString(percent));
}

QString copyDetail(const DuplicateFinder::Group& group, qsizetype copy)
{
    QStringList parts;
    if (const QString coding = audioSummary(group.duplicateProperties.value(copy)); !coding.isEmpty())
        parts.append(coding);
    if (const QString alike = similarity(group, copy); !alike.isEmpty())
        parts.append(alike);
    // Unlike the two parts above, this one is added without a check, as difference() has a phrase
    // even when nothing differs.
    parts.append(difference(group, copy));
    return parts.join(u" · "_s);
}

} // namespace CopyNotes

/*
 * Maps each tool to its texts and icon, and maps stored names back to tools. The English titles in
 * sourceTitle serve twice: as the key for the translation and, through rawValue, as the identity
 * used for lookup and hashing. Changing one therefore breaks both its translations and any stored
 * value that holds it.
 */
#include "ui/feature.h"

#include <QCoreApplication>
#include <QHashFunctions>

namespace {

// The English title, which the translated one is looked up by.
const char* sourceTitle(Feature feature)
{
    switch (feature) {
    case Feature::rename:
        // The macro marks the text for extraction and leaves it unchanged; its context must match
        // the one title() passes to translate().
        return QT_TRANSLATE_NOOP("Feature", "Change File Name");
    case Feature::duplicates:
        return QT_TRANSLATE_NOOP("Feature", "Remove Duplicates");
    case Feature::restructure:
        return QT_TRANSLATE_NOOP("Feature", "Restructure Folders");
    }
    return "";
}

} // namespace

QString title(Feature feature)
{
    return QCoreApplication::translate("Feature", sourceTitle(feature));
}

QString rawValue(Feature feature)
{
    return QString::fromLatin1(sourceTitle(feature));
}

QString iconName(Feature feature)
{
    switch (feature) {
    case Feature::rename:
        return QStringLiteral("character.cursor.ibeam");
    case Feature::duplicates:
        return QStringLiteral("doc.on.doc");
    case Feature::restructure:
        return QStringLiteral("folder.badge.gearshape");
    }
    return {};
}

QString subtitle(Feature feature)
{
    switch (feature) {
    case Feature::rename:
        return QCoreApplication::translate("Feature", "Rename tracks from metadata, CSV or file names");
    case Feature::duplicates:
        return QCoreApplication::translate("Feature", "Find and trash byte-identical copies");
    case Feature::restructure:
        return QCoreApplication::translate("Feature", "Organize files into folders by Artist, Album, BPM or Year");
    }
    return {};
}

QList<Feature> allFeatures()
{
    return { Feature::rename, Feature::duplicates, Feature::restructure };
}

std::optional<Feature> featureFromRawValue(const QString& rawValue)
{
    for (const Feature feature : allFeatures()) {
        // The parameter hides the function of the same name, hence the leading colons.
        if (::rawValue(feature) == rawValue)
            return feature;
    }
    return std::nullopt;
}

std::optional<Feature> featureFromJournalTool(const QString& tool)
{
    // Journal names are not raw values: "duplicates" is found here, while "Remove Duplicates" is
    // found by featureFromRawValue.
    if (tool == u"rename")
        return Feature::rename;
    if (tool == u"duplicates")
        return Feature::duplicates;
    if (tool == u"restructure")
        return Feature::restructure;
    return std::nullopt;
}

size_t qHash(Feature feature, size_t seed)
{
    return ::qHash(rawValue(feature), seed);
}

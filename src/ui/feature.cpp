#include "ui/feature.h"

#include <QHashFunctions>

QString title(Feature feature)
{
    switch (feature) {
    case Feature::rename:
        return QStringLiteral("Change File Name");
    case Feature::duplicates:
        return QStringLiteral("Remove Duplicates");
    case Feature::restructure:
        return QStringLiteral("Restructure Folders");
    }
    return {};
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
        return QStringLiteral("Rename tracks from metadata, CSV or file names");
    case Feature::duplicates:
        return QStringLiteral("Find and trash byte-identical copies");
    case Feature::restructure:
        return QStringLiteral("Organize files into folders by Artist, Album, BPM or Year");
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
        if (title(feature) == rawValue)
            return feature;
    }
    return std::nullopt;
}

std::optional<Feature> featureFromJournalTool(const QString& tool)
{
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
    return ::qHash(title(feature), seed);
}

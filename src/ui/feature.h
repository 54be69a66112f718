#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// The three tools, in sidebar order. A tool's English title is its raw value and its identity.
enum class Feature { rename, duplicates, restructure };

// The title in the user's language: "Change File Name", "Remove Duplicates", "Restructure Folders".
QString title(Feature feature);

// The English title, whatever the language shown: the tool's identity in stored data.
QString rawValue(Feature feature);

// The name of the tool's symbol image.
QString iconName(Feature feature);

// The line shown under the title at the top of the tool's page.
QString subtitle(Feature feature);

// Every tool, in sidebar order.
QList<Feature> allFeatures();

// The tool whose raw value is exactly the text, if any.
std::optional<Feature> featureFromRawValue(const QString& rawValue);

// The tool whose batches the journal records under this name ("rename", "duplicates",
// "restructure"), if any.
std::optional<Feature> featureFromJournalTool(const QString& tool);

// A hash that follows the raw value.
size_t qHash(Feature feature, size_t seed = 0);

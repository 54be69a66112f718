#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// What is known about one track. An absent field and an empty text are different states.
struct TrackInfo {
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> album;
    std::optional<QString> year;
    std::optional<qint64> bpm;

    friend bool operator==(const TrackInfo&, const TrackInfo&) = default;
};

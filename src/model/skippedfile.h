#pragma once

#include <QList>
#include <QString>

// A file that a scan looked at and proposed no change for, with the reason in a few words
// ("no artist in its tags", "already in place").
struct SkippedFile {
    QString path;
    QString reason;

    friend bool operator==(const SkippedFile&, const SkippedFile&) = default;
};

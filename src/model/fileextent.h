#pragma once

#include <QList>
#include <QtGlobal>

// A run of bytes in a file: where it starts and how many bytes it holds.
struct FileExtent {
    qint64 offset = 0;
    qint64 length = 0;

    friend bool operator==(const FileExtent&, const FileExtent&) = default;
};

// The runs of a file that make up one stream of content, in the order they are read.
using FileExtents = QList<FileExtent>;

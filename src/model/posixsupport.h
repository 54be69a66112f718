#pragma once

#include <QByteArray>
#include <QString>

// Small helpers for the file services' system calls.
namespace FileServices::Posix {

// The system's human-readable text for an errno value ("No such file or directory").
QString errorText(int error);

// The path in the file system's byte encoding.
QByteArray encoded(const QString& path);

} // namespace FileServices::Posix

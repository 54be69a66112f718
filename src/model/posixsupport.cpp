#include "model/posixsupport.h"

#include <QFile>
#include <cstring>

namespace FileServices::Posix {

QString errorText(int error)
{
    char buffer[256];
    // GNU strerror_r: the returned pointer may or may not be the buffer.
    return QString::fromLocal8Bit(strerror_r(error, buffer, sizeof buffer));
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

} // namespace FileServices::Posix

#include "cli/cachecommand.h"

#include "cli/cliarguments.h"
#include "cli/clireport.h"
#include "cli/clisession.h"
#include "cli/terminaltext.h"
#include "model/bytecount.h"
#include "model/paths.h"
#include "model/scancache.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The count that chooses a plural form for a number that may not fit an int: beyond, one with the
// same last six digits, which is all the plural rules of the shipped languages look at.
int pluralCount(qint64 count)
{
    return count <= std::numeric_limits<int>::max() ? int(count) : int(count % 1000000) + 1000000;
}

int runInfo(CliSession& session)
{
    const ScanCache::Info info = ScanCache::info();
    if (session.json) {
        session.out << QString::fromUtf8(documentText({ { u"command"_s, u"cache"_s }, { u"action"_s, u"info"_s },
            { u"path"_s, info.path }, { u"bytes"_s, info.bytes }, { u"entries"_s, info.entries } }));
        return ExitStatus::done;
    }
    //: Label of the line of cache info that gives the cache's path
    const QString pathLabel = QCoreApplication::translate("CommandLineCache", "path");
    //: Label of the line of cache info that gives the cache's size
    const QString sizeLabel = QCoreApplication::translate("CommandLineCache", "size");
    //: Label of the line of cache info that gives how many files the cache holds
    const QString entriesLabel = QCoreApplication::translate("CommandLineCache", "entries");
    const qsizetype width
        = std::max({ terminalCells(pathLabel), terminalCells(sizeLabel), terminalCells(entriesLabel) }) + 2;
    session.out << padToCells(pathLabel, width) << Paths::displayText(info.path) << u"\n"_s;
    //: %1 is a size such as "4.2 MB", %2 the same in bytes
    session.out << padToCells(sizeLabel, width)
                << QCoreApplication::translate("CommandLineCache", "%1 (%2 bytes)", nullptr, pluralCount(info.bytes))
                       .arg(formattedByteCount(info.bytes), QLocale().toString(info.bytes))
                << u"\n"_s;
    session.out << padToCells(entriesLabel, width) << QLocale().toString(info.entries) << u"\n"_s;
    return ExitStatus::done;
}

int runClear(CliSession& session)
{
    const QString path = ScanCache::defaultPath();
    const QString error = ScanCache::clear(path);
    if (session.json) {
        QJsonObject document { { u"command"_s, u"cache"_s }, { u"action"_s, u"clear"_s }, { u"path"_s, path },
            { u"cleared"_s, error.isEmpty() } };
        if (!error.isEmpty())
            document.insert(u"reason"_s, error);
        session.out << QString::fromUtf8(documentText(document));
    } else if (error.isEmpty()) {
        //: %1 is the cache's path
        session.out << QCoreApplication::translate("CommandLineCache", "Emptied the scan cache %1")
                           .arg(Paths::displayText(path))
                    << u"\n"_s;
    }
    if (error.isEmpty())
        return ExitStatus::done;
    session.out.flush();
    //: %1 is the cache's path, %2 the reason
    session.err << u"tessarin-cli: "_s
                << QCoreApplication::translate("CommandLineCache", "cannot empty the scan cache %1: %2")
                       .arg(Paths::displayText(path), error)
                << Qt::endl;
    return ExitStatus::someFailed;
}

} // namespace

int runCacheCommand(const CliCommand& command, CliSession& session)
{
    return command.cacheAction == CliCommand::CacheAction::clear ? runClear(session) : runInfo(session);
}

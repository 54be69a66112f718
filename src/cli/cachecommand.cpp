#include "cli/cachecommand.h"

#include "cli/cliarguments.h"
#include "cli/clireport.h"
#include "cli/clisession.h"
#include "model/bytecount.h"
#include "model/paths.h"
#include "model/scancache.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

int runInfo(CliSession& session)
{
    const ScanCache::Info info = ScanCache::info();
    if (session.json) {
        session.out << QString::fromUtf8(documentText({ { u"command"_s, u"cache"_s }, { u"action"_s, u"info"_s },
            { u"path"_s, info.path }, { u"bytes"_s, info.bytes }, { u"entries"_s, info.entries } }));
        return ExitStatus::done;
    }
    session.out << u"path     "_s << Paths::displayText(info.path) << u"\n"_s;
    session.out << u"size     "_s << formattedByteCount(info.bytes) << u" ("_s << info.bytes << u" bytes)\n"_s;
    session.out << u"entries  "_s << info.entries << u"\n"_s;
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
        session.out << u"Emptied the scan cache "_s << Paths::displayText(path) << u"\n"_s;
    }
    if (error.isEmpty())
        return ExitStatus::done;
    session.out.flush();
    session.err << u"tessarin-cli: cannot empty the scan cache "_s << Paths::displayText(path) << u": "_s << error
                << Qt::endl;
    return ExitStatus::someFailed;
}

} // namespace

int runCacheCommand(const CliCommand& command, CliSession& session)
{
    return command.cacheAction == CliCommand::CacheAction::clear ? runClear(session) : runInfo(session);
}

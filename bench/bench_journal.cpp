// The cost of the write-ahead journal: 10,000 renames carried out by the rename engine with the
// journal (plan written and flushed to disk first, one outcome record per rename) against the same
// renames without it. The files are renamed back between rounds, untimed.
//
// Usage: bench_journal [files]   (default 10000)

#include "engines/renameengine.h"
#include "model/batchjournal.h"
#include "model/fileservices.h"
#include "support/testtree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int filesPerFolder = 100;
constexpr int rounds = 7;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Plans that take each file to the other name, and plans that take it back.
struct PlanPair {
    QList<RenameEngine::Plan> forth;
    QList<RenameEngine::Plan> back;
};

PlanPair makeFiles(const QString& root, int count)
{
    PlanPair plans;
    for (int i = 0; i < count; ++i) {
        const QString folder = u"Folder %1"_s.arg(i / filesPerFolder, 3, 10, QChar(u'0'));
        const QString oldName = u"%1. Artist %2 - Title %3.mp3"_s.arg(i % 100).arg(i % 700).arg(i);
        const QString newName = u"Title %1 - Artist %2.mp3"_s.arg(i).arg(i % 700);
        const QString path = TestTree::write(root, folder + u'/' + oldName, QByteArray(512, 'x'));
        const QString renamed = root + u'/' + folder + u'/' + newName;
        // The identity the scan would give; a rename keeps it.
        const FileIdentity identity = FileServices::identityOf(path).value_or(FileIdentity {});
        plans.forth.append({ QUuid::createUuid(), path, newName, {}, identity });
        plans.back.append({ QUuid::createUuid(), renamed, oldName, {}, identity });
    }
    return plans;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir dir;
    QTemporaryDir journals;
    if (!dir.isValid() || !journals.isValid())
        return 1;
    const PlanPair plans = makeFiles(dir.path(), count);

    QList<double> plain;
    QList<double> journaled;
    for (int round = 0; round < rounds; ++round) {
        // Alternate which comes first, so that neither always meets a warmer cache.
        for (int turn = 0; turn < 2; ++turn) {
            const bool withJournal = (round + turn) % 2 == 1;
            QList<RenameEngine::Plan> forth = plans.forth;
            QElapsedTimer timer;
            timer.start();
            RenameEngine::ApplyResult result;
            if (withJournal) {
                BatchJournal::Writer journal = BatchJournal::Writer::beginIn(
                    journals.path(), u"rename"_s, dir.path(), RenameEngine::journalChanges(forth));
                result = RenameEngine::apply(forth, &journal);
                journal.finish();
            } else {
                result = RenameEngine::apply(forth);
            }
            const double elapsed = double(timer.nsecsElapsed()) / 1e9;
            if (result.renamed != count) {
                std::fprintf(stderr, "only %d of %d renamed\n", result.renamed, count);
                return 1;
            }
            (withJournal ? journaled : plain).append(elapsed);
            QList<RenameEngine::Plan> back = plans.back;
            RenameEngine::apply(back);
        }
    }

    const double without = median(plain);
    const double with = median(journaled);
    std::printf("%d renames, median of %d rounds\n", count, rounds);
    std::printf("  without journal: %8.1f ms\n", without * 1000);
    std::printf("  with journal:    %8.1f ms\n", with * 1000);
    std::printf("  ratio with/without: %.3f (%+.1f %%)\n", with / without, (with / without - 1) * 100);
    return 0;
}

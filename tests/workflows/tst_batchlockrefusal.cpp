/*
 * Runs one refuse-and-retry scenario against three view models, one data row for each. makeTool
 * hides their differing calls behind two callbacks, so the test body stays the same for all. The
 * body writes a small music tree, takes a snapshot, scans, and confirms once while a LockHolder
 * exists and once after it is gone. The order matters: the second confirmation uses the preview of
 * the single scan, and both outcomes are judged against the snapshot taken before it.
 */
#include "model/batchlock.h"
#include "support/lockholder.h"
#include "support/testtree.h"
#include "workflows/duplicatesviewmodel.h"
#include "workflows/renameviewmodel.h"
#include "workflows/restructureviewmodel.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

// A confirmation in the window while another program holds the batch lock of its folder: the
// tool shows a warning banner, changes nothing, records no batch and keeps its preview, so that
// the same confirmation works once the other batch has ended.
class TestBatchLockRefusal : public QObject {
    Q_OBJECT

private slots:
    void refusedThenRetried_data();
    void refusedThenRetried();
};

namespace {

enum class Tool { rename, restructure, duplicates };

// One tool's model behind the few calls the test makes.
struct ToolUnderTest {
    std::unique_ptr<ToolModel> model;
    std::function<void()> scan;
    std::function<void()> confirm;
};

// Returns a model with its source and folder set but not yet scanned. Scanning and confirming go
// through callbacks because they are called on the concrete types, while the shared state is read
// through ToolModel.
ToolUnderTest makeTool(Tool tool, const QString& folder)
{
    ToolUnderTest made;
    switch (tool) {
    case Tool::rename: {
        auto model = std::make_unique<RenameViewModel>();
        model->setSource(MetadataSource::filenameArtistSong);
        // The raw pointer stays valid after the move below, since moving a unique_ptr hands over
        // ownership and leaves the object at its address. The callbacks must not outlive
        // made.model.
        made.scan = [raw = model.get()] { raw->scan(); };
        made.confirm = [raw = model.get()] { raw->applySelected(); };
        made.model = std::move(model);
        break;
    }
    case Tool::restructure: {
        auto model = std::make_unique<RestructureViewModel>();
        model->setSource(MetadataSource::filenameArtistSong);
        made.scan = [raw = model.get()] { raw->scan(); };
        made.confirm = [raw = model.get()] { raw->applySelected(); };
        made.model = std::move(model);
        break;
    }
    case Tool::duplicates: {
        auto model = std::make_unique<DuplicatesViewModel>();
        made.scan = [raw = model.get()] { raw->scan(); };
        made.confirm = [raw = model.get()] { raw->trashSelected(); };
        made.model = std::move(model);
        break;
    }
    }
    made.model->setFolder(folder);
    return made;
}

} // namespace

Q_DECLARE_METATYPE(Tool)

void TestBatchLockRefusal::refusedThenRetried_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::newRow("rename") << Tool::rename;
    QTest::newRow("restructure") << Tool::restructure;
    QTest::newRow("duplicates") << Tool::duplicates;
}

void TestBatchLockRefusal::refusedThenRetried()
{
    QFETCH(Tool, tool);

    QTemporaryDir dir(QDir::home().filePath(u"tree-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QString root = dir.filePath(u"Music"_s);
    QFile fixture(TestTree::fixturePath(u"untagged.mp3"_s));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    TestTree::write(root, u"Artist - Song.mp3"_s, bytes);
    // The same bytes under a second path give the duplicates row a pair to find; without it that
    // tool would have nothing to trash.
    TestTree::write(root, u"Copies/Artist - Song.mp3"_s, bytes);
    const auto before = TestTree::snapshot(root);

    ToolUnderTest under = makeTool(tool, root);
    under.scan();
    QVERIFY(QTest::qWaitFor([&] { return under.model->scanned(); }, 10000));

    {
        // The block bounds the holder's lifetime: it is destroyed at the closing brace, before the
        // second confirmation.
        const LockHolder holder(root);
        // Without a held lock the first confirmation would test nothing, so a failed setup ends
        // the row here with its reason.
        QVERIFY2(holder.isHolding(), qPrintable(holder.whyNot()));
        under.confirm();
    }

    // Read with no wait in between, so the refusal has to be in place when confirm returns.
    QCOMPARE(under.model->batchRefusal(), FileServices::batchRunningText());
    QCOMPARE(under.model->resultStyle(), ResultStyle::warning);
    QCOMPARE(under.model->resultMessage(),
        u"The batch was not started, as the folder “Music” cannot be used: another batch is changing it, a folder "
        u"inside it or a folder that holds it. Nothing was changed."_s);
    QVERIFY(under.model->failures().isEmpty());
    QVERIFY(!under.model->canUndo());
    QVERIFY(under.model->scanned());
    QCOMPARE(TestTree::snapshot(root), before);

    // The other batch has ended: the same preview is confirmed.
    under.confirm();
    QVERIFY(under.model->batchRefusal().isEmpty());
    QCOMPARE(under.model->resultStyle(), ResultStyle::success);
    QVERIFY(under.model->canUndo());
    // Any difference from the first snapshot will do, as each tool changes the tree in its own
    // way.
    QVERIFY(TestTree::snapshot(root) != before);
}

QTEST_GUILESS_MAIN(TestBatchLockRefusal)
#include "tst_batchlockrefusal.moc"

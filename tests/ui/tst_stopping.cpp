#include "helpers/pagetesting.h"
#include "helpers/toolpages.h"
#include "support/testtree.h"
#include "ui/components/scanprogressview.h"
#include "ui/tessarinapp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QtTest>
#include <functional>
#include <memory>

using namespace PageTesting;

namespace {

// The progress view of the tool's page.
ScanProgressView* progressView(const ToolPages::Controls& tool)
{
    if (auto* page = qobject_cast<RenameView*>(tool.page))
        return page->review()->progressView();
    if (auto* page = qobject_cast<RestructureView*>(tool.page))
        return page->review()->progressView();
    if (auto* page = qobject_cast<DuplicatesView*>(tool.page))
        return page->progressView();
    return nullptr;
}

// Calls check at every progress text of the tool's model; the connection ends with context.
void onProgressText(QObject* model, QObject* context, const std::function<void()>& check)
{
    if (auto* duplicates = qobject_cast<DuplicatesViewModel*>(model))
        QObject::connect(duplicates, &DuplicatesViewModel::progressTextChanged, context, check);
    else if (auto* plans = qobject_cast<PlanToolModel*>(model))
        QObject::connect(plans, &PlanToolModel::progressTextChanged, context, check);
}

int progressValue(const ToolPages::Controls& tool)
{
    return tool.model->property("progressValue").toInt();
}

// Starts the scan with the scan button and calls action once, at the first progress text that
// carries a running number while the scan runs, from inside the model's notification as a redraw
// would run; true when that moment came.
bool scanAndActAtFirstNumber(const ToolPages::Controls& tool, const std::function<void()>& action)
{
    bool acted = false;
    QObject context;
    onProgressText(tool.model, &context, [&] {
        if (acted || !tool.isScanning() || progressValue(tool) < 1)
            return;
        acted = true;
        action();
    });
    click(tool.scan);
    return QTest::qWaitFor([&] { return acted || !tool.isScanning(); }, 20000) && acted;
}

// Two sparse 10 GB files of one size, so that a duplicates scan hashes for many seconds.
bool writeLargePair(const QString& root)
{
    return TestTree::writeSparse(root + QStringLiteral("/Big/a.mp3"), qint64(10) << 30)
        && TestTree::writeSparse(root + QStringLiteral("/Big/b.mp3"), qint64(10) << 30);
}

} // namespace

// Stopping a scan from the page: the Stop button and Esc, the progress line, and the choices and
// the window closing that end a running scan.
class TestStopping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void stopReturnsThePageToItsStateBeforeTheScan_data();
    void stopReturnsThePageToItsStateBeforeTheScan();
    void progressLineFollowsTheNumbers_data();
    void progressLineFollowsTheNumbers();
    void newChoiceStopsTheScan_data();
    void newChoiceStopsTheScan();
    void closingTheWindowEndsTheWorkAtOnce();
};

void TestStopping::initTestCase()
{
    TessarinApp::applyAppearance(*qApp);
}

void TestStopping::stopReturnsThePageToItsStateBeforeTheScan_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<bool>("byKey");
    for (const auto& [name, feature] : ToolPages::tools()) {
        QTest::addRow("%s, Stop button", name) << feature << false;
        QTest::addRow("%s, Esc", name) << feature << true;
    }
}

void TestStopping::stopReturnsThePageToItsStateBeforeTheScan()
{
    QFETCH(Feature, feature);
    QFETCH(bool, byKey);
    const auto dir = homeTree();
    ToolPages::fillTree(dir->path());
    TestTree::copyFixture(QStringLiteral("tagged.flac"), dir->path(), QStringLiteral("in/three.flac"));
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    ToolPages::Controls tool = ToolPages::open(window.get(), feature);
    tool.setFolderChooser(ToolPages::answering(dir->path()));
    click(tool.folderRow->button());
    ScanProgressView* progress = progressView(tool);
    QVERIFY(progress);
    QCOMPARE(progress->stopButton()->toolTip(), QStringLiteral("Stop the scan (Esc)"));

    // Stopped again and again, at the first running number, with the focus on Stop.
    for (int round = 0; round < 3; ++round) {
        bool stopShown = false;
        QVERIFY(scanAndActAtFirstNumber(tool, [&] {
            stopShown = progress->stopButton()->isVisible();
            progress->stopButton()->setFocus();
            if (byKey)
                QTest::keyClick(window.get(), Qt::Key_Escape);
            else
                click(progress->stopButton());
        }));
        QVERIFY(stopShown);
        QVERIFY(!tool.isScanning());
        QVERIFY(!tool.scanned());
        QVERIFY(!progress->isVisible());
        QVERIFY(tool.scan->isVisible());
        // The hidden Stop hands the focus on within its step, never to the sidebar.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tool.scan));
        QCOMPARE(window->selectedFeature(), feature);
    }

    // The work of the stopped scans delivers nothing, and a new scan runs to its end at once.
    QTest::qWait(100);
    QVERIFY(!tool.scanned());
    click(tool.scan);
    QTRY_VERIFY_WITH_TIMEOUT(tool.scanned(), 5000);
    QVERIFY(tool.list->model()->rowCount() > 0);
}

void TestStopping::progressLineFollowsTheNumbers_data()
{
    ToolPages::addToolRows();
}

void TestStopping::progressLineFollowsTheNumbers()
{
    QFETCH(Feature, feature);
    const auto dir = homeTree();
    ToolPages::fillTree(dir->path());
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    ToolPages::Controls tool = ToolPages::open(window.get(), feature);
    tool.setFolderChooser(ToolPages::answering(dir->path()));
    click(tool.folderRow->button());
    ScanProgressView* progress = progressView(tool);
    QVERIFY(progress);

    // At every text, the line shows what the model holds: no amount before the total is known,
    // then the running number out of the total.
    int sweeping = 0;
    int filled = 0;
    QStringList mismatches;
    QObject context;
    onProgressText(tool.model, &context, [&] {
        if (!tool.isScanning())
            return;
        const int total = tool.model->property("progressTotal").toInt();
        const ProgressLine* line = progress->line();
        if (total <= 0) {
            ++sweeping;
            if (!line->isIndeterminate())
                mismatches << QStringLiteral("amount shown before the total is known");
        } else {
            ++filled;
            if (line->isIndeterminate() || line->maximum() != total || line->value() != progressValue(tool))
                mismatches << QStringLiteral("%1 of %2 shown as %3 of %4")
                                  .arg(progressValue(tool))
                                  .arg(total)
                                  .arg(line->value())
                                  .arg(line->maximum());
        }
    });
    click(tool.scan);
    QTRY_VERIFY_WITH_TIMEOUT(tool.scanned(), 20000);
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(u'\n')));
    QVERIFY(sweeping >= 1);
    QVERIFY(filled >= 1);
}

void TestStopping::newChoiceStopsTheScan_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<QString>("choice");
    QTest::newRow("duplicates, another folder") << Feature::duplicates << QStringLiteral("folder");
    QTest::newRow("rename, another folder") << Feature::rename << QStringLiteral("folder");
    QTest::newRow("rename, another source") << Feature::rename << QStringLiteral("source");
    QTest::newRow("rename, another name format") << Feature::rename << QStringLiteral("format");
    QTest::newRow("restructure, another folder") << Feature::restructure << QStringLiteral("folder");
    QTest::newRow("restructure, another structure") << Feature::restructure << QStringLiteral("structure");
}

void TestStopping::newChoiceStopsTheScan()
{
    QFETCH(Feature, feature);
    QFETCH(QString, choice);
    const auto dir = homeTree();
    const auto other = homeTree();
    ToolPages::fillTree(dir->path());
    // The duplicates scan is caught hashing a pair of 10 GB files.
    if (feature == Feature::duplicates)
        QVERIFY(writeLargePair(dir->path()));
    const auto window = ToolPages::activeWindow();
    QVERIFY(window);
    ToolPages::Controls tool = ToolPages::open(window.get(), feature);
    tool.setFolderChooser(ToolPages::answering(dir->path()));
    click(tool.folderRow->button());

    QVERIFY(scanAndActAtFirstNumber(tool, [&] {
        if (choice == QStringLiteral("folder")) {
            tool.setFolderChooser(ToolPages::answering(other->path()));
            click(tool.folderRow->button());
        } else if (choice == QStringLiteral("source")) {
            qobject_cast<RenameViewModel*>(tool.model)->setSource(MetadataSource::filenameSongArtist);
        } else if (choice == QStringLiteral("format")) {
            qobject_cast<RenameViewModel*>(tool.model)->setFormat(NameFormat::artistSong);
        } else if (choice == QStringLiteral("structure")) {
            qobject_cast<RestructureViewModel*>(tool.model)->setStructure(FolderStructure::year);
        }
    }));
    QVERIFY(!tool.isScanning());
    QVERIFY(!progressView(tool)->isVisible());
    // The stopped work ends too: hashing the pair to its end would take many seconds.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
    QTest::qWait(50);
    QVERIFY(!tool.scanned());
}

void TestStopping::closingTheWindowEndsTheWorkAtOnce()
{
    const auto dir = homeTree();
    QVERIFY(writeLargePair(dir->path()));
    auto window = ToolPages::activeWindow();
    QVERIFY(window);
    const ToolPages::Controls tool = ToolPages::open(window.get(), Feature::duplicates);
    tool.setFolderChooser(ToolPages::answering(dir->path()));
    click(tool.folderRow->button());
    click(tool.scan);
    QTRY_VERIFY_WITH_TIMEOUT(progressValue(tool) >= 1, 10000);
    QVERIFY(tool.isScanning());

    // What the application does when its window closes: the window goes, and the process exits
    // once the background work is done.
    QElapsedTimer clock;
    clock.start();
    window->close();
    window.reset();
    QThreadPool::globalInstance()->waitForDone();
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed < 500, qPrintable(QStringLiteral("the work ended %1 ms after the window closed").arg(elapsed)));
}

QTEST_MAIN(TestStopping)
#include "tst_stopping.moc"

// Renders the window with its sidebar expanded and collapsed, and the History window over a few
// batches made for it, into PNG files in the folder given as the only argument. Runs on any Qt
// platform, the offscreen one included; the batches go to the journal and Trash of the home folder
// it is given, which is meant to be a temporary one.
#include "support/testtree.h"
#include "ui/collapsebutton.h"
#include "ui/contentview.h"
#include "ui/historywindow.h"
#include "ui/sidebarview.h"
#include "ui/tessarinapp.h"
#include "workflows/duplicatesviewmodel.h"
#include "workflows/historymodel.h"
#include "workflows/renameviewmodel.h"
#include "workflows/restructureviewmodel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

namespace {

bool save(QWidget* window, const QString& path)
{
    QApplication::processEvents();
    if (!window->grab().save(path)) {
        QTextStream(stderr) << "Could not write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

// Waits for the model's scan to end; false when it did not within a minute.
template <typename Model> bool scanned(Model& model)
{
    model.scan();
    QElapsedTimer waited;
    waited.start();
    while (!model.scanned() && waited.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return model.scanned();
}

// Three batches in three folders of ~/Music: a restructure undone, a rename partly undone (a file
// took one old name back meanwhile), and duplicates moved to the Trash. The history that shows
// them, with the outcome of the partial undo; none when a batch could not be made.
std::unique_ptr<HistoryModel> recordBatches()
{
    const QString music = QDir::home().filePath(QStringLiteral("Music"));
    const QString library = music + QStringLiteral("/Library");
    TestTree::copyFixture(QStringLiteral("tagged.mp3"), library, QStringLiteral("track one.mp3"));
    TestTree::copyFixture(QStringLiteral("tagged.flac"), library, QStringLiteral("track two.flac"));
    TestTree::copyFixture(QStringLiteral("tagged.ogg"), library, QStringLiteral("track three.ogg"));
    const QString incoming = music + QStringLiteral("/Incoming");
    TestTree::copyFixture(QStringLiteral("tagged.mp3"), incoming, QStringLiteral("01.mp3"));
    TestTree::copyFixture(QStringLiteral("tagged.flac"), incoming, QStringLiteral("02.flac"));
    TestTree::copyFixture(QStringLiteral("tagged.ogg"), incoming, QStringLiteral("03.ogg"));
    const QString downloads = music + QStringLiteral("/Downloads");
    for (const QString& name : { QStringLiteral("song.mp3"), QStringLiteral("song (1).mp3"),
             QStringLiteral("song (2).mp3"), QStringLiteral("Album/song.mp3") })
        TestTree::copyFixture(QStringLiteral("tagged.mp3"), downloads, name);

    auto history = std::make_unique<HistoryModel>();
    {
        RestructureViewModel restructure;
        restructure.setFolder(library);
        restructure.setSource(MetadataSource::fileMetadata);
        if (!scanned(restructure))
            return nullptr;
        restructure.applySelected();
        restructure.undoLast();
    }
    {
        RenameViewModel rename;
        rename.setFolder(incoming);
        rename.setSource(MetadataSource::fileMetadata);
        if (!scanned(rename))
            return nullptr;
        rename.applySelected();
    }
    const QString blocker = TestTree::write(incoming, QStringLiteral("01.mp3"), "a new file");
    history->reload();
    if (const std::optional<HistoryModel::Batch> newest = history->newestToUndo())
        history->undo(newest->id);
    QFile::remove(blocker);
    {
        DuplicatesViewModel duplicates;
        duplicates.setFolder(downloads);
        if (!scanned(duplicates))
            return nullptr;
        duplicates.trashSelected();
    }
    history->reload();
    return history;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TessarinApp::applyAppearance(application);
    if (argc != 2) {
        QTextStream(stderr) << "usage: tessarin_screenshots <output folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "Could not create " << folder.path() << '\n';
        return 1;
    }

    const auto window = TessarinApp::createWindow();
    window->resize(1100, 740);
    window->show();
    if (!save(window.get(), folder.filePath(QStringLiteral("window-expanded.png"))))
        return 1;

    window->sidebar()->collapseButton()->click();
    QElapsedTimer waited;
    waited.start();
    while (window->sidebar()->isAnimating() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!save(window.get(), folder.filePath(QStringLiteral("window-collapsed.png"))))
        return 1;

    const std::unique_ptr<HistoryModel> history = recordBatches();
    if (!history) {
        QTextStream(stderr) << "Could not record the batches for the History window\n";
        return 1;
    }
    HistoryWindow historyWindow(history.get());
    historyWindow.resize(760, 600);
    historyWindow.show();
    if (!save(&historyWindow, folder.filePath(QStringLiteral("history.png"))))
        return 1;
    return 0;
}

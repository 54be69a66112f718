/*
 * Sends hand-made drag events to a tool page's viewport and checks what the page's model takes
 * from them. The data rows pair each listed tool with four kinds of dropped path over the folder
 * row, and add the rename and restructure tools with a CSV file over their source picker. Each row
 * builds its own files and window, replays enter, move and drop in that order, then reads the
 * chosen folder and CSV path back from the model. The events are delivered synchronously, so both
 * can be read at once; only the parsed CSV content is waited for.
 */
#include "helpers/pagetesting.h"
#include "helpers/toolpages.h"
#include "ui/components/metadatasourcepicker.h"
#include "ui/tessarinapp.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

using namespace PageTesting;

// Files dragged from the file manager onto a page.
class TestDragDrop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drop_data();
    void drop();
};

// The thing dragged, the place it is let go and the expected effect: with a feature, these make up
// one data row.
enum class Dropped { folder, audioFile, csvFile, textFile };
enum class Where { folderRow, sourcePicker };
enum class Outcome { choosesFolder, choosesParent, loadsCsv, nothing };

void TestDragDrop::initTestCase()
{
    TessarinApp::applyAppearance(*qApp);
}

void TestDragDrop::drop_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<Dropped>("dropped");
    QTest::addColumn<Where>("where");
    QTest::addColumn<Outcome>("outcome");
    for (const auto& [name, feature] : ToolPages::tools()) {
        QTest::addRow("%s: folder", name) << feature << Dropped::folder << Where::folderRow << Outcome::choosesFolder;
        // An audio file stands for the folder that holds it: in/one.mp3 chooses the folder in, not
        // the root.
        QTest::addRow("%s: audio file", name)
            << feature << Dropped::audioFile << Where::folderRow << Outcome::choosesParent;
        QTest::addRow("%s: text file", name) << feature << Dropped::textFile << Where::folderRow << Outcome::nothing;
        // The place matters for a CSV file: over the folder row it is refused, even by the tools
        // that have a source picker.
        QTest::addRow("%s: CSV file away from the source picker", name)
            << feature << Dropped::csvFile << Where::folderRow << Outcome::nothing;
    }
    QTest::newRow("rename: CSV file on the source picker")
        << Feature::rename << Dropped::csvFile << Where::sourcePicker << Outcome::loadsCsv;
    QTest::newRow("restructure: CSV file on the source picker")
        << Feature::restructure << Dropped::csvFile << Where::sourcePicker << Outcome::loadsCsv;
}

void TestDragDrop::drop()
{
    QFETCH(Feature, feature);
    QFETCH(Dropped, dropped);
    QFETCH(Where, where);
    QFETCH(Outcome, outcome);

    const auto dir = homeTree();
    const QString root = dir->path();
    const QString audio = TestTree::copyFixture(QStringLiteral("tagged.mp3"), root, QStringLiteral("in/one.mp3"));
    const QString csv
        = TestTree::copyFixture(QStringLiteral("exportify_tr.csv"), root, QStringLiteral("lists/playlist.csv"));
    const QString text = TestTree::write(root, QStringLiteral("notes.txt"), "not music");
    const auto window = TessarinApp::createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const ToolPages::Controls tool = ToolPages::open(window.get(), feature);

    const QString path = dropped == Dropped::folder ? root
        : dropped == Dropped::audioFile             ? audio
        : dropped == Dropped::csvFile               ? csv
                                                    : text;
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(path) });
    // Both branches need one common type, hence the cast. A page without a picker gives null here,
    // which the check below catches.
    QWidget* target = where == Where::folderRow ? static_cast<QWidget*>(tool.folderRow)
                                                : tool.page->findChild<MetadataSourcePicker*>();
    QVERIFY(target);
    QWidget* viewport = tool.page->viewport();
    // The events go to the viewport, so the target's centre has to be in the viewport's
    // coordinates.
    const QPoint point = target->mapTo(viewport, target->rect().center());
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QCOMPARE(move.isAccepted(), outcome != Outcome::nothing);
    // Sent even where the move was refused, so the page must also ignore an unsuitable drop by
    // itself.
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);

    // Read by property name, so the same lines serve the model of whichever tool is open.
    const QString folder = tool.model->property("folder").toString();
    const QString csvURL = tool.model->property("csvURL").toString();
    switch (outcome) {
    case Outcome::choosesFolder:
        QCOMPARE(folder, root);
        break;
    case Outcome::choosesParent:
        QCOMPARE(folder, root + QStringLiteral("/in"));
        break;
    case Outcome::loadsCsv: {
        QCOMPARE(csvURL, csv);
        auto* model = qobject_cast<PlanToolModel*>(tool.model);
        QVERIFY(model);
        QCOMPARE(model->source(), MetadataSource::exportifyCSV);
        // The path is set at once, but the parsed content arrives later, hence the wait.
        QTRY_VERIFY(model->csv().has_value());
        // The folder that holds the CSV file, lists, must not be taken as the folder to work on.
        QVERIFY(folder.isEmpty());
        break;
    }
    case Outcome::nothing:
        QVERIFY(folder.isEmpty());
        QVERIFY(csvURL.isEmpty());
        break;
    }
}

QTEST_MAIN(TestDragDrop)
#include "tst_dragdrop.moc"

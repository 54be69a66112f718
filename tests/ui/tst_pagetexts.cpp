/*
 * Checks that the texts on the review panels, step cards and skipped files dialog each come from
 * one translated message, with numbers in the locale's format. A translator that puts marks around
 * every message is installed for the whole run, together with a German default locale. Pages and
 * dialogs are built after that, so their texts carry the marks, and whole() tells a single message
 * from one put together out of parts. Both settings are global to the process and are undone in
 * cleanupTestCase().
 */
#include "helpers/pagetesting.h"
#include "model/skippedfile.h"
#include "ui/components/countpill.h"
#include "ui/components/plainbutton.h"
#include "ui/components/stepcard.h"
#include "ui/pages/planreviewpanel.h"
#include "ui/pages/renameview.h"
#include "ui/pages/restructureview.h"
#include "ui/pages/skippedfilesdialog.h"
#include "ui/styledbutton.h"

#include <QLabel>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

using namespace PageTesting;
using namespace Qt::StringLiterals;

namespace {

// A catalogue that puts every text it is asked for between marks, as a whole: a text built from
// pieces shows marks inside it or words outside them.
class MarkingTranslator : public QTranslator {
public:
    // A QTranslator without a loaded file counts as empty, and installTranslator() returns false
    // for an empty one, which would fail initTestCase().
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural number are ignored. Numbers are filled into the message
    // after the lookup, so they end up between the marks.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return u"⟪"_s + QString::fromUtf8(source) + u"⟫"_s;
    }
};

// The text came from the catalogue in one piece.
bool whole(const QString& text)
{
    // The count catches joined messages: "⟪Move ⟫3⟪ files⟫" starts and ends with the right marks
    // but opens twice. "⟪3⟫ files" already fails at its end.
    return text.startsWith(u"⟪"_s) && text.endsWith(u"⟫"_s) && text.count(u"⟪"_s) == 1;
}

} // namespace

// The texts of the pages are whole messages of the catalogue, with their numbers written the
// locale's way.
class TestPageTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void reviewCountsAreWholeMessages_data();
    void reviewCountsAreWholeMessages();
    void stepTitlesAreWholeMessages();
    void skippedFilesHeadingIsAWholeMessage_data();
    void skippedFilesHeadingIsAWholeMessage();

private:
    // The application does not take ownership of an installed translator, so it has to live as
    // long as the test object.
    MarkingTranslator m_translator;
};

void TestPageTexts::initTestCase()
{
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    // A locale that groups digits with a dot.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestPageTexts::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
    QLocale::setDefault(QLocale::c());
}

void TestPageTexts::reviewCountsAreWholeMessages_data()
{
    QTest::addColumn<bool>("rename");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("reason");
    // Two tools, three counts and two reasons make 12 rows. 1 and 2 cover singular and plural, and
    // 12345 is the count long enough to need a group separator.
    for (const bool rename : { true, false }) {
        const char* tool = rename ? "rename" : "restructure";
        for (const int count : { 1, 2, 12345 }) {
            QTest::addRow("%s, %d, the tool's reason", tool, count) << rename << count << QString();
            QTest::addRow("%s, %d, the model's reason", tool, count) << rename << count << u"no row matched"_s;
        }
    }
}

void TestPageTexts::reviewCountsAreWholeMessages()
{
    QFETCH(bool, rename);
    QFETCH(int, count);
    QFETCH(QString, reason);
    // Owns whichever page the row asks for. The review pointer belongs to that page and must not
    // be used after it is gone.
    std::unique_ptr<FeaturePage> page;
    PlanReviewPanel* review = nullptr;
    if (rename) {
        auto* view = new RenameView;
        review = view->review();
        page.reset(view);
    } else {
        auto* view = new RestructureView;
        review = view->review();
        page.reset(view);
    }
    // The state is given to the panel directly, without a scan. All counts are the same, so one
    // formatted number can be looked for in every text.
    PlanReviewPanel::State state;
    state.scanned = true;
    state.planCount = count;
    state.selectedCount = count;
    state.skipped = count;
    state.skippedReason = reason;
    review->showState(state);

    // Uses the default locale set in initTestCase(), so 12345 becomes "12.345"; a text with plain
    // digits fails.
    const QString number = QLocale().toString(count);
    for (const QString& text :
        { review->countPill()->text(), review->confirmButton()->text(), review->skippedLabel()->text() }) {
        QVERIFY2(whole(text), qPrintable(text));
        QVERIFY2(text.contains(number), qPrintable(text));
    }
    // As the label was found whole above, a reason contained in it lies inside the one message and
    // was not appended behind it.
    QVERIFY(review->skippedLabel()->text().contains(reason));
    QVERIFY(whole(review->scanButton()->text()));
    QVERIFY(whole(review->cancelButton()->text()));
}

void TestPageTexts::stepTitlesAreWholeMessages()
{
    for (FeaturePage* page : std::initializer_list<FeaturePage*> { new RenameView, new RestructureView }) {
        const std::unique_ptr<FeaturePage> owner(page);
        const QList<StepCard*> steps = page->findChildren<StepCard*>();
        // Without this, a page with no step cards would pass, because the loop below would have
        // nothing to check.
        QVERIFY(!steps.isEmpty());
        for (const StepCard* step : steps)
            QVERIFY2(whole(step->titleLabel()->text()), qPrintable(step->titleLabel()->text()));
    }
}

void TestPageTexts::skippedFilesHeadingIsAWholeMessage_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    // 1234 has to appear as "1.234", the smallest of these counts that shows the grouping.
    QTest::newRow("thousands") << 1234;
}

void TestPageTexts::skippedFilesHeadingIsAWholeMessage()
{
    QFETCH(int, count);
    QList<SkippedFile> files;
    for (int i = 0; i < count; ++i)
        files.append({ u"/music/%1.mp3"_s.arg(i), u"no tags"_s });
    SkippedFilesDialog dialog(u"/music"_s, files);
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    // With exactly one label in the dialog, the first one found is sure to be the heading.
    QCOMPARE(labels.size(), 1);
    const QString heading = labels.first()->text();
    QVERIFY2(whole(heading), qPrintable(heading));
    QVERIFY2(heading.contains(QLocale().toString(count)), qPrintable(heading));
    QVERIFY(whole(dialog.windowTitle()));
}

QTEST_MAIN(TestPageTexts)
#include "tst_pagetexts.moc"

/*
 * Tests the interface's building blocks one at a time, outside the main window: a widget is made
 * on the stack, given values, and asked for its texts, colours, geometry and signals. File dialogs
 * are replaced by choosers that return a prepared answer, so a click on a button runs through
 * without user input. The CSV tests join a source picker to a rename model through BoundPicker; a
 * click then passes the chosen path to the model, which loads it in the background and hands the
 * outcome back to the picker. Those tests wait with the QTRY macros, which keep the event loop
 * running.
 */
#include "support/testtree.h"
#include "ui/components/capsulelabel.h"
#include "ui/components/checktoggle.h"
#include "ui/components/countpill.h"
#include "ui/components/elidedlabel.h"
#include "ui/components/featurepage.h"
#include "ui/components/folderpickerrow.h"
#include "ui/components/metadatasourcepicker.h"
#include "ui/components/plainbutton.h"
#include "ui/components/resultbanner.h"
#include "ui/components/scanprogressview.h"
#include "ui/components/selectallbar.h"
#include "ui/components/stepcard.h"
#include "ui/components/symbollabel.h"
#include "ui/components/symbolview.h"
#include "ui/gradienttext.h"
#include "ui/pages/sourceoptionsbinding.h"
#include "ui/palette.h"
#include "ui/styledbutton.h"
#include "ui/textstyle.h"
#include "workflows/renameviewmodel.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Aims at the centre, which depends on the widget's current size; tests that lay a widget out
// resize or show it first.
void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A chooser that answers with the given path (or a cancel) and counts how often it was asked.
PathChooser answering(std::optional<QString> answer, int* asked)
{
    return [answer, asked](QWidget*) {
        ++*asked;
        return answer;
    };
}

// Three data rows, hence the "3 tracks" expected later. One title is quoted, so the reader has to
// handle quoted and bare fields alike.
const QByteArray exportifyCSV
    = QByteArrayLiteral("Track URI,Track Name,Artist Name(s),Album Name,Album Release Date,Tempo\n"
                        "spotify:track:1,One More Time,Daft Punk,Discovery,2001-03-12,122.7\n"
                        "spotify:track:2,Aerodynamic,Daft Punk,Discovery,2001-03-12,123.0\n"
                        "spotify:track:3,\"Digital Love\",Daft Punk,Discovery,2001-03-12,125.0\n");

// A source picker bound to a rename model, as a page binds them, with the CSV source chosen.
struct BoundPicker {
    // All three members exist before the constructor body ties them together. The binding gets
    // their addresses, so they must stay where they are; the model, declared last, is destroyed
    // first.
    FolderPickerRow folderRow;
    MetadataSourcePicker picker { QStringLiteral("Read song & artist from"), allCases<MetadataSource>() };
    RenameViewModel model;

    BoundPicker()
    {
        // The source is set on the model before the binding, and the picker takes it over from
        // there: the tests find the CSV row visible without selecting anything in the picker.
        model.setSource(MetadataSource::exportifyCSV);
        bindSourceOptions(&folderRow, &picker, &model);
    }
};

// A table without any title column.
const QByteArray brokenCSV = QByteArrayLiteral("Artist,Album\nDaft Punk,Discovery\n");

} // namespace

using namespace Qt::StringLiterals;

// The slots share no widgets, so each can run alone. Those that come in pairs take their rows from
// the _data slot; the default locale is the one global setting changed here, and that test
// restores it.
class TestComponents : public QObject {
    Q_OBJECT

private slots:
    void stepCardTitleIsUpperCase_data();
    void stepCardTitleIsUpperCase();
    void countPillKeepsTheNoun_data();
    void countPillKeepsTheNoun();
    void countPillWordsEachCount();
    void countsFollowTheLocale_data();
    void countsFollowTheLocale();
    void folderPickerRow();
    void folderPickerRowCancel();
    void selectAllBar_data();
    void selectAllBar();
    void resultBannerStyles_data();
    void resultBannerStyles();
    void resultBannerWrapsLongMessages();
    void checkToggle_data();
    void checkToggle();
    void featurePageHeader_data();
    void featurePageHeader();
    void scanProgressView();
    void elidedLabelKeepsBothEnds();
    void sourcePickerListsAndSelects();
    void sourcePickerShowsCsvRowOnlyForExportify();
    void sourcePickerLoadsCsv();
    void sourcePickerReportsBrokenCsv();
    void sourcePickerCancelChangesNothing();
    void sourcePickerReloadsSameFile();
};

void TestComponents::stepCardTitleIsUpperCase_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    // The number goes to the card's badge as it is, while the title is upper-cased when shown,
    // letters outside ASCII included: é becomes É.
    QTest::newRow("plain words") << 1 << QStringLiteral("Select folder") << QStringLiteral("SELECT FOLDER");
    QTest::newRow("ampersand kept") << 4 << QStringLiteral("Preview & confirm") << QStringLiteral("PREVIEW & CONFIRM");
    QTest::newRow("accented letters") << 12 << QStringLiteral("Métadonnées") << QStringLiteral("MÉTADONNÉES");
}

void TestComponents::stepCardTitleIsUpperCase()
{
    QFETCH(int, number);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    StepCard card(number, title);
    QCOMPARE(card.titleLabel()->text(), shown);
    QCOMPARE(textColor(card.titleLabel()), Palette::gold());
    QCOMPARE(card.numberLabel()->text(), QString::number(number));
    QCOMPARE(textColor(card.numberLabel()), Palette::textOnAccent());

    // Content goes below the header.
    auto* content = new QLabel(QStringLiteral("content"));
    card.addContent(content);
    // The height is taken after the content was added, so that the size hint already counts it.
    card.resize(500, card.sizeHint().height());
    card.show();
    // Positions are settled by the layout only once the card is shown, so the geometry is compared
    // after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QVERIFY(content->geometry().top() > card.titleLabel()->geometry().bottom());
    // The card has become the parent of the label, so the label created with new is deleted along
    // with it.
    QCOMPARE(content->parentWidget(), &card);
}

void TestComponents::countPillKeepsTheNoun_data()
{
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("shown");
    // The noun is used exactly as given; the pill does not turn "files" into "file" for a count of
    // one.
    QTest::newRow("one with a plural noun")
        << qsizetype(1) << QStringLiteral("files will be moved") << QStringLiteral("1 files will be moved");
    QTest::newRow("zero") << qsizetype(0) << QStringLiteral("files can be renamed")
                          << QStringLiteral("0 files can be renamed");
    // This row holds under a default locale that does not group digits, such as C. Under American
    // English the same pill would read "12,345 duplicate files", as countsFollowTheLocale checks.
    QTest::newRow("no grouping separators")
        << qsizetype(12345) << QStringLiteral("duplicate files") << QStringLiteral("12345 duplicate files");
}

void TestComponents::countPillKeepsTheNoun()
{
    QFETCH(qsizetype, count);
    QFETCH(QString, noun);
    QFETCH(QString, shown);
    CountPill pill(count, noun);
    QCOMPARE(pill.text(), shown);
    QCOMPARE(pill.fill(), Palette::danger());
    QCOMPARE(pill.textColor(), Palette::textOnAccent());

    // A new count rebuilds the text and leaves the noun alone: 12345 becomes "12346 duplicate
    // files".
    pill.setCount(count + 1);
    QCOMPARE(pill.text(), QString::number(count + 1) + u' ' + noun);
}

// A pill given a wording shows the whole text it makes of the current count, and goes back to
// "{count} {noun}" once given a noun.
void TestComponents::countPillWordsEachCount()
{
    // Unlike a noun, a wording decides the whole sentence, so it can treat one differently: 1
    // gives "one file will be moved", 3 gives "3 files will be moved".
    const CountPill::Wording wording = [](qsizetype count) {
        return count == 1 ? u"one file will be moved"_s : u"%1 files will be moved"_s.arg(count);
    };
    CountPill pill(1, wording);
    QCOMPARE(pill.text(), u"one file will be moved"_s);
    pill.setCount(3);
    QCOMPARE(pill.text(), u"3 files will be moved"_s);
    // Setting a noun drops the wording at once, with the count of 3 kept; setting the wording
    // again brings it back for later counts.
    pill.setNoun(u"duplicate files"_s);
    QCOMPARE(pill.text(), u"3 duplicate files"_s);
    pill.setWording(wording);
    pill.setCount(1);
    QCOMPARE(pill.text(), u"one file will be moved"_s);
}

void TestComponents::countsFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pill");
    QTest::addColumn<QString>("bar");
    // The C locale leaves out group separators, American English puts a comma and German a full
    // stop. The 999 is below a thousand and reads the same in all three rows.
    QTest::newRow("no language chosen") << QLocale::c() << u"12345 duplicate files"_s << u"999 of 12345 selected"_s;
    QTest::newRow("American English") << QLocale(QLocale::English, QLocale::UnitedStates) << u"12,345 duplicate files"_s
                                      << u"999 of 12,345 selected"_s;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << u"12.345 duplicate files"_s
                            << u"999 of 12.345 selected"_s;
}

// The counts of the pill and the selection bar are grouped as the user's language groups digits.
void TestComponents::countsFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, pill);
    QFETCH(QString, bar);
    // A default-constructed QLocale is a copy of the current default, so this remembers what to
    // put back.
    const QLocale before;
    QLocale::setDefault(locale);
    // The widgets are made after the default was changed, and their texts are copied out before it
    // is restored.
    const QString pillText = CountPill(12345, u"duplicate files"_s).text();
    const QString barText = SelectAllBar(999, 12345).countLabel()->text();
    // Restored before the comparisons, because a failing QCOMPARE returns from the function and
    // would leave the changed locale to the tests that follow.
    QLocale::setDefault(before);
    QCOMPARE(pillText, pill);
    QCOMPARE(barText, bar);
}

void TestComponents::folderPickerRow()
{
    FolderPickerRow row;
    QCOMPARE(row.pathLabel()->text(), QStringLiteral("No folder selected"));
    // The muted colour marks the text as a placeholder; a real path is shown in the primary text
    // colour, as checked further down.
    QCOMPARE(textColor(row.pathLabel()), Palette::textMuted());
    QCOMPARE(row.button()->text(), QStringLiteral("Select Folder…"));
    QCOMPARE(row.button()->pillStyle().fill, Palette::gold());
    QCOMPARE(row.button()->pillStyle().textColor, Palette::backgroundDeep());

    int asked = 0;
    const QString folder = QStringLiteral("/home/someone/Music/Some Long Folder Name/Albums");
    row.setChooser(answering(folder, &asked));
    QSignalSpy picked(&row, &FolderPickerRow::picked);
    // The click asks the chooser once and reports its answer through picked; the row stores
    // nothing itself. The owner is expected to answer with setFolder.
    click(row.button());
    QCOMPARE(asked, 1);
    QCOMPARE(picked.size(), 1);
    // The spy keeps a list of arguments per emission: this is the first argument of the first one.
    QCOMPARE(picked.at(0).at(0).toString(), folder);
    // The row shows what it is given, not what was picked.
    QCOMPARE(row.pathLabel()->text(), QStringLiteral("No folder selected"));

    row.setFolder(folder);
    QCOMPARE(row.pathLabel()->text(), folder);
    QCOMPARE(textColor(row.pathLabel()), Palette::textPrimary());
    QCOMPARE(row.button()->text(), QStringLiteral("Change…"));

    // Having no folder is a state that can be returned to, and it restores both the placeholder
    // and the first button text.
    row.setFolder(std::nullopt);
    QCOMPARE(row.pathLabel()->text(), QStringLiteral("No folder selected"));
    QCOMPARE(row.button()->text(), QStringLiteral("Select Folder…"));
}

void TestComponents::folderPickerRowCancel()
{
    FolderPickerRow row;
    row.setFolder(QStringLiteral("/music"));
    int asked = 0;
    // An empty answer stands for a cancelled dialog. The chooser is still asked, but no signal
    // follows, so an owner never has to handle a cancel and the path shown stays.
    row.setChooser(answering(std::nullopt, &asked));
    QSignalSpy picked(&row, &FolderPickerRow::picked);
    click(row.button());
    QCOMPARE(asked, 1);
    QCOMPARE(picked.size(), 0);
    QCOMPARE(row.pathLabel()->text(), QStringLiteral("/music"));
}

void TestComponents::selectAllBar_data()
{
    QTest::addColumn<qsizetype>("selected");
    QTest::addColumn<qsizetype>("total");
    QTest::addColumn<QString>("shown");
    QTest::newRow("some selected") << qsizetype(3) << qsizetype(10) << QStringLiteral("3 of 10 selected");
    // An empty list still gets a text, and with nothing to select the buttons work as in the other
    // rows.
    QTest::newRow("nothing at all") << qsizetype(0) << qsizetype(0) << QStringLiteral("0 of 0 selected");
    QTest::newRow("all, no grouping") << qsizetype(10000) << qsizetype(10000)
                                      << QStringLiteral("10000 of 10000 selected");
}

void TestComponents::selectAllBar()
{
    QFETCH(qsizetype, selected);
    QFETCH(qsizetype, total);
    QFETCH(QString, shown);
    SelectAllBar bar(selected, total);
    QCOMPARE(bar.countLabel()->text(), shown);
    QCOMPARE(textColor(bar.countLabel()), Palette::textSecondary());
    QCOMPARE(bar.checkAllButton()->text(), QStringLiteral("Check All"));
    QCOMPARE(bar.uncheckAllButton()->text(), QStringLiteral("Uncheck All"));
    QCOMPARE(bar.checkAllButton()->color(), Palette::gold());

    // Neither button is ever disabled, whatever the counts.
    QSignalSpy checkAll(&bar, &SelectAllBar::checkAll);
    QSignalSpy uncheckAll(&bar, &SelectAllBar::uncheckAll);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // One click on one button and two on the other: the uneven numbers show that each button sends
    // its own signal. The second "Uncheck All" is reported as well, although it follows directly
    // on the first.
    click(bar.checkAllButton());
    click(bar.uncheckAllButton());
    click(bar.uncheckAllButton());
    QCOMPARE(checkAll.size(), 1);
    QCOMPARE(uncheckAll.size(), 2);
}

void TestComponents::resultBannerStyles_data()
{
    QTest::addColumn<ResultStyle>("style");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QColor>("color");
    // Each style fixes an icon and a colour together; the symbol and the text share that colour.
    QTest::newRow("success") << ResultStyle::success << QStringLiteral("checkmark.circle.fill") << Palette::success();
    QTest::newRow("warning") << ResultStyle::warning << QStringLiteral("exclamationmark.triangle.fill")
                             << Palette::warning();
    QTest::newRow("error") << ResultStyle::error << QStringLiteral("xmark.octagon.fill") << Palette::error();
}

void TestComponents::resultBannerStyles()
{
    QFETCH(ResultStyle, style);
    QFETCH(QString, icon);
    QFETCH(QColor, color);
    const QString message = QStringLiteral("Renamed 3 files. All files stayed in their original folders.");
    ResultBanner banner(message, style);
    QCOMPARE(banner.content()->label()->text(), message);
    QCOMPARE(banner.content()->symbol()->symbolName(), icon);
    QCOMPARE(banner.content()->symbol()->color(), color);
    QCOMPARE(textColor(banner.content()->label()), color);

    // The backing is the style's colour at 12 % over whatever lies below.
    banner.resize(500, banner.sizeHint().height());
    // The image starts out transparent and only the banner's own painting is rendered, without the
    // window background, so the alpha read below is that of the backing alone.
    QImage image(banner.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    banner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Halfway along the 500 pixel width and close to the top edge, where the backing shows without
    // icon or text over it.
    const QColor backing = image.pixelColor(250, 2);
    // 255 * 0.12 is 30.6, which rounds to an alpha of 31.
    QCOMPARE(backing.alpha(), qRound(255 * 0.12));
    // The tolerance covers the loss in premultiplied storage. At alpha 31 a channel has only 32
    // levels, about 8 apart once converted back: a red of 200 is stored as 24 and read as roughly
    // 197.
    QVERIFY(qAbs(backing.red() - color.red()) <= 12);
    QVERIFY(qAbs(backing.green() - color.green()) <= 12);
    QVERIFY(qAbs(backing.blue() - color.blue()) <= 12);

    // Another style changes icon and colour together.
    const ResultStyle other = style == ResultStyle::success ? ResultStyle::warning : ResultStyle::success;
    banner.setBannerStyle(other);
    QCOMPARE(banner.content()->symbol()->symbolName(), ResultBanner::iconName(other));
    QCOMPARE(textColor(banner.content()->label()), ResultBanner::color(other));
}

void TestComponents::resultBannerWrapsLongMessages()
{
    const QString longMessage = QStringLiteral(
        "Moved 120 files. Removed 14 empty folders. 3 files could not be moved: the destination already exists, "
        "the source has vanished, or the folder could not be created.");
    ResultBanner shortBanner(QStringLiteral("Done."), ResultStyle::success);
    ResultBanner longBanner(longMessage, ResultStyle::warning);
    for (ResultBanner* banner : { &shortBanner, &longBanner }) {
        // Both banners get the same fixed width, so the longer message can only grow in height.
        banner->setFixedWidth(300);
        banner->show();
        QVERIFY(QTest::qWaitForWindowExposed(banner));
    }
    QCOMPARE(longBanner.width(), 300);
    // Either measure will do. A widget without height-for-width reports -1 for both banners, which
    // makes the first comparison false and leaves the decision to the size hints. The 20 pixels
    // ask for a clear difference, not one of rounding.
    QVERIFY(longBanner.heightForWidth(300) > shortBanner.heightForWidth(300) + 20
        || longBanner.sizeHint().height() > shortBanner.sizeHint().height() + 20);
}

void TestComponents::checkToggle_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("tooltip");
    // The tooltip names what a click will do, not the present state: a toggle that is on offers to
    // exclude the item.
    QTest::newRow("on") << true << QStringLiteral("checkmark.square.fill") << Palette::accent()
                        << QStringLiteral("Exclude this item");
    QTest::newRow("off") << false << QStringLiteral("square") << Palette::textMuted()
                         << QStringLiteral("Include this item");
}

void TestComponents::checkToggle()
{
    QFETCH(bool, on);
    QFETCH(QString, symbol);
    QFETCH(QColor, color);
    QFETCH(QString, tooltip);
    CheckToggle toggle(on);
    QCOMPARE(toggle.symbolName(), symbol);
    QCOMPARE(toggle.symbolColor(), color);
    QCOMPARE(toggle.toolTip(), tooltip);
    QCOMPARE(toggle.sizeHint().width(), 20);

    // Pressing reports the click and leaves the state to the owner.
    QSignalSpy clicked(&toggle, &CheckToggle::clicked);
    // The toggle gets its preferred size before the click, so that the centre lies within what it
    // draws.
    toggle.resize(toggle.sizeHint());
    toggle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toggle));
    click(&toggle);
    QCOMPARE(clicked.size(), 1);
    // The toggle must not flip by itself. An owner that accepts the click sets the new state; one
    // that refuses it has nothing to undo.
    QCOMPARE(toggle.isOn(), on);
}

void TestComponents::featurePageHeader_data()
{
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("rename") << Feature::rename << QStringLiteral("Change File Name")
                            << QStringLiteral("Rename tracks from metadata, CSV or file names");
    QTest::newRow("duplicates") << Feature::duplicates << QStringLiteral("Remove Duplicates")
                                << QStringLiteral("Find and trash byte-identical copies");
    QTest::newRow("restructure") << Feature::restructure << QStringLiteral("Restructure Folders")
                                 << QStringLiteral("Organize files into folders by Artist, Album, BPM or Year");
}

void TestComponents::featurePageHeader()
{
    QFETCH(Feature, feature);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    FeaturePage page(feature);
    QCOMPARE(page.titleView()->text(), title);
    QCOMPARE(page.subtitleLabel()->text(), subtitle);
    QCOMPARE(textColor(page.subtitleLabel()), Palette::textSecondary());

    // Views are stacked 20 apart in a column at most 860 wide, centred in a wider page.
    auto* first = new StepCard(1, QStringLiteral("Select folder"));
    auto* second = new StepCard(2, QStringLiteral("Preview & confirm"));
    page.addContent(first);
    page.addContent(second);
    // Wider than the column's limit, so that both the limit and the centring come into play.
    page.resize(1200, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the extra 1. With a card from 0 to 99 and the next at 120, 120 - 99 - 1 gives 20.
    QCOMPARE(second->y() - first->geometry().bottom() - 1, 20);
    // The column keeps a margin of 28 on each side, which leaves 860 - 56 = 804 for a card.
    QCOMPARE(first->width(), 860 - 2 * 28);
    const QRect column = first->parentWidget()->geometry();
    const int viewportWidth = page.viewport()->width();
    // Compares the space left and right of the column. In a viewport of 1200 it spans 170 to 1029,
    // and 1200 - 1029 - 1 is 170 again. One pixel is allowed for a width that does not halve
    // evenly.
    QVERIFY(qAbs(column.left() - (viewportWidth - column.right() - 1)) <= 1);
}

void TestComponents::scanProgressView()
{
    ScanProgressView view(QStringLiteral("Scanning folder…"));
    QCOMPARE(view.label()->text(), QStringLiteral("Scanning folder…"));
    QCOMPARE(textColor(view.label()), Palette::textSecondary());
    // The text can be replaced while the view is in use, so one view can serve a scan from its
    // first message through its counted progress.
    view.setText(QStringLiteral("Analyzing 3 of 10…"));
    QCOMPARE(view.label()->text(), QStringLiteral("Analyzing 3 of 10…"));
}

void TestComponents::elidedLabelKeepsBothEnds()
{
    const QString path = QStringLiteral("/home/someone/Music/A very long folder name that cannot fit/track.flac");
    ElidedLabel label(path);
    // Half the preferred width is too narrow for the full path, which forces the label to shorten
    // it.
    label.resize(label.sizeHint().width() / 2, label.sizeHint().height());
    const QString shown = label.displayedText();
    // Shortening affects only what is displayed; text() still returns the whole path, so callers
    // can rely on it at any width.
    QCOMPARE(label.text(), path);
    // U+2026 is the ellipsis. It has to stand in the middle, since the start of the path and the
    // file extension must both survive.
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.startsWith(QStringLiteral("/home")));
    QVERIFY(shown.endsWith(QStringLiteral(".flac")));
}

void TestComponents::sourcePickerListsAndSelects()
{
    const QList<MetadataSource> sources { MetadataSource::exportifyCSV, MetadataSource::fileMetadata };
    MetadataSourcePicker picker(QStringLiteral("Read metadata from"), sources);
    // Nothing has been selected yet: the picker starts on the first source of the list it was
    // given, and the menu keeps that list's order.
    QCOMPARE(picker.selection(), MetadataSource::exportifyCSV);
    QComboBox* menu = picker.sourceMenu();
    QCOMPARE(menu->count(), 2);
    QCOMPARE(menu->itemText(0), label(MetadataSource::exportifyCSV));
    QCOMPARE(menu->itemText(1), label(MetadataSource::fileMetadata));

    QSignalSpy changed(&picker, &MetadataSourcePicker::selectionChanged);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    menu->setFocus();
    // The key goes through the menu as a user's would, so this covers the way from the menu to the
    // picker's selection; setSelection below covers the opposite way.
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(picker.selection(), MetadataSource::fileMetadata);
    QCOMPARE(changed.size(), 1);

    // A value set from outside shows in the menu and is reported once.
    picker.setSelection(MetadataSource::exportifyCSV);
    QCOMPARE(menu->currentIndex(), 0);
    QCOMPARE(changed.size(), 2);
    // Setting the value that is already selected is silent, so the count of signals stays at 2.
    picker.setSelection(MetadataSource::exportifyCSV);
    QCOMPARE(changed.size(), 2);
}

void TestComponents::sourcePickerShowsCsvRowOnlyForExportify()
{
    QTemporaryDir dir;
    const QString path = TestTree::write(dir.path(), QStringLiteral("playlist.csv"), exportifyCSV);
    BoundPicker bound;
    MetadataSourcePicker& picker = bound.picker;
    int asked = 0;
    picker.setChooser(answering(path, &asked));
    // isVisible() is false for any child of a hidden widget. The picker has to be on screen, or
    // the checks for hidden labels would pass without meaning anything.
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QVERIFY(picker.csvRow()->isVisible());
    QCOMPARE(picker.csvNameLabel()->text(), QStringLiteral("No CSV uploaded"));
    QCOMPARE(textColor(picker.csvNameLabel()), Palette::textMuted());
    QCOMPARE(picker.uploadButton()->text(), QStringLiteral("Upload CSV…"));
    QVERIFY(!picker.uploadButton()->isPill());
    QVERIFY(!picker.trackCountLabel()->isVisible());
    QVERIFY(!picker.errorLabel()->isVisible());

    click(picker.uploadButton());
    QCOMPARE(asked, 1);
    // The model loads in the background, so the picker has its CSV only some time after the click.
    QTRY_VERIFY(picker.csv().has_value());

    // Another source hides the row, loaded CSV or not, and keeps the values.
    bound.model.setSource(MetadataSource::filenameSmart);
    QVERIFY(!picker.csvRow()->isVisible());
    QVERIFY(!picker.errorLabel()->isVisible());
    QVERIFY(picker.csv().has_value());
    bound.model.setSource(MetadataSource::exportifyCSV);
    QVERIFY(picker.csvRow()->isVisible());
    // The track count is back without another upload, because hiding the row discarded nothing.
    QVERIFY(picker.trackCountLabel()->isVisible());
}

void TestComponents::sourcePickerLoadsCsv()
{
    QTemporaryDir dir;
    // The file lies in a subfolder and has a space in its name; the row is expected to show only
    // the last part of the path.
    const QString path = TestTree::write(dir.path(), QStringLiteral("exports/My Playlist.csv"), exportifyCSV);
    BoundPicker bound;
    MetadataSourcePicker& picker = bound.picker;
    int asked = 0;
    picker.setChooser(answering(path, &asked));
    QSignalSpy chosen(&picker, &MetadataSourcePicker::csvChosen);
    QSignalSpy urlChanged(&bound.model, &RenameViewModel::csvURLChanged);
    QSignalSpy csvChanged(&bound.model, &RenameViewModel::csvChanged);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));

    // The model loads the chosen file in the background; meanwhile the row says it is loading.
    click(picker.uploadButton());
    // These checks follow the click directly, with no waiting macro, since running the event loop
    // could let the load finish and the loading state would be missed.
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.front().front().toString(), path);
    QVERIFY(bound.model.csvLoading());
    QCOMPARE(picker.csvNameLabel()->text(), QStringLiteral("My Playlist.csv"));
    QVERIFY(picker.trackCountLabel()->isVisible());
    QCOMPARE(picker.trackCountLabel()->text(), QStringLiteral("Loading…"));
    // The button stays disabled until the load ends, so a second upload cannot be started by a
    // click meanwhile.
    QVERIFY(!picker.uploadButton()->isEnabled());

    QTRY_VERIFY(!bound.model.csvLoading());
    QCOMPARE(bound.model.csvURL(), path);
    // The picker holds an optional, and QCOMPARE wants the same type on both sides, so the
    // expected path is wrapped.
    QCOMPARE(picker.csvURL(), std::optional(path));
    QVERIFY(picker.csv().has_value());
    QCOMPARE(picker.csv()->size(), 3);
    QCOMPARE(picker.csvError(), std::nullopt);
    // One upload makes for one change of each value, although the row has been redrawn for loading
    // and for the result.
    QCOMPARE(urlChanged.size(), 1);
    QCOMPARE(csvChanged.size(), 1);

    QCOMPARE(picker.csvNameLabel()->text(), QStringLiteral("My Playlist.csv"));
    QCOMPARE(textColor(picker.csvNameLabel()), Palette::textPrimary());
    QVERIFY(picker.trackCountLabel()->isVisible());
    QCOMPARE(picker.trackCountLabel()->text(), QStringLiteral("3 tracks"));
    QCOMPARE(picker.trackCountLabel()->fill(), Palette::gold());
    QCOMPARE(picker.uploadButton()->text(), QStringLiteral("Change…"));
    QVERIFY(picker.uploadButton()->isEnabled());
    QVERIFY(!picker.errorLabel()->isVisible());
}

void TestComponents::sourcePickerReportsBrokenCsv()
{
    QTemporaryDir dir;
    const QString good = TestTree::write(dir.path(), QStringLiteral("good.csv"), exportifyCSV);
    const QString broken = TestTree::write(dir.path(), QStringLiteral("notes.txt"), brokenCSV);
    BoundPicker bound;
    MetadataSourcePicker& picker = bound.picker;
    std::optional<QString> answer = good;
    // The chooser refers to the variable, so assigning a new answer is enough to change what the
    // next click picks.
    picker.setChooser([&answer](QWidget*) { return answer; });
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    click(picker.uploadButton());
    QTRY_VERIFY(picker.csv().has_value());

    // A failed upload replaces all three values.
    answer = broken;
    click(picker.uploadButton());
    // Waiting for loading to end works because the model is already loading when the click
    // returns; otherwise this would pass at once, with the earlier result still in place.
    QTRY_VERIFY(!bound.model.csvLoading());
    // The failed file takes the place of the good one: its name stays on show next to the error,
    // and the three tracks loaded before are gone.
    QCOMPARE(picker.csvURL(), std::optional(broken));
    QVERIFY(!picker.csv().has_value());
    const QString expected = QStringLiteral(
        "Couldn't read that CSV \u2014 is it an Exportify export with a \u201cTrack Name\u201d column?");
    QCOMPARE(bound.model.csvError(), expected);
    QCOMPARE(picker.csvError(), std::optional(expected));
    QCOMPARE(picker.csvNameLabel()->text(), QStringLiteral("notes.txt"));
    QVERIFY(!picker.trackCountLabel()->isVisible());
    QVERIFY(picker.errorLabel()->isVisible());
    QCOMPARE(picker.errorLabel()->label()->text(), expected);
    QCOMPARE(picker.errorLabel()->symbol()->symbolName(), QStringLiteral("exclamationmark.triangle.fill"));
    QCOMPARE(textColor(picker.errorLabel()->label()), Palette::warning());

    // A vanished file says why it could not be read; a good one then clears the error.
    answer = dir.filePath(QStringLiteral("gone.csv"));
    click(picker.uploadButton());
    QTRY_VERIFY(!bound.model.csvLoading());
    QCOMPARE(
        picker.csvError(), std::optional(QStringLiteral("Couldn't read that CSV \u2014 No such file or directory")));
    answer = good;
    click(picker.uploadButton());
    QTRY_VERIFY(!bound.model.csvLoading());
    QCOMPARE(picker.csvError(), std::nullopt);
    QVERIFY(!picker.errorLabel()->isVisible());
    QCOMPARE(picker.trackCountLabel()->text(), QStringLiteral("3 tracks"));
}

void TestComponents::sourcePickerCancelChangesNothing()
{
    QTemporaryDir dir;
    const QString path = TestTree::write(dir.path(), QStringLiteral("playlist.csv"), exportifyCSV);
    BoundPicker bound;
    MetadataSourcePicker& picker = bound.picker;
    int asked = 0;
    picker.setChooser(answering(path, &asked));
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    click(picker.uploadButton());
    QTRY_VERIFY(picker.csv().has_value());

    picker.setChooser(answering(std::nullopt, &asked));
    // The spy is set up after the first upload, so it counts only what the cancelled one sends.
    // The two choosers share the counter, which therefore reaches 2.
    QSignalSpy chosen(&picker, &MetadataSourcePicker::csvChosen);
    click(picker.uploadButton());
    QCOMPARE(asked, 2);
    QCOMPARE(chosen.size(), 0);
    QVERIFY(!bound.model.csvLoading());
    // The location, the tracks and the label all remain from the first upload; a cancel is not
    // treated as choosing no file.
    QCOMPARE(picker.csvURL(), std::optional(path));
    QCOMPARE(picker.csv()->size(), 3);
    QCOMPARE(picker.trackCountLabel()->text(), QStringLiteral("3 tracks"));
}

void TestComponents::sourcePickerReloadsSameFile()
{
    QTemporaryDir dir;
    const QString path = TestTree::write(dir.path(), QStringLiteral("playlist.csv"), exportifyCSV);
    BoundPicker bound;
    MetadataSourcePicker& picker = bound.picker;
    int asked = 0;
    picker.setChooser(answering(path, &asked));
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    click(picker.uploadButton());
    QTRY_VERIFY(picker.csv().has_value());

    // The same file again is read afresh, but its location did not change.
    TestTree::write(dir.path(), QStringLiteral("playlist.csv"), exportifyCSV + "spotify:track:4,Voyager,Daft Punk\n");
    QSignalSpy csvChanged(&picker, &MetadataSourcePicker::csvChanged);
    click(picker.uploadButton());
    // Waits for the label itself, because the location is the same before and after and cannot
    // show that the second load has finished.
    QTRY_COMPARE(picker.trackCountLabel()->text(), QStringLiteral("4 tracks"));
    QCOMPARE(picker.csvURL(), std::optional(path));

    // Handing the picker the value it already holds, as a page does when it redraws, is no change.
    QSignalSpy urlChanged(&picker, &MetadataSourcePicker::csvURLChanged);
    const std::optional<ExportifyCSV> same = picker.csv();
    picker.setCsv(same);
    picker.setCsvURL(path);
    picker.setCsvError(std::nullopt);
    QCOMPARE(csvChanged.size(), 0);
    QCOMPARE(urlChanged.size(), 0);
    picker.setCsv(std::nullopt);
    QCOMPARE(csvChanged.size(), 1);
    // The count is shown only while there is a CSV to count, so clearing that value alone hides
    // it.
    QVERIFY(!picker.trackCountLabel()->isVisible());
}

// Provides main() with an application object for the widgets; the moc output has to follow the
// class, which is defined in this source file.
QTEST_MAIN(TestComponents)
#include "tst_components.moc"

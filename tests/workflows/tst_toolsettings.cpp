#include "model/options.h"
#include "workflows/duplicatesviewmodel.h"
#include "workflows/renameviewmodel.h"
#include "workflows/restructureviewmodel.h"
#include "workflows/toolsettings.h"

#include <QFile>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

using namespace Qt::StringLiterals;

// The options each tool keeps between launches, whatever language the interface is in.
class TestToolSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void optionsAreKeptInEnglish_data();
    void optionsAreKeptInEnglish();

private:
    QTranslator m_german;
};

// An option of one tool, set to a case other than its default.
enum class Choice { renameFormat, restructureStructure, restructureSource, duplicatesMatch };
Q_DECLARE_METATYPE(Choice)

namespace {

// Sets the choice on a fresh model of its tool that remembers its settings; returns the label the
// interface shows for it.
QString choose(Choice choice)
{
    switch (choice) {
    case Choice::renameFormat: {
        RenameViewModel model;
        ToolSettings::remember(&model);
        model.setFormat(NameFormat::artistSong);
        return label(NameFormat::artistSong);
    }
    case Choice::restructureStructure: {
        RestructureViewModel model;
        ToolSettings::remember(&model);
        model.setStructure(FolderStructure::artistAlbum);
        return label(FolderStructure::artistAlbum);
    }
    case Choice::restructureSource: {
        RestructureViewModel model;
        ToolSettings::remember(&model);
        model.setSource(MetadataSource::filenameArtistSong);
        return label(MetadataSource::filenameArtistSong);
    }
    case Choice::duplicatesMatch: {
        DuplicatesViewModel model;
        ToolSettings::remember(&model);
        model.setMatch(DuplicateMatch::recording);
        return label(DuplicateMatch::recording);
    }
    }
    return {};
}

// Whether a fresh model of the choice's tool, given its stored settings, comes back with the choice.
bool cameBack(Choice choice)
{
    switch (choice) {
    case Choice::renameFormat: {
        RenameViewModel model;
        ToolSettings::remember(&model);
        return model.format() == NameFormat::artistSong;
    }
    case Choice::restructureStructure: {
        RestructureViewModel model;
        ToolSettings::remember(&model);
        return model.structure() == FolderStructure::artistAlbum;
    }
    case Choice::restructureSource: {
        RestructureViewModel model;
        ToolSettings::remember(&model);
        return model.source() == MetadataSource::filenameArtistSong;
    }
    case Choice::duplicatesMatch: {
        DuplicatesViewModel model;
        ToolSettings::remember(&model);
        return model.match() == DuplicateMatch::recording;
    }
    }
    return false;
}

} // namespace

void TestToolSettings::init()
{
    QFile::remove(ToolSettings::filePath());
    QVERIFY(m_german.load(u"tessarin_de"_s, u":/i18n"_s));
}

void TestToolSettings::cleanup()
{
    QCoreApplication::removeTranslator(&m_german);
    QFile::remove(ToolSettings::filePath());
}

void TestToolSettings::optionsAreKeptInEnglish_data()
{
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
    QTest::addColumn<bool>("chosenInGerman");

    const struct {
        const char* name;
        Choice choice;
        QString key;
        QString english;
    } rows[] = {
        { "rename format", Choice::renameFormat, u"rename/format"_s, u"Artist - Songname"_s },
        { "restructure structure", Choice::restructureStructure, u"restructure/structure"_s, u"Artist → Album"_s },
        { "restructure source", Choice::restructureSource, u"restructure/source"_s,
            u"Current file name (Artist - Songname)"_s },
        { "duplicates match", Choice::duplicatesMatch, u"duplicates/match"_s, u"Same recording, any format"_s },
    };
    for (const auto& row : rows) {
        // Chosen in German and read back in English (the next launch in another language), and the other way.
        QTest::addRow("%s, chosen in German", row.name) << row.choice << row.key << row.english << true;
        QTest::addRow("%s, chosen in English", row.name) << row.choice << row.key << row.english << false;
    }
}

void TestToolSettings::optionsAreKeptInEnglish()
{
    QFETCH(Choice, choice);
    QFETCH(QString, key);
    QFETCH(QString, english);
    QFETCH(bool, chosenInGerman);

    if (chosenInGerman)
        QVERIFY(QCoreApplication::installTranslator(&m_german));
    const QString shown = choose(choice);
    if (chosenInGerman) {
        // The interface shows the German label, so the stored value would differ if it were the shown one.
        QVERIFY2(shown != english, qPrintable(shown));
        QCoreApplication::removeTranslator(&m_german);
    } else {
        QCOMPARE(shown, english);
        QVERIFY(QCoreApplication::installTranslator(&m_german));
    }

    QCOMPARE(QSettings(ToolSettings::filePath(), QSettings::IniFormat).value(key).toString(), english);
    QVERIFY(cameBack(choice));
}

QTEST_MAIN(TestToolSettings)
#include "tst_toolsettings.moc"

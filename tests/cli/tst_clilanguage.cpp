#include "helpers/clirun.h"
#include "support/testtree.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The command line speaks the user's language, and its JSON stays the same whatever the locale.
class TestCliLanguage : public QObject {
    Q_OBJECT

private slots:
    void previewInGerman_data();
    void previewInGerman();
    void usageErrorLanguage_data();
    void usageErrorLanguage();
    void jsonIsTheSameInEveryLocale_data();
    void jsonIsTheSameInEveryLocale();
    void appliedJsonIsTheSameInEveryLocale();
};

namespace {

using Variables = QMap<QString, QString>;

// The run's environment with no language or locale set, then the given variables.
QProcessEnvironment environmentWith(const Variables& variables)
{
    QProcessEnvironment environment = CliRun::environment();
    for (const QString& name : { u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LC_NUMERIC"_s, u"LANG"_s })
        environment.remove(name);
    for (auto variable = variables.cbegin(); variable != variables.cend(); ++variable)
        environment.insert(variable.key(), variable.value());
    return environment;
}

const Variables german { { u"LANGUAGE"_s, u"de"_s } };
const Variables germanLocale { { u"LC_ALL"_s, u"de_DE.UTF-8"_s } };
const Variables germanBoth { { u"LANGUAGE"_s, u"de"_s }, { u"LC_ALL"_s, u"de_DE.UTF-8"_s } };

// Tagged files, one a copy of another, and an untagged one, so that every tool has something to
// plan and something to skip.
void buildLibrary(const QString& root)
{
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"A/x.mp3"_s);
    TestTree::copyFixture(u"tagged.flac"_s, root, u"B/y.flac"_s);
    TestTree::copyFixture(u"tagged.mp3"_s, root, u"Copies/x copy.mp3"_s);
    TestTree::copyFixture(u"untagged.mp3"_s, root, u"u.mp3"_s);
}

QStringList withRoot(QStringList arguments, const QString& root)
{
    for (QString& argument : arguments)
        argument.replace(u"ROOT"_s, root);
    return arguments;
}

} // namespace

void TestCliLanguage::previewInGerman_data()
{
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QStringList>("fixtures"); // copied to "N/file.ext" in the order given
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("countLine");
    QTest::addColumn<QString>("skippedStart");

    const QStringList one { u"tagged.mp3"_s };
    const QStringList three { u"tagged.mp3"_s, u"tagged.flac"_s, u"untagged.mp3"_s };
    QTest::newRow("rename, one file, LANGUAGE") << german << one << QStringList { u"rename"_s, u"ROOT"_s }
                                                << u"1 Datei kann umbenannt werden"_s << u"0 übersprungen ("_s;
    QTest::newRow("rename, two files, LC_ALL") << germanLocale << three << QStringList { u"rename"_s, u"ROOT"_s }
                                               << u"2 Dateien können umbenannt werden"_s << u"1 übersprungen ("_s;
    QTest::newRow("restructure, one file")
        << german << one << QStringList { u"restructure"_s, u"ROOT"_s, u"--by=year"_s } << u"1 Datei wird verschoben"_s
        << u"0 übersprungen ("_s;
    QTest::newRow("restructure, two files")
        << germanBoth << three << QStringList { u"restructure"_s, u"ROOT"_s, u"--by=year"_s }
        << u"2 Dateien werden verschoben"_s << u"1 übersprungen ("_s;
}

// A preview under a German locale says how many files it would change in German, with the
// plural form the count takes, and changes nothing.
void TestCliLanguage::previewInGerman()
{
    QFETCH(Variables, variables);
    QFETCH(QStringList, fixtures);
    QFETCH(QStringList, arguments);
    QFETCH(QString, countLine);
    QFETCH(QString, skippedStart);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (qsizetype i = 0; i < fixtures.size(); ++i) {
        const QString& fixture = fixtures.at(i);
        TestTree::copyFixture(fixture, dir.path(), u"%1/file.%2"_s.arg(i).arg(fixture.section(u'.', -1)));
    }
    const auto before = CliRun::snapshot(dir.path());

    const CliRun::Result result = CliRun::run(withRoot(arguments, dir.path()), environmentWith(variables));
    QCOMPARE(result.status, 0);
    const QStringList printed = result.outText().split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(printed.contains(countLine), result.out.constData());
    QVERIFY2(!printed.isEmpty() && printed.last().startsWith(skippedStart), result.out.constData());
    QCOMPARE(CliRun::snapshot(dir.path()), before);
}

void TestCliLanguage::usageErrorLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("in German") << QStringList { u"frobnicate"_s }
                               << u"tessarin-cli: unbekannter Befehl „frobnicate“ (siehe „tessarin-cli --help“)\n"_s;
    QTest::newRow("in English when JSON is asked for") << QStringList { u"frobnicate"_s,
        u"--json"_s } << u"tessarin-cli: unknown command “frobnicate” (see “tessarin-cli --help”)\n"_s;
}

// The line that says why the arguments are no command is in the user's language, except when
// they ask for JSON, whose readers are scripts.
void TestCliLanguage::usageErrorLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const CliRun::Result result = CliRun::run(arguments, environmentWith(germanBoth));
    QCOMPARE(result.status, 2);
    QCOMPARE(result.errText(), error);
    QVERIFY(result.out.isEmpty());
}

void TestCliLanguage::jsonIsTheSameInEveryLocale_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Variables>("variables");

    const QList<QPair<const char*, QStringList>> commands {
        { "rename", { u"rename"_s, u"ROOT"_s, u"--json"_s } },
        { "rename from file names", { u"rename"_s, u"ROOT"_s, u"--source=filename"_s, u"--json"_s } },
        { "restructure", { u"restructure"_s, u"ROOT"_s, u"--by"_s, u"bpm"_s, u"--json"_s } },
        { "duplicates", { u"duplicates"_s, u"ROOT"_s, u"--json"_s } },
        { "duplicates by audio", { u"duplicates"_s, u"ROOT"_s, u"--match=audio"_s, u"--json"_s } },
        { "history", { u"history"_s, u"--json"_s } },
        { "cache info", { u"cache"_s, u"info"_s, u"--json"_s } },
        { "undo with nothing to undo", { u"undo"_s, u"--json"_s } },
    };
    const QList<QPair<const char*, Variables>> locales {
        { "LANGUAGE=de", german },
        { "LC_ALL=de_DE.UTF-8", germanLocale },
        { "both", germanBoth },
    };
    for (const auto& [command, arguments] : commands) {
        for (const auto& [locale, variables] : locales)
            QTest::addRow("%s, %s", command, locale) << arguments << variables;
    }
}

// A JSON document, and whatever goes to the standard error with it, is byte for byte the one
// printed without a locale.
void TestCliLanguage::jsonIsTheSameInEveryLocale()
{
    QFETCH(QStringList, arguments);
    QFETCH(Variables, variables);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    buildLibrary(dir.path());
    arguments = withRoot(arguments, dir.path());

    const CliRun::Result plain = CliRun::run(arguments, environmentWith({}));
    const CliRun::Result localized = CliRun::run(arguments, environmentWith(variables));
    QVERIFY2(plain.status >= 0, plain.err.constData());
    QCOMPARE(localized.status, plain.status);
    QCOMPARE(localized.out, plain.out);
    QCOMPARE(localized.err, plain.err);
}

// The result of a confirmation, the models' own wording included, is the same in JSON whatever the
// locale; only the batch's id differs between two runs.
void TestCliLanguage::appliedJsonIsTheSameInEveryLocale()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    buildLibrary(dir.path());
    const auto before = CliRun::snapshot(dir.path());
    const QStringList arguments { u"rename"_s, dir.path(), u"--apply"_s, u"--json"_s };

    const auto applied = [&](const Variables& variables) {
        const CliRun::Result result = CliRun::run(arguments, environmentWith(variables));
        const QString batch = result.json().value(u"result"_s).toObject().value(u"batch"_s).toString();
        QByteArray document = result.out;
        if (!batch.isEmpty())
            document.replace(batch.toUtf8(), "BATCH");
        // Back to the files as they were, for the next run.
        const CliRun::Result undone = CliRun::run({ u"undo"_s, batch }, environmentWith({}));
        return std::make_tuple(result.status, document, batch, undone.status);
    };
    const auto [plainStatus, plainDocument, plainBatch, plainUndone] = applied({});
    QCOMPARE(plainStatus, 0);
    QVERIFY2(!plainBatch.isEmpty(), plainDocument.constData());
    QCOMPARE(plainUndone, 0);
    QCOMPARE(CliRun::snapshot(dir.path()), before);

    const auto [germanStatus, germanDocument, germanBatch, germanUndone] = applied(germanBoth);
    QCOMPARE(germanStatus, 0);
    QVERIFY(germanBatch != plainBatch);
    QCOMPARE(germanDocument, plainDocument);
    QCOMPARE(germanUndone, 0);
}

QTEST_GUILESS_MAIN(TestCliLanguage)
#include "tst_clilanguage.moc"

#include "model/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// The catalogues built into the program.
const QString catalogueFolder = QStringLiteral(":/i18n");

// The translators install() put in, so that they can be taken out again.
QList<QPointer<QTranslator>>& installedTranslators()
{
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

bool hasCatalogue(const QString& language)
{
    return QFile::exists(catalogueFolder + QStringLiteral("/tessarin_") + language + QStringLiteral(".qm"));
}

void installCatalogue(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return;
    }
    installedTranslators().append(translator);
}

} // namespace

namespace Translations {

QStringList requestedLanguages(const QProcessEnvironment& environment)
{
    QStringList entries = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const QString value = environment.value(QLatin1String(variable));
        if (!value.isEmpty()) {
            entries.append(value);
            break;
        }
    }
    QStringList languages;
    for (QString entry : entries) {
        entry = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).trimmed();
        entry.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (entry.isEmpty() || entry == QLatin1String("C") || entry == QLatin1String("POSIX"))
            continue;
        if (!languages.contains(entry))
            languages.append(entry);
    }
    return languages;
}

QString catalogueFor(const QString& requested)
{
    const QString language = requested.section(QLatin1Char('_'), 0, 0).toLower();
    const QString country = requested.section(QLatin1Char('_'), 1, 1).toUpper();
    // Simplified Chinese is written in mainland China and Singapore; Taiwan and Hong Kong write
    // Traditional Chinese, which is not shipped.
    if (language == QLatin1String("zh")) {
        const bool simplified = country.isEmpty() || country == QLatin1String("CN") || country == QLatin1String("SG");
        return simplified && hasCatalogue(QStringLiteral("zh_CN")) ? QStringLiteral("zh_CN") : QString();
    }
    if (!country.isEmpty() && hasCatalogue(language + QLatin1Char('_') + country))
        return language + QLatin1Char('_') + country;
    // A catalogue named for a country (pt_BR) serves that country only.
    if (!language.isEmpty() && hasCatalogue(language))
        return language;
    return {};
}

QString chooseLanguage(const QStringList& languages)
{
    for (const QString& requested : languages) {
        const QString language = catalogueFor(requested);
        if (!language.isEmpty())
            return language;
    }
    return QStringLiteral("en");
}

QString install(const QStringList& languages)
{
    uninstall();
    // Numbers people read follow the default locale. Under the C locale Qt would still group
    // digits ("12,345"); C itself groups none.
    if (QLocale().language() == QLocale::C && QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale::c());
    const QString language = chooseLanguage(languages);
    installCatalogue(QStringLiteral("tessarin_en"), catalogueFolder);
    if (language != QLatin1String("en")) {
        installCatalogue(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        installCatalogue(QStringLiteral("tessarin_") + language, catalogueFolder);
    }
    return language;
}

void uninstall()
{
    for (const QPointer<QTranslator>& translator : std::as_const(installedTranslators())) {
        if (!translator)
            continue;
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installedTranslators().clear();
}

} // namespace Translations

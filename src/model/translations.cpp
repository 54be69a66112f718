#include "model/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The catalogues built into the program.
const QString catalogueFolder = QStringLiteral(":/i18n");

QString catalogueLanguage(const QString& requested)
{
    const auto has = [](const QString& language) {
        return QFile::exists(catalogueFolder + QStringLiteral("/tessarin_") + language + QStringLiteral(".qm"));
    };
    if (has(requested))
        return requested;
    const QString language = requested.section(QLatin1Char('_'), 0, 0);
    if (language != requested && has(language))
        return language;
    return {};
}

bool installCatalogue(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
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
        entry = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (entry.isEmpty() || entry == QLatin1String("C") || entry == QLatin1String("POSIX"))
            continue;
        if (!languages.contains(entry))
            languages.append(entry);
    }
    return languages;
}

QString install(const QStringList& languages)
{
    installCatalogue(QStringLiteral("tessarin_en"), catalogueFolder);
    for (const QString& requested : languages) {
        const QString language = catalogueLanguage(requested);
        if (language.isEmpty())
            continue;
        if (language == QLatin1String("en"))
            return language;
        installCatalogue(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        installCatalogue(QStringLiteral("tessarin_") + language, catalogueFolder);
        return language;
    }
    return QStringLiteral("en");
}

} // namespace Translations

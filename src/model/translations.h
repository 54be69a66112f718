#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The catalogues of the texts people read, in the languages the program ships.
namespace Translations {

// The languages the user asks for, most wanted first, as locale names without encoding or modifier
// ("de_AT", "pt_BR"): the entries of LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG that
// is set. C and POSIX ask for no language.
QStringList requestedLanguages(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The shipped catalogue that serves a requested language ("de_AT" → "de", "zh_SG" → "zh_CN"), or
// an empty text when none does ("pt_PT", "zh_TW").
QString catalogueFor(const QString& requested);

// The language the texts are shown in for the requested languages: the catalogue of the first one
// that has one, "en" when none has.
QString chooseLanguage(const QStringList& languages);

// Installs the English catalogue, which holds the English plural forms, and over it the catalogue of
// the chosen language with Qt's own texts in that language, in place of the catalogues installed
// before. Under the C locale numbers are written without digit grouping, as C writes them. Returns
// the language the texts are shown in.
QString install(const QStringList& languages);

// Removes the catalogues install() put in; texts are then shown as the sources write them.
void uninstall();

} // namespace Translations

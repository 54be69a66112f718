#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The catalogues of the texts people read, in the languages the program ships.
namespace Translations {

// The languages the user asks for, most wanted first, as catalogue names ("de", "pt_BR"): the
// entries of LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG that is set. Encodings and
// modifiers are dropped; C and POSIX ask for no language.
QStringList requestedLanguages(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Installs the English catalogue, which holds the English plural forms, and over it the catalogue of
// the first requested language that has one, with Qt's own texts in that language. Returns the
// language the texts are shown in ("en" when none of the requested languages is shipped).
QString install(const QStringList& languages);

} // namespace Translations

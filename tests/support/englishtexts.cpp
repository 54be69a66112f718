// Built into every test program: the English catalogue, which holds the English plural forms, is
// installed as the programs install it, so that the tests read the texts people read.
#include "model/translations.h"

#include <QCoreApplication>

namespace {

void installEnglishTexts()
{
    Translations::install({});
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishTexts)

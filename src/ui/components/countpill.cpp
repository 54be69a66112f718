/*
 * Turns a count into the text of a danger-coloured capsule, either through a wording function or
 * as number and noun. Each setter stores its value and calls refresh(), which hands the text to
 * the capsule.
 */
#include "ui/components/countpill.h"

#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/textstyle.h"

#include <QLocale>

CountPill::CountPill(qsizetype count, const QString& noun, QWidget* parent)
    : CapsuleLabel(Fonts::system(12, QFont::Bold, Fonts::Design::monospaced), Palette::textOnAccent(),
        Palette::danger(), QMargins(12, 5, 12, 5), parent)
    , m_count(count)
    , m_noun(noun)
{
    refresh();
}

CountPill::CountPill(qsizetype count, Wording wording, QWidget* parent)
    : CountPill(count, QString(), parent)
{
    setWording(std::move(wording));
}

void CountPill::setCount(qsizetype count)
{
    m_count = count;
    refresh();
}

void CountPill::setNoun(const QString& noun)
{
    m_noun = noun;
    // A wording takes precedence in refresh(), so it is dropped here for the noun to show.
    m_wording = {};
    refresh();
}

void CountPill::setWording(Wording wording)
{
    m_wording = std::move(wording);
    refresh();
}

// The number follows the default locale, so 1234 may read "1,234".
void CountPill::refresh()
{
    if (m_wording) {
        setText(m_wording(m_count));
        return;
    }
    //: A count and the noun after it, e.g. "3 duplicate files"
    setText(tr("%1 %2").arg(QLocale().toString(m_count), m_noun));
}

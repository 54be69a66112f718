#include "ui/components/countpill.h"

#include "ui/fonts.h"
#include "ui/palette.h"

CountPill::CountPill(qsizetype count, const QString& noun, QWidget* parent)
    : CapsuleLabel(Fonts::system(12, QFont::Bold, Fonts::Design::monospaced), Palette::textOnAccent(),
        Palette::danger(), QMargins(12, 5, 12, 5), parent)
    , m_count(count)
    , m_noun(noun)
{
    refresh();
}

void CountPill::setCount(qsizetype count)
{
    m_count = count;
    refresh();
}

void CountPill::setNoun(const QString& noun)
{
    m_noun = noun;
    refresh();
}

void CountPill::refresh()
{
    setText(QString::number(m_count) + u' ' + m_noun);
}

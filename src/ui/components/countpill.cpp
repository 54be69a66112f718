#include "ui/components/countpill.h"

#include "ui/fonts.h"
#include "ui/palette.h"

#include <utility>

CountPill::CountPill(qsizetype count, const QString& noun, QWidget* parent)
    : CapsuleLabel(Fonts::system(12, QFont::Bold, Fonts::Design::monospaced), Palette::textOnAccent(),
        Palette::danger(), QMargins(12, 5, 12, 5), parent)
    , m_count(count)
    , m_noun(noun)
{
    refresh();
}

CountPill::CountPill(qsizetype count, CountText text, QWidget* parent)
    : CountPill(count, QString(), parent)
{
    m_text = std::move(text);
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
    setText(m_text ? m_text(m_count) : QString::number(m_count) + u' ' + m_noun);
}

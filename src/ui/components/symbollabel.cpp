/*
 * Pairs a symbol with a wrapping text and keeps the two in one colour. Changes are passed straight
 * to the two child widgets, which hold all the state.
 */
#include "ui/components/symbollabel.h"

#include "ui/components/symbolview.h"
#include "ui/components/wraplabel.h"
#include "ui/textstyle.h"

#include <QHBoxLayout>

SymbolLabel::SymbolLabel(
    const QString& symbol, const QString& text, const QFont& font, const QColor& color, QWidget* parent)
    : QWidget(parent)
{
    // The symbol follows the font: a font height of 18 gives a symbol of 16.
    const int size = QFontMetrics(font).height() - 2;
    m_symbol = new SymbolView(symbol, color, size, this);
    m_label = new WrapLabel(text, this);
    styleText(m_label, font, color);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // Keeps the symbol beside the first line when the text wraps.
    row->addWidget(m_symbol, 0, Qt::AlignTop);
    row->addWidget(m_label, 1);
}

void SymbolLabel::setSymbol(const QString& symbol)
{
    m_symbol->setSymbol(symbol);
}

void SymbolLabel::setText(const QString& text)
{
    m_label->setText(text);
}

void SymbolLabel::setColor(const QColor& color)
{
    m_symbol->setColor(color);
    styleText(m_label, m_label->font(), color);
}

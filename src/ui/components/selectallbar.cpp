/*
 * Shows how many items of a list are checked, beside two buttons for checking and unchecking them
 * all. The bar holds no selection of its own: clicks go out as signals, and the count changes only
 * when the owner calls setCounts() with new numbers.
 */
#include "ui/components/selectallbar.h"

#include "ui/components/plainbutton.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/textstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

SelectAllBar::SelectAllBar(qsizetype selected, qsizetype total, QWidget* parent)
    : QWidget(parent)
{
    m_count = makeLabel(
        QString(), Fonts::system(11, QFont::DemiBold, Fonts::Design::monospaced), Palette::textSecondary(), this);
    const QFont buttonFont = Fonts::system(11, QFont::Bold);
    m_checkAll = new PlainButton(tr("Check All"), buttonFont, Palette::gold(), this);
    m_uncheckAll = new PlainButton(tr("Uncheck All"), buttonFont, Palette::gold(), this);
    connect(m_checkAll, &PlainButton::clicked, this, &SelectAllBar::checkAll);
    connect(m_uncheckAll, &PlainButton::clicked, this, &SelectAllBar::uncheckAll);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addWidget(m_count, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(m_checkAll, 0, Qt::AlignVCenter);
    row->addWidget(m_uncheckAll, 0, Qt::AlignVCenter);
    // Fills the label, which was created empty, so the wording is built in one place.
    setCounts(selected, total);
}

// Numbers are written in the default locale, so an English one shows 1234 as "1,234".
void SelectAllBar::setCounts(qsizetype selected, qsizetype total)
{
    //: How many items of a list are checked: "3 of 12 selected"
    m_count->setText(tr("%1 of %2 selected").arg(QLocale().toString(selected), QLocale().toString(total)));
}

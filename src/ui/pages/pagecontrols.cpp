/*
 * Builds the buttons, hints, option menus and failure lines that the tool pages share, so they get
 * the same fonts, colours and keys. The make functions hand the given parent to the new widget,
 * and pressFocusedButton turns a Return or Enter key event into a press of a button. OptionMenu
 * and FailureList are small widgets that are filled from outside.
 */
#include "ui/pages/pagecontrols.h"

#include "ui/components/symbollabel.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/shortcuts.h"
#include "ui/styledbutton.h"
#include "ui/textstyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

StyledButton* makeActionButton(const QString& text, QWidget* parent)
{
    auto* button = new StyledButton(text, PillButtonStyle { Palette::accent(), Palette::textOnAccent() }, parent);
    nameShortcut(button, Qt::Key_Return, QCoreApplication::translate("PageControls", "Start the scan"));
    return button;
}

StyledButton* makeConfirmButton(QWidget* parent)
{
    return new StyledButton(QString(), PillButtonStyle { Palette::danger(), Palette::textOnAccent() }, parent);
}

StyledButton* makeCancelButton(QWidget* parent)
{
    auto* button = new StyledButton(QCoreApplication::translate("PageControls", "Cancel"), GhostButtonStyle {}, parent);
    setShortcut(button, Qt::Key_Escape, QCoreApplication::translate("PageControls", "Leave the preview"));
    return button;
}

void setButtonAvailable(StyledButton* button, bool available)
{
    button->setEnabled(available);
    button->setOpacity(available ? 1.0 : 0.4);
}

bool pressFocusedButton(QWidget* page, QKeyEvent* event, QAbstractButton* fallback)
{
    // Enter on the number pad arrives with KeypadModifier, so that one is masked out. Ctrl+Return
    // or Shift+Return is left to others.
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (!button || !page->isAncestorOf(button))
        button = fallback;
    // A focused button of the page that is disabled ends the search here: the fallback is not
    // tried in its place.
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    // The button shows as pressed first and emits clicked a moment later, after this function has
    // returned true.
    button->animateClick();
    event->accept();
    return true;
}

QLabel* makeHint(const QString& text, QWidget* parent)
{
    QLabel* hint = makeLabel(text, Fonts::system(11), Palette::textMuted(), parent);
    hint->setWordWrap(true);
    return hint;
}

OptionMenu::OptionMenu(const QString& title, const QStringList& labels, QWidget* parent)
    : QWidget(parent)
{
    m_title = makeLabel(title, Fonts::system(13), Palette::textPrimary(), this);
    m_menu = makeMenu(labels, Fonts::system(13), Palette::accent(), this);
    m_title->setBuddy(m_menu);
    labelMenu(m_menu, title);
    // QComboBox emits activated for the user's choices, not for changes made by code, and also
    // when the user picks the current option again.
    connect(m_menu, &QComboBox::activated, this, &OptionMenu::chosen);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_title, 0, Qt::AlignVCenter);
    row->addWidget(m_menu, 0, Qt::AlignVCenter);
    row->addStretch(1);
}

void OptionMenu::setCurrentIndex(int index)
{
    // Holds back the menu's signals, so code connected to menu() does not take this change for a
    // choice.
    const QSignalBlocker quiet(m_menu);
    m_menu->setCurrentIndex(index);
}

FailureList::FailureList(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(6);
    setVisible(false);
}

void FailureList::setLines(const QStringList& lines)
{
    if (lines == m_lines)
        return;
    m_lines = lines;
    // takeAt hands over the layout item but leaves its widget alone, so both are deleted here. It
    // returns null once the layout is empty, which ends the loop.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString& line : lines)
        m_layout->addWidget(
            new SymbolLabel(QStringLiteral("xmark.circle.fill"), line, Fonts::system(11), Palette::error(), this));
    setVisible(!lines.isEmpty());
}

#pragma once

#include <QAccessible>
#include <QObject>

class QWidget;

// What screen readers hear of the widgets that draw their own text: their text as their name, and
// a role that says what they are (a heading, a text, an alert).
namespace Accessibility {

// Makes the interfaces of those widgets known to Qt's accessibility, once; called by each of
// them when it is made, before anyone asks for its interface.
void installInterfaces();

// Tells screen readers that the widget is an alert to be spoken now. Qt passes the event on only
// while a screen reader listens; the announcer below hears of every one.
void announce(QWidget* widget);

// Reports each alert announced, whether a screen reader listens or not.
class Announcer : public QObject {
    Q_OBJECT
signals:
    void announced(QWidget* widget);
};
Announcer& announcer();

} // namespace Accessibility

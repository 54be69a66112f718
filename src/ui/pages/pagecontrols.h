#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <utility>

class QAbstractButton;
class QComboBox;
class QKeyEvent;
class QLabel;
class QVBoxLayout;
class StyledButton;

// The primary action of a step ("Scan Files"): a pill in the accent colour.
StyledButton* makeActionButton(const QString& text, QWidget* parent = nullptr);
// A confirmation that moves or deletes files: a pill in the danger colour.
StyledButton* makeConfirmButton(QWidget* parent = nullptr);
// The Cancel button: a ghost button.
StyledButton* makeCancelButton(QWidget* parent = nullptr);
// Enables the button and draws it at full opacity, or disables it and draws it at 0.4.
void setButtonAvailable(StyledButton* button, bool available);

// When the key is Return or Enter: presses the page's focused button, as Space does, or else the
// fallback (the scan) while it is shown and enabled; true when it pressed one.
bool pressFocusedButton(QWidget* page, QKeyEvent* event, QAbstractButton* fallback = nullptr);

// An explanatory line under a control: 11 pixels, muted, wrapped.
QLabel* makeHint(const QString& text, QWidget* parent = nullptr);

// A titled menu of options, tinted in the accent colour.
class OptionMenu : public QWidget {
    Q_OBJECT
public:
    OptionMenu(const QString& title, const QStringList& labels, QWidget* parent = nullptr);

    QComboBox* menu() const { return m_menu; }
    QLabel* titleLabel() const { return m_title; }
    // Shows the option at the index without reporting a choice.
    void setCurrentIndex(int index);

signals:
    // The user chose the option at the index.
    void chosen(int index);

private:
    QLabel* m_title;
    QComboBox* m_menu;
};

// The failure lines under a result banner: one "xmark.circle.fill" line per text, in the error colour.
class FailureList : public QWidget {
    Q_OBJECT
public:
    explicit FailureList(QWidget* parent = nullptr);

    // Replaces the lines.
    void setLines(const QStringList& lines);
    QStringList lines() const { return m_lines; }

private:
    QStringList m_lines;
    QVBoxLayout* m_layout;
};

// Calls action whenever the value that read gives has changed after a notification of signal,
// and not when the notification repeats the same value.
template <typename Sender, typename Signal, typename Read, typename Action>
void onValueChange(Sender* sender, Signal signal, QObject* context, Read read, Action action)
{
    auto last = std::make_shared<decltype(read())>(read());
    QObject::connect(sender, signal, context, [last, read = std::move(read), action = std::move(action)] {
        auto now = read();
        if (now == *last)
            return;
        *last = std::move(now);
        action();
    });
}

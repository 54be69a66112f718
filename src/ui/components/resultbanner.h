#pragma once

#include "workflows/resultstyle.h"

#include <QColor>
#include <QWidget>

class StyledButton;
class SymbolLabel;

// A result message with the icon and colour of its style, on a tinted rounded rectangle, and on
// its right the actions "Undo" and "Show in Files" where the page offers them.
class ResultBanner : public QWidget {
    Q_OBJECT

public:
    using Style = ResultStyle;

    ResultBanner(const QString& message, Style style, QWidget* parent = nullptr);

    QString message() const { return m_message; }
    // Sets the message; a banner in view announces a new one to screen readers, as one that
    // appears does.
    void setMessage(const QString& message);
    void setBannerStyle(Style style);
    // Shows or hides the two actions.
    void setActions(bool undo, bool showInFiles);
    Style style() const { return m_style; }

    // The symbol that stands for the style.
    static QString iconName(Style style);
    // The colour of the style.
    static QColor color(Style style);

    SymbolLabel* content() const { return m_content; }
    StyledButton* undoButton() const { return m_undo; }
    StyledButton* showInFilesButton() const { return m_showInFiles; }

signals:
    void undoRequested();
    void showInFilesRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Style m_style;
    QString m_message;
    SymbolLabel* m_content;
    StyledButton* m_undo;
    StyledButton* m_showInFiles;
};

#pragma once

#include <QLabel>

class QTextLayout;

// A plain-text label that wraps at word boundaries and, inside a word longer than the width (a
// path without spaces), between any two characters. It never needs more width than one character,
// so a long line makes it taller, never its parents wider.
class WrapLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrapLabel(const QString& text = {}, QWidget* parent = nullptr);

    // The number of lines the text takes at the width.
    int lineCount(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in lines of the width; the height the lines take.
    int layOut(QTextLayout& layout, int width) const;
};

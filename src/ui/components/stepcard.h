#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

// One numbered step of a page: a round number badge, the title in capitals, then the step's views,
// on a rounded card.
class StepCard : public QWidget {
    Q_OBJECT

public:
    StepCard(int number, const QString& title, QWidget* parent = nullptr);

    // Appends a view to the step's content.
    void addContent(QWidget* view);
    // The layout that holds the step's content below the header.
    QVBoxLayout* contentLayout() const { return m_layout; }

    int number() const { return m_number; }
    QLabel* numberLabel() const { return m_numberLabel; }
    QLabel* titleLabel() const { return m_titleLabel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_number;
    QLabel* m_numberLabel;
    QLabel* m_titleLabel;
    QVBoxLayout* m_layout;
};

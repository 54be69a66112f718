#pragma once

#include <QWidget>

class PlainButton;
class QLabel;

// "{selected} of {total} selected" with the buttons "Check All" and "Uncheck All".
class SelectAllBar : public QWidget {
    Q_OBJECT

public:
    SelectAllBar(qsizetype selected, qsizetype total, QWidget* parent = nullptr);

    void setCounts(qsizetype selected, qsizetype total);

    QLabel* countLabel() const { return m_count; }
    PlainButton* checkAllButton() const { return m_checkAll; }
    PlainButton* uncheckAllButton() const { return m_uncheckAll; }

signals:
    void checkAll();
    void uncheckAll();

private:
    QLabel* m_count;
    PlainButton* m_checkAll;
    PlainButton* m_uncheckAll;
};

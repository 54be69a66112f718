#pragma once

#include "ui/components/capsulelabel.h"

#include <functional>

// "{count} {noun}" on a capsule in the danger colour; the noun is shown as given. Or the whole text
// for the count, as given.
class CountPill : public CapsuleLabel {
    Q_OBJECT

public:
    CountPill(qsizetype count, const QString& noun, QWidget* parent = nullptr);
    // The whole text for each count, for wordings whose words change with the number.
    using CountText = std::function<QString(qsizetype)>;
    CountPill(qsizetype count, CountText text, QWidget* parent = nullptr);

    void setCount(qsizetype count);
    void setNoun(const QString& noun);

private:
    void refresh();

    qsizetype m_count;
    QString m_noun;
    CountText m_text; // instead of the noun, when given
};

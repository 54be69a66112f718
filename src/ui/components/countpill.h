#pragma once

#include "ui/components/capsulelabel.h"

// "{count} {noun}" on a capsule in the danger colour; the noun is shown as given.
class CountPill : public CapsuleLabel {
    Q_OBJECT

public:
    CountPill(qsizetype count, const QString& noun, QWidget* parent = nullptr);

    void setCount(qsizetype count);
    void setNoun(const QString& noun);

private:
    void refresh();

    qsizetype m_count;
    QString m_noun;
};

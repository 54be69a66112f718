#pragma once

#include "ui/components/capsulelabel.h"

#include <functional>

// A count on a capsule in the danger colour: "{count} {noun}", the noun shown as given, or a whole
// sentence made from the count, so that each language can choose its own plural form.
class CountPill : public CapsuleLabel {
    Q_OBJECT

public:
    // Words the count, e.g. tr("%Ln files will be moved", nullptr, count).
    using Wording = std::function<QString(qsizetype count)>;

    CountPill(qsizetype count, const QString& noun, QWidget* parent = nullptr);
    CountPill(qsizetype count, Wording wording, QWidget* parent = nullptr);

    void setCount(qsizetype count);
    void setNoun(const QString& noun);
    void setWording(Wording wording);

private:
    void refresh();

    qsizetype m_count;
    QString m_noun;
    Wording m_wording;
};

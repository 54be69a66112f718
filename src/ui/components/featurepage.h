#pragma once

#include "ui/feature.h"

#include <QScrollArea>

class GradientText;
class QLabel;
class QVBoxLayout;

// The frame of a tool's page: a vertical scroll view with the tool's title and subtitle on top and
// the page's own views below, 20 pixels apart, in a column at most 860 pixels wide.
class FeaturePage : public QScrollArea {
    Q_OBJECT

public:
    explicit FeaturePage(Feature feature, QWidget* parent = nullptr);

    Feature feature() const { return m_feature; }

    // Appends a view below the header and the views already added.
    void addContent(QWidget* view);
    // The column layout that holds the header and the content.
    QVBoxLayout* contentLayout() const { return m_column; }

    // Scrolls, once pending layouts have settled, so that first and last are in view, or as much
    // from first downwards as fits.
    void reveal(QWidget* first, QWidget* last);

    GradientText* titleView() const { return m_title; }
    QLabel* subtitleLabel() const { return m_subtitle; }

private:
    Feature m_feature;
    GradientText* m_title;
    QLabel* m_subtitle;
    QVBoxLayout* m_column;
};

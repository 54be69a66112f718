#pragma once

#include "ui/feature.h"

#include <QScrollArea>

class FolderPickerRow;
class GradientText;
class MetadataSourcePicker;
class QMimeData;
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

    // Where dropped files go: a folder, or an audio file's folder, is chosen in folderRow; a CSV
    // file dropped on picker is loaded by it.
    void setDropTargets(FolderPickerRow* folderRow, MetadataSourcePicker* picker = nullptr);

    // Scrolls, once pending layouts have settled, so that first and last are in view, or as much
    // from first downwards as fits.
    void reveal(QWidget* first, QWidget* last);

    GradientText* titleView() const { return m_title; }
    QLabel* subtitleLabel() const { return m_subtitle; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What a drop does: choose a folder or load a CSV file, with that path; nothing without a path.
    struct Drop {
        bool csv = false;
        QString path;
    };
    // What dropping the data at the point of the viewport would do.
    Drop dropOf(const QMimeData* data, QPoint point) const;

    Feature m_feature;
    FolderPickerRow* m_folderRow = nullptr;
    MetadataSourcePicker* m_picker = nullptr;
    GradientText* m_title;
    QLabel* m_subtitle;
    QVBoxLayout* m_column;
};

#include "ui/components/folderpickerrow.h"

#include "ui/components/elidedlabel.h"
#include "ui/components/symbolview.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/shortcuts.h"
#include "ui/styledbutton.h"
#include "ui/textstyle.h"

#include <QHBoxLayout>

FolderPickerRow::FolderPickerRow(QWidget* parent)
    : QWidget(parent)
    , m_chooser([this](QWidget* parent) { return chooseFolder(parent, dialogStart()); })
{
    m_symbol = new SymbolView(QStringLiteral("folder.fill"), Palette::gold(), 16, this);
    m_path = new ElidedLabel(QString(), this);
    m_path->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_button = new StyledButton(QString(), PillButtonStyle { Palette::gold(), Palette::backgroundDeep() }, this);
    connect(m_button, &StyledButton::clicked, this, &FolderPickerRow::choose);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(m_symbol, 0, Qt::AlignVCenter);
    row->addWidget(m_path, 1, Qt::AlignVCenter);
    row->addWidget(m_button, 0, Qt::AlignVCenter);
    refresh();
}

void FolderPickerRow::setFolder(const std::optional<QString>& folder)
{
    m_folder = folder;
    refresh();
}

void FolderPickerRow::setChooser(PathChooser chooser)
{
    m_chooser = std::move(chooser);
}

void FolderPickerRow::setNextFocus(FocusRingButton* next)
{
    m_next = next;
}

void FolderPickerRow::choose()
{
    // Whether the user came with the keyboard, asked before the dialog takes the focus away.
    const bool keyboard = m_button->showsFocusRing();
    const std::optional<QString> chosen = m_chooser(window());
    if (!chosen)
        return;
    emit picked(*chosen);
    // The page has redrawn for the new folder; for the keyboard user the next step takes the
    // focus, so that Return goes on rather than opening the dialog again.
    if (keyboard && m_next && m_next->isVisible() && m_next->isEnabled())
        m_next->takeFocus(true);
}

void FolderPickerRow::pick(const QString& folder)
{
    emit picked(folder);
}

QString FolderPickerRow::dialogStart() const
{
    return folderDialogStart(m_folder);
}

void FolderPickerRow::refresh()
{
    const QFont font = Fonts::system(13, QFont::Normal, Fonts::Design::monospaced);
    if (m_folder) {
        m_path->setText(*m_folder);
        styleText(m_path, font, Palette::textPrimary());
        m_button->setText(tr("Change…"));
        m_button->setAccessibleName(tr("Change folder"));
    } else {
        m_path->setText(tr("No folder selected"));
        styleText(m_path, font, Palette::textMuted());
        m_button->setText(tr("Select Folder…"));
        m_button->setAccessibleName({});
    }
    m_path->setToolTip(m_folder.value_or(QString()));
    // A new text drops the button's shortcut (Qt takes its mnemonic instead).
    setShortcut(m_button, QKeySequence::Open, tr("Choose a folder"));
    m_button->updateGeometry();
}

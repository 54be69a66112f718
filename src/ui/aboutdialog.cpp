/*
 * Builds the About dialog once, in its constructor: the labels and button are created first and
 * then arranged in nested layouts. The library list is gathered from the tag, engine and model
 * sides, so a library added to one of those lists shows up here without a change. All widgets have
 * the dialog as parent, which deletes them with itself.
 */
#include "ui/aboutdialog.h"

#include "engines/enginelibraries.h"
#include "tags/taglibraries.h"
#include "ui/fonts.h"
#include "ui/gradienttext.h"
#include "ui/palette.h"
#include "ui/styledbutton.h"
#include "ui/tessarinapp.h"
#include "ui/textstyle.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("About Tessarin"));
    Palette::fillBackground(this, Palette::background());

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(TessarinApp::appIconResource()).pixmap(72, 72));
    auto* name = new GradientText(u"Tessarin"_s,
        Fonts::italic(Fonts::system(30, QFont::ExtraBold, Fonts::Design::serif)), Palette::brandGradient(), this);
    m_version = makeLabel(
        tr("Version %1").arg(TessarinApp::version()), Fonts::system(13, QFont::DemiBold), Palette::textPrimary(), this);
    QLabel* purpose = makeLabel(tr("Tidies a folder tree of music files: renames them, moves duplicate copies to the "
                                   "Trash and sorts them into folders."),
        Fonts::system(12), Palette::textSecondary(), this);
    purpose->setWordWrap(true);
    m_licence = makeLabel(
        tr("Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later)."),
        Fonts::system(12), Palette::textSecondary(), this);
    m_licence->setWordWrap(true);

    // One line per library; one that reports no version is shown by name alone, without a trailing
    // space.
    QStringList lines;
    for (const LibraryVersion& library : libraries())
        lines.append(library.version.isEmpty() ? library.name : library.name + u' ' + library.version);
    QLabel* builtWith = makeLabel(tr("Built on"), Fonts::system(12, QFont::Bold), Palette::gold(), this);
    m_libraries = makeLabel(
        lines.join(u'\n'), Fonts::system(11, QFont::Normal, Fonts::Design::monospaced), Palette::textSecondary(), this);
    // Lets the user copy the versions, for instance into a problem report.
    m_libraries->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_close = new StyledButton(tr("Close"), GhostButtonStyle {}, this);
    // Closing goes through accept, so the dialog ends with the accepted result.
    connect(m_close, &StyledButton::clicked, this, &AboutDialog::accept);

    auto* heading = new QVBoxLayout;
    heading->setSpacing(4);
    heading->addWidget(name, 0, Qt::AlignLeft);
    heading->addWidget(m_version);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(heading, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_close);

    // Constructed with the dialog, this becomes its top-level layout; the nested ones join it
    // through addLayout and pass to its ownership.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addWidget(purpose);
    layout->addWidget(m_licence);
    layout->addSpacing(4);
    layout->addWidget(builtWith);
    layout->addWidget(m_libraries);
    // Takes up spare height, so the button row stays at the bottom when the dialog is enlarged.
    layout->addStretch(1);
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

QList<LibraryVersion> AboutDialog::libraries()
{
    // qVersion reports the Qt loaded at run time, which may be newer than the one compiled
    // against. Qt leads the list, and the order here is the order shown.
    return QList<LibraryVersion> { { u"Qt"_s, QString::fromLatin1(qVersion()) } } + LibraryVersions::tags()
        + LibraryVersions::engines() + LibraryVersions::model();
}

/*
 * Shows the chosen source of song data and the state of a CSV file that its owner loads. User
 * actions either change the selection or emit csvChosen(); the owner answers through the setters
 * for path, contents, error and loading. Each setter returns early on an equal value, otherwise
 * stores it and calls refresh(), which derives all the widgets from the fields. The setters with a
 * signal emit it last, so listeners find the picker already up to date.
 */
#include "ui/components/metadatasourcepicker.h"

#include "model/paths.h"
#include "ui/components/capsulelabel.h"
#include "ui/components/elidedlabel.h"
#include "ui/components/symbollabel.h"
#include "ui/components/symbolview.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/styledbutton.h"
#include "ui/textstyle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

MetadataSourcePicker::MetadataSourcePicker(const QString& label, const QList<MetadataSource>& sources, QWidget* parent)
    : QWidget(parent)
    , m_sources(sources)
    , m_selection(sources.isEmpty() ? MetadataSource::fileMetadata : sources.constFirst())
    , m_chooser(chooseCSVFile)
{
    // The menu with its title.
    auto* title = makeLabel(label, Fonts::system(13), Palette::textPrimary(), this);
    QStringList labels;
    for (const MetadataSource source : m_sources)
        labels.append(::label(source));
    m_menu = makeMenu(labels, Fonts::system(13), Palette::accent(), this);
    // No buddy for the title: it would turn the '&' of "Read song & artist from" into a mnemonic.
    labelMenu(m_menu, label);
    // activated comes only from the user, not from setCurrentIndex(), so refresh() can set the
    // menu without coming back here.
    connect(m_menu, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < m_sources.size())
            setSelection(m_sources.at(index));
    });
    auto* menuRow = new QHBoxLayout;
    menuRow->setSpacing(8);
    menuRow->addWidget(title, 0, Qt::AlignVCenter);
    menuRow->addWidget(m_menu, 0, Qt::AlignVCenter);
    menuRow->addStretch(1);

    // The CSV row.
    m_csvRow = new QWidget(this);
    auto* tableSymbol = new SymbolView(QStringLiteral("tablecells"), Palette::gold(), 16, m_csvRow);
    m_csvName = new ElidedLabel(QString(), m_csvRow);
    m_csvName->setElideMode(Qt::ElideMiddle);
    m_trackCount = new CapsuleLabel(
        Fonts::system(11, QFont::Bold), Palette::backgroundDeep(), Palette::gold(), QMargins(8, 3, 8, 3), m_csvRow);
    m_uploadButton = new StyledButton(QString(), GhostButtonStyle {}, m_csvRow);
    connect(m_uploadButton, &StyledButton::clicked, this, &MetadataSourcePicker::upload);
    auto* csvLayout = new QHBoxLayout(m_csvRow);
    csvLayout->setContentsMargins(0, 0, 0, 0);
    csvLayout->setSpacing(12);
    csvLayout->addWidget(tableSymbol, 0, Qt::AlignVCenter);
    csvLayout->addWidget(m_csvName, 0, Qt::AlignVCenter);
    csvLayout->addWidget(m_trackCount, 0, Qt::AlignVCenter);
    csvLayout->addStretch(1);
    csvLayout->addWidget(m_uploadButton, 0, Qt::AlignVCenter);

    m_error = new SymbolLabel(
        QStringLiteral("exclamationmark.triangle.fill"), QString(), Fonts::system(12), Palette::warning(), this);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    stack->addLayout(menuRow);
    stack->addWidget(m_csvRow);
    stack->addWidget(m_error);
    // Needs all the widgets above, and puts texts and visibility in place before the first show.
    refresh();
}

void MetadataSourcePicker::setSelection(MetadataSource selection)
{
    // The early return also ends the loop when a listener hands the same value back.
    if (m_selection == selection)
        return;
    m_selection = selection;
    refresh();
    emit selectionChanged(selection);
}

void MetadataSourcePicker::setCsvURL(const std::optional<QString>& csvURL)
{
    if (m_csvURL == csvURL)
        return;
    m_csvURL = csvURL;
    refresh();
    emit csvURLChanged(csvURL);
}

void MetadataSourcePicker::setCsv(const std::optional<ExportifyCSV>& csv)
{
    // Equal when both are empty or both hold equal contents. The order matters: once has_value()
    // matches, an empty csv ends the test before either is dereferenced.
    const bool same = m_csv.has_value() == csv.has_value() && (!csv || *m_csv == *csv);
    if (same)
        return;
    m_csv = csv;
    refresh();
    emit csvChanged();
}

void MetadataSourcePicker::setCsvError(const std::optional<QString>& csvError)
{
    if (m_csvError == csvError)
        return;
    m_csvError = csvError;
    refresh();
    emit csvErrorChanged(csvError);
}

void MetadataSourcePicker::setChooser(PathChooser chooser)
{
    m_chooser = std::move(chooser);
}

// Unlike the other value setters this one emits nothing: loading is only reported to the picker,
// not by it.
void MetadataSourcePicker::setCsvLoading(bool csvLoading)
{
    if (m_csvLoading == csvLoading)
        return;
    m_csvLoading = csvLoading;
    refresh();
}

void MetadataSourcePicker::upload()
{
    // A cancelled dialog gives no value and changes nothing. A chosen path is only emitted; the
    // row keeps its old name until setCsvURL() is called.
    if (const std::optional<QString> chosen = m_chooser(window()))
        emit csvChosen(*chosen);
}

void MetadataSourcePicker::choose(const QString& path)
{
    // Switching first means that listeners hear selectionChanged(), if the source changes, before
    // csvChosen(). Callers should check offersCsv(), as the page does for drops: a source not in
    // the list would leave the menu without a current entry.
    setSelection(MetadataSource::exportifyCSV);
    emit csvChosen(path);
}

void MetadataSourcePicker::refresh()
{
    const qsizetype index = m_sources.indexOf(m_selection);
    // A selection missing from the list gives -1, which clears the menu's current entry.
    m_menu->setCurrentIndex(int(index));

    const bool showCsv = m_selection == MetadataSource::exportifyCSV;
    m_csvRow->setVisible(showCsv);
    // An error kept from an earlier load stays hidden while another source is selected, and shows
    // again on return to the CSV source.
    m_error->setVisible(showCsv && m_csvError.has_value());

    const QFont nameFont = Fonts::system(12, QFont::Normal, Fonts::Design::monospaced);
    if (m_csvURL) {
        m_csvName->setText(Paths::lastComponent(*m_csvURL));
        styleText(m_csvName, nameFont, Palette::textPrimary());
        m_uploadButton->setText(tr("Change…"));
        // Beside the folder's "Change…", screen readers tell the two apart by name.
        m_uploadButton->setAccessibleName(tr("Change CSV file"));
    } else {
        m_csvName->setText(tr("No CSV uploaded"));
        styleText(m_csvName, nameFont, Palette::textMuted());
        m_uploadButton->setText(tr("Upload CSV…"));
        m_uploadButton->setAccessibleName({});
    }
    m_uploadButton->updateGeometry();
    // Must follow setText(), which clears the tooltip when the text changes. The row shows only
    // the file's name, so the whole path goes here.
    m_csvName->setToolTip(m_csvURL.value_or(QString()));

    // While a file loads, the capsule says so in place of the track count.
    m_trackCount->setVisible(m_csvLoading || m_csv.has_value());
    if (m_csvLoading)
        m_trackCount->setText(tr("Loading…"));
    else if (m_csv)
        //: The rows of the loaded CSV file; English keeps "tracks" for any count
        m_trackCount->setText(tr("%Ln tracks", nullptr, int(m_csv->size())));
    // No second file can be picked with the button until the owner reports the end of the load.
    m_uploadButton->setEnabled(!m_csvLoading);
    m_error->setText(m_csvError.value_or(QString()));
}

#include "ui/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace Fonts {

QFont system(int size, QFont::Weight weight, Design design)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // The generic family names are resolved by fontconfig to the system's own choice for each
    // design; the style hint covers font back ends that do not know those names.
    switch (design) {
    case Design::standard:
        font.setStyleHint(QFont::SansSerif);
        break;
    case Design::serif:
        font.setFamilies({ QStringLiteral("serif") });
        font.setStyleHint(QFont::Serif);
        break;
    case Design::monospaced:
        font.setFamilies({ QStringLiteral("monospace") });
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
        break;
    }
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

QFont italic(QFont font)
{
    font.setItalic(true);
    return font;
}

QFont spaced(QFont font, qreal spacing)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

int lineHeight(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int below = qMax(metrics.descent(), metrics.tightBoundingRect(QStringLiteral("_gjpqy")).bottom() + 1);
    return metrics.ascent() + below;
}

} // namespace Fonts

/*
 * Collects fonts, colours and tinted symbols into plain look structs, so the row delegates need
 * not choose any themselves. Both functions take the device pixel ratio because the symbols are
 * rendered for it here; a look made for one ratio has to be made again for another. The two looks
 * share the stripe or card tint, the focus colour and the check box symbols, so plan rows and
 * group rows match.
 */
#include "ui/pages/rowlooks.h"

#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/palette.h"

namespace {
// Has to fit the check box column of PlanRowDelegate, which is 20 wide, leaving 2 on either side.
constexpr int checkSymbol = 16; // the 15-point check box symbol
constexpr int arrowSymbol = 10;
constexpr int trashSymbol = 11;
constexpr int sealSymbol = 13;
} // namespace

// The pages differ only in the two values passed in: the rename page gives an empty suffix, the
// restructure page gold and a slash.
PlanRowLook planRowLook(const QColor& targetColor, const QString& suffix, qreal devicePixelRatio)
{
    PlanRowLook look;
    // With a fixed character width, the names of successive rows line up and small differences are
    // easier to spot.
    look.font = Fonts::system(12, QFont::Normal, Fonts::Design::monospaced);
    look.stripe = Palette::withOpacity(Palette::surfaceHighlight(), 0.5);
    look.nameColor = Palette::textSecondary();
    look.targetColor = targetColor;
    look.focusColor = Palette::withOpacity(Palette::textOnAccent(), 0.7);
    // Both states use the same symbol size, so toggling a plan moves nothing in the row.
    look.checkOn
        = Icons::tinted(QStringLiteral("checkmark.square.fill"), Palette::accent(), checkSymbol, devicePixelRatio);
    look.checkOff = Icons::tinted(QStringLiteral("square"), Palette::textMuted(), checkSymbol, devicePixelRatio);
    look.arrow = Icons::tinted(QStringLiteral("arrow.right"), Palette::accent(), arrowSymbol, devicePixelRatio);
    // The row delegate does not append this itself; PlanReviewPanel hands it to PlanListModel.
    look.targetSuffix = suffix;
    return look;
}

GroupRowLook groupRowLook(qreal devicePixelRatio)
{
    GroupRowLook look;
    // The sizes fall from 12 for the keeper through 11 for the paths to 10 for the folder, and
    // only the keeper is bold.
    look.keeperFont = Fonts::system(12, QFont::Bold, Fonts::Design::monospaced);
    look.folderFont = Fonts::system(10, QFont::Normal, Fonts::Design::monospaced);
    look.pathFont = Fonts::system(11, QFont::Normal, Fonts::Design::monospaced);
    look.card = Palette::withOpacity(Palette::surfaceHighlight(), 0.5);
    look.keeperColor = Palette::success();
    look.folderColor = Palette::textMuted();
    look.pathColor = Palette::textSecondary();
    look.focusColor = Palette::withOpacity(Palette::textOnAccent(), 0.7);
    look.seal = Icons::tinted(QStringLiteral("checkmark.seal.fill"), Palette::success(), sealSymbol, devicePixelRatio);
    look.checkOn
        = Icons::tinted(QStringLiteral("checkmark.square.fill"), Palette::accent(), checkSymbol, devicePixelRatio);
    look.checkOff = Icons::tinted(QStringLiteral("square"), Palette::textMuted(), checkSymbol, devicePixelRatio);
    // One symbol in two colours, so the on and off states differ by tint alone and take the same
    // room.
    look.trashOn = Icons::tinted(QStringLiteral("trash"), Palette::danger(), trashSymbol, devicePixelRatio);
    look.trashOff = Icons::tinted(QStringLiteral("trash"), Palette::textMuted(), trashSymbol, devicePixelRatio);
    // A free function has no tr of its own, so the text is looked up in the context of
    // GroupRowDelegate. It is translated when the look is made, so a later change of language
    // needs a new look.
    look.keepLabel = GroupRowDelegate::tr("Keep this copy");
    look.keepFont = Fonts::system(10, QFont::DemiBold);
    look.keepColor = Palette::textPrimary();
    look.keepOutline = Palette::withOpacity(Palette::textMuted(), 0.6);
    look.keepFill = Palette::surface();
    return look;
}

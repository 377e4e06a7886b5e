/*
 * Defines each colour as an inline variable, so the whole program shares one object and a chat
 * colour changed in one source file is seen in all the others. Only the chat colours can be
 * written; the rest are constant. Some colours exist both as a string for text and as a QColor,
 * and the two have to be edited together to keep matching.
 */
#pragma once

#include <QColor>
#include <QString>

/// The shared palette.
namespace Tessaryne::CustomColors {

// The player can change these.
inline QColor galaxyChatColor{242, 211, 24};
inline QColor systemChatColor{153, 51, 255};
inline QColor bazaarChatColor{255, 255, 255};
inline QColor allianceChatColor{24, 219, 124};
inline QColor privateChatColor{0, 102, 255};

// For colour tags.
inline const QString whiteColorString = "#FFFFFFFF";
inline const QString greyColorString = "#c1c1c1FF";
inline const QString redColorString = "#E52D1BFF";
// Six digits only, so unlike its neighbours it carries no opacity.
inline const QString darkRedColorString = "#c62100";
// The same colour as yellowMainColor: F2, D3 and 18 are 242, 211 and 24, and the closing FF is the
// opacity. QColor reads eight digits as #AARRGGBB, with opacity first, so these strings do not
// suit its constructor.
inline const QString yellowColorString = "#F2D318FF";
inline const QString orangeColorString = "#ff9000FF";
inline const QString greenColorString = "#16C659FF";
inline const QString blueColorString = "#459FD0FF";
inline const QString purpleColorString = "#60069bFF";
inline const QString tealColorString = "#30d1beFF";
inline const QString eliteColorString = "#C00067FF";
inline const QString alienColorString = "#F55000FF";

inline constexpr QColor visible{255, 255, 255};
// White like `visible`, so that a blend between the two changes nothing but the opacity.
inline constexpr QColor invisible{255, 255, 255, 0};
// Starts equal to galaxyChatColor but stays fixed when the player changes that one.
inline constexpr QColor yellowMainColor{242, 211, 24};
inline constexpr QColor hologramColor{92, 33, 137};
inline constexpr QColor blueResearchColor{69, 159, 208};
// The fourth number is the opacity out of 255, here about 47%. Red, green and blue are those of
// greenHPBarColor.
inline constexpr QColor greenConnectionColor{23, 207, 61, 120};
inline constexpr QColor redConnectionColor{190, 28, 29, 120};
// Darker than greyColorString, whose channels are 193 each.
inline constexpr QColor greyColor{166, 166, 166};
inline constexpr QColor greenHPBarColor{23, 207, 61};
inline constexpr QColor redHPBarColor{190, 28, 29};
inline constexpr QColor energyColor{0, 176, 151};
inline constexpr QColor unexploredColor{226, 226, 226};
inline constexpr QColor uninhabitedColor{0, 181, 76};
inline constexpr QColor habitedColor{247, 214, 76};
inline constexpr QColor habitedByMeColor{0, 112, 255};
inline constexpr QColor invadedColor{142, 13, 13};
// GetModuleQualityColor gives this and the next three for qualities 1 to 4, so a change here also
// recolours the bonuses in module descriptions.
inline constexpr QColor uncommonGlowColor{9, 214, 2};
inline constexpr QColor rareGlowColor{74, 78, 194};
inline constexpr QColor eliteGlowColor{135, 9, 224};
inline constexpr QColor legendaryGlowColor{217, 128, 20};
inline constexpr QColor weaponComponentGlowColor{125, 0, 11};
inline constexpr QColor supportComponentGlowColor{0, 91, 36};
inline constexpr QColor alienGreyColor{77, 77, 77};
inline constexpr QColor alienOrangeColor{171, 54, 17};
inline constexpr QColor UNBlueColor{0, 0, 53};
inline constexpr QColor UNWhiteColor{180, 180, 180};
inline constexpr QColor primaryWhiteColor{241, 241, 241};
inline constexpr QColor repairGreenColor{67, 183, 66};
inline constexpr QColor shieldBlueColor{58, 137, 195};
inline constexpr QColor empYellowColor{255, 233, 0};
inline constexpr QColor nukeOrangeColor{212, 145, 39};
inline constexpr QColor destroyerRedColor{125, 0, 0};
inline constexpr QColor frigateGreenColor{102, 224, 162};
inline constexpr QColor dreadnoughtGreenColor{124, 255, 0};
inline constexpr QColor capitalShipPurpleColor{103, 31, 64};
inline constexpr QColor wranglerBrownColor{147, 97, 49};
inline constexpr QColor dailyEntryWormholeColor{0, 235, 255, 125};
inline constexpr QColor hubEntryColor{255, 142, 0, 125};
inline constexpr QColor greenBGColor{9, 149, 57, 58};
inline constexpr QColor redBGColor{147, 19, 19, 60};
inline constexpr QColor activeBattleGreenColor{74, 159, 85, 200};
inline constexpr QColor incomingBattleRedColor{255, 0, 33, 200};
inline constexpr QColor incomingAllyBattleOrangeColor{255, 132, 0, 200};

} // namespace Tessaryne::CustomColors

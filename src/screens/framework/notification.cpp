/*
 * Shows a timed notice and, for the special ids in the table, a button with its own text, colour
 * and action. Display remembers the id, and a press of the button looks it up again to find what
 * to run.
 */
#include "screens/framework/notification.h"

#include "catalogue/custom_colors.h"
#include "requests/battles.h"
#include "requests/star_map.h"
#include "scene/space/solar_system.h"
#include "screens/framework/menu.h"
#include "screens/progression/research_screen.h"

namespace Tessaryne {
namespace {

struct Special {
    const char* text;
    QColor color;
    void (*action)(Menu&);
};

/// The buttons that a notice from the server may carry, by its special id.
const std::map<quint8, Special> specials{
    {1,
     {"Open Research Screen", CustomColors::blueResearchColor,
      [](Menu& menu) {
          menu.CloseAllScreens();
          menu.research.OpenResearchScreen();
      }}},
    {2,
     {"Jump Fleet", CustomColors::destroyerRedColor,
      [](Menu& menu) { PacketHandling::MoveFleetToStar(menu.solarSystem.currentStarMapID); }}},
    {3, {"View Battle", CustomColors::destroyerRedColor, [](Menu&) { PacketHandling::SpecialButtonViewBattle(); }}},
};

} // namespace

void Notification::Display(const QString& title, const QString& message, float duration, quint8 specialID) {
    header.SetText(title);
    body.SetText(message);
    currentMode_ = specialID;
    // An id that is not in the table hides the button, and the lookups below run only for one that
    // is.
    specialButton.SetShown(specials.contains(specialID));
    if (specialButton.Shown()) {
        specialButton.SetText(specials.at(specialID).text);
        specialButton.SetColor(specials.at(specialID).color);
    }
    Show();
    // Without this, a notice raised 3 seconds into a 5-second one would be hidden by the old timer
    // after only 2.
    notificationCoroutine_.Stop();
    notificationCoroutine_ = After(engine::Seconds(duration), [this] { Hide(); });
}

void Notification::NotificationSpecialButton() {
    Hide();
    // The actions need the game scene's menu, so without one a press just hides the notice.
    if (const auto special = specials.find(currentMode_); special != specials.end() && Menu::instance)
        special->second.action(*Menu::instance);
}

} // namespace Tessaryne

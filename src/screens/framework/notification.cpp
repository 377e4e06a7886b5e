#include "screens/framework/notification.h"

#include "catalogue/custom_colors.h"
#include "requests/star_map.h"
#include "scene/space/solar_system.h"
#include "screens/framework/menu.h"

namespace Tessaryne {
namespace {

struct Special {
    const char* text;
    QColor color;
    void (*action)(Menu&);
};

/// The buttons that a notice from the server may carry, by its special id. A feature adds the one that leads to it.
const std::map<quint8, Special> specials{
    {2,
     {"Jump Fleet", CustomColors::destroyerRedColor,
      [](Menu& menu) { PacketHandling::MoveFleetToStar(menu.solarSystem.currentStarMapID); }}},
};

} // namespace

void Notification::Display(const QString& title, const QString& message, float duration, quint8 specialID) {
    header.SetText(title);
    body.SetText(message);
    currentMode_ = specialID;
    specialButton.SetShown(specials.contains(specialID));
    if (specialButton.Shown()) {
        specialButton.SetText(specials.at(specialID).text);
        specialButton.SetColor(specials.at(specialID).color);
    }
    Show();
    notificationCoroutine_.Stop();
    notificationCoroutine_ = After(engine::Seconds(duration), [this] { Hide(); });
}

void Notification::NotificationSpecialButton() {
    Hide();
    if (const auto special = specials.find(currentMode_); special != specials.end() && Menu::instance)
        special->second.action(*Menu::instance);
}

} // namespace Tessaryne

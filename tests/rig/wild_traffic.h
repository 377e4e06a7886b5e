#pragma once

#include "core/connection/presistant_manager.h"
#include "core/messages/battle.h"
#include "core/settings/configuration.h"
#include "engine/core/world.h"
#include "rig/message_types.h"
#include "rig/wild_values.h"
#include "screens/framework/main_view.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"

#include <random>
#include <vector>

namespace Tessaryne {

/// A maker of wild messages for one type of message.
struct WildKind {
    quint16 id;
    QByteArray (*make)(std::mt19937&);
};

/// A maker of wild messages for each type that the client registers, or only for those that need no login.
inline std::vector<WildKind> KindsRegistered(bool onlyOpen = false) {
    const Registry& registry = PresistantManager::instance->networkManager.registry;
    std::vector<WildKind> kinds;
    AllMessages::ForEach([&]<class Message>() {
        const Registry::Entry* entry = registry.Find(Message::id);
        if (entry && (!onlyOpen || entry->needs == Needs::Nothing))
            kinds.push_back({Message::id, [](std::mt19937& random) {
                                 return Serialize(WildValues::Make<Message>(random)).value();
                             }});
    });
    return kinds;
}

/// What a careless or hostile server sends a logged-in client: well-formed messages of every registered type,
/// filled with extreme values, in any order, and what the player does meanwhile. Seeded, so that a run can be
/// played again. Made once the client has started, as it asks the client which types it registers.
class WildTraffic {
public:
    int Roll(int sides) { return std::uniform_int_distribution(0, sides - 1)(random); }

    /// Servers send in streams of one kind, such as a list's rows or a battle's shots, so a third of the messages
    /// come from a few kinds that change now and then.
    void Refocus() {
        focus.clear();
        for (int count = 1 + Roll(5); count > 0; --count)
            focus.push_back(size_t(Roll(int(kinds.size()))));
    }

    /// One message, serialized. `Refocus` must have run once.
    QByteArray AnyMessage() {
        for (;;) {
            const WildKind& kind =
                kinds[Roll(3) ? size_t(Roll(int(kinds.size()))) : focus[size_t(Roll(int(focus.size())))]];
            // A new scene costs many frames' work, so the server orders one a tenth as often as it sends the rest.
            if (kind.id == SceneChangePacket::id && Roll(10) != 0)
                continue;
            // No frame can carry more.
            if (QByteArray payload = kind.make(random); payload.size() <= config.largestFrame)
                return payload;
        }
    }

    /// A battle whose ships sit in real slots, so that the shots, effects and health that follow find them.
    BattleShipsPacket Battle() {
        auto battle = WildValues::Make<BattleShipsPacket>(random);
        for (std::vector<Ship>* side : {&battle.attackerShipsArray, &battle.defenderShipsArray})
            for (size_t slot = 0; slot < side->size(); ++slot) {
                (*side)[slot].fleetSlotID = quint8(slot);
                (*side)[slot].currentHP = std::max((*side)[slot].currentHP, 1);
            }
        return battle;
    }

    /// What a player does meanwhile in the game scene: opens a screen from the main view's buttons or by going back
    /// to it, or closes everything.
    void Meddle(engine::World& world) {
        MainView& view = Menu::instance->mainView;
        std::vector<ui::Button*> buttons;
        for (ui::List<MenuButton>* list : {&view.dock, &view.rail, &view.tools})
            for (MenuButton& row : list->Rows())
                buttons.push_back(&row.button);
        const int roll = Roll(6);
        if (roll == 0) {
            world.input.keys.push_back(engine::Key::Escape);
        } else if (roll < 3) {
            Menu::instance->AddPreviousScreenViewed(ScreenID(1 + Roll(int(ScreenID::BattleManagement))));
            world.input.keys.push_back(engine::Key::Backspace);
        } else {
            buttons[size_t(Roll(int(buttons.size())))]->Click();
        }
    }

    std::mt19937 random;
    std::vector<WildKind> kinds = KindsRegistered();
    std::vector<size_t> focus;
};

} // namespace Tessaryne

#pragma once

#include "core/messages/land_units.h"
#include "engine/ui/list.h"

namespace Tessaryne {

/// The hull and armour that each family of land units starts with.
namespace UnitStats {
inline constexpr qint16 androidMaxHP = 15000, androidMaxArmor = 2000;
inline constexpr qint16 assblasterMaxHP = 20000, assblasterMaxArmor = 4000;
inline constexpr qint16 droneMaxHP = 9000, droneMaxArmor = 500;
inline constexpr qint16 tankMaxHP = 30000, tankMaxArmor = 10000;
/// 0 for an id outside 1 to 8, which is logged.
qint16 GetMaxHP(quint8 unitID);
qint16 GetMaxArmor(quint8 unitID);
} // namespace UnitStats

/// Odd land units stay on their planet; even ones can board ships.
inline bool IsPlanetBound(quint8 unitID) {
    return unitID % 2 == 1;
}

/// One place for a land unit: on a planet, on either side of an invasion, or aboard a transport ship.
struct LandUnitSlot : ui::Group {
    LandUnitSlot();

    void SetSlotEmpty();
    void SetSlotActive();
    void SetHPBarsOnLandUnitSlot(quint8 unitID, qint16 currentHP, qint16 currentArmor);
    /// Icon, lock, bars and, where the message has it, the key; the slot shows it at once.
    void Fill(quint8 unitID, qint16 hp, qint16 armor, std::optional<qint32> key = {});
    void SendToShip() const;
    void DeleteLandUnit() const;

    quint8 slotID = 0;
    qint32 primaryKey = 0;
    /// Only the planet's own slots have the two buttons.
    bool hasButtons = false;
    ui::Image unitIcon{this, "unitIcon"};
    ui::Panel blackBar{this, "blackBar"};
    ui::Image hpBar{this, "hpBar"};
    ui::Image armorBar{this, "armorBar"};
    ui::Image planetLockedIcon{this, "planetLockedIcon", "Icons/Ui/padlock"};
    ui::Button sendToShipButton{this, "sendToShipButton", [this] { SendToShip(); }};
    ui::Button deleteButton{this, "deleteButton", [this] { DeleteLandUnit(); }};
    ui::Label damageDealt{this, "damageDealt"};
    ui::Label damageTaken{this, "damageTaken"};
};

/// A row of slots: twelve on a planet or on a side of an invasion.
class LandUnitSlots : public ui::List<LandUnitSlot> {
public:
    static constexpr int count = 12;

    LandUnitSlots(engine::Object* owner, QString name, bool withButtons);
    void EmptyAll();
    /// Units beyond the last slot are not shown.
    template <class Unit> void FillFrom(const std::vector<Unit>& units, auto fill) {
        EmptyAll();
        for (size_t j = 0; j < units.size() && j < size_t(count); ++j)
            fill(*At(int(j)), units[j]);
    }
};

/// One unit of the inventory: what it is, where it is, its upkeep and its state.
struct LandUnitEntry : ui::Group {
    void Fill(const LandUnitEntryPacket& data);
    void GoToLandUnit() const;
    void DeleteLandUnit() const;

    qint32 primaryKey = 0;
    quint8 landUnitType = 0;
    ui::Label nameText{this, "nameText"};
    ui::Label locationText{this, "locationText"};
    ui::Label upkeepText{this, "upkeepText"};
    ui::Image unitIcon{this, "unitIcon"};
    ui::Image armorBar{this, "armorBar"};
    ui::Image hpBar{this, "hpBar"};
    ui::Panel planetside{this, "planetside"};
    ui::Button goTo{this, "goTo", [this] { GoToLandUnit(); }};
    ui::Button remove{this, "remove", [this] { DeleteLandUnit(); }};
};

} // namespace Tessaryne

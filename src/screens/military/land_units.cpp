/*
 * Shows land units in two forms: slots, which are reused as units come and go, and inventory
 * entries. A slot starts empty, and Fill sets its picture, lock and bars before making it visible;
 * EmptyAll clears a whole row of slots for the next filling. Slot bars are measured against the
 * maxima of the unit's family, entry bars against the maxima in their packet.
 */
#include "screens/military/land_units.h"

#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "engine/core/log.h"
#include "requests/land_units.h"
#include "scene/audio/button_audio.h"
#include "screens/framework/menu.h"
#include "screens/military/land_unit_inventory.h"

namespace Tessaryne {

namespace UnitStats {
namespace {

struct Maxima {
    qint16 hp, armor;
};

// Each family covers two neighbouring ids, an odd planet-bound one and an even mobile one: (1 - 1)
// / 2 and (2 - 1) / 2 both give 0, while 7 and 8 give 3. The range check must come first, since id
// 0 would wrap around in size_t.
std::optional<Maxima> Family(quint8 unitID) {
    static const std::array<Maxima, 4> families{{{androidMaxHP, androidMaxArmor},
                                                 {assblasterMaxHP, assblasterMaxArmor},
                                                 {droneMaxHP, droneMaxArmor},
                                                 {tankMaxHP, tankMaxArmor}}};
    if (unitID < 1 || unitID > 8) {
        engine::Log("LandUnit.GetMaxHP Invalid UnitID: " + QString::number(unitID));
        return std::nullopt;
    }
    return families[size_t(unitID - 1) / 2];
}

} // namespace

qint16 GetMaxHP(quint8 unitID) {
    return Family(unitID).value_or(Maxima{0, 0}).hp;
}

qint16 GetMaxArmor(quint8 unitID) {
    return Family(unitID).value_or(Maxima{0, 0}).armor;
}

} // namespace UnitStats

namespace {

// A whole of 0, as GetMaxHP returns for an unknown id, gives an empty bar instead of a division by
// zero. The result is not clamped: 7500 of 15000 gives 0.5, and a part above the whole gives more
// than 1.
float Share(qint32 part, qint32 whole) {
    return whole > 0 ? float(part) / float(whole) : 0;
}

} // namespace

LandUnitSlot::LandUnitSlot() {
    SetSlotEmpty();
}

void LandUnitSlot::SetSlotEmpty() {
    for (ui::Widget* part :
         std::initializer_list<ui::Widget*>{&unitIcon, &blackBar, &hpBar, &armorBar, &planetLockedIcon, &deleteButton,
                                            &sendToShipButton, &damageDealt, &damageTaken})
        part->Hide();
}

// Leaves the damage labels and the lock alone. SetSlotEmpty hides the labels too, so whoever
// writes damage figures has to show them.
void LandUnitSlot::SetSlotActive() {
    for (ui::Widget* part : std::initializer_list<ui::Widget*>{&unitIcon, &blackBar, &hpBar, &armorBar})
        part->Show();
    deleteButton.SetShown(hasButtons);
}

void LandUnitSlot::SetHPBarsOnLandUnitSlot(quint8 unitID, qint16 currentHP, qint16 currentArmor) {
    hpBar.SetFill(Share(currentHP, UnitStats::GetMaxHP(unitID)));
    armorBar.SetFill(Share(currentArmor, UnitStats::GetMaxArmor(unitID)));
}

void LandUnitSlot::Fill(quint8 unitID, qint16 hp, qint16 armor, std::optional<qint32> key) {
    if (key)
        primaryKey = *key;
    unitIcon.SetSprite(Sprites::GetLandUnitSprite(unitID));
    planetLockedIcon.SetShown(IsPlanetBound(unitID));
    // Decided here and not in SetSlotActive because it depends on the unit: id 3 gets no button,
    // id 4 does. In a slot without buttons it stays hidden from construction on.
    if (hasButtons)
        sendToShipButton.SetShown(!IsPlanetBound(unitID));
    SetHPBarsOnLandUnitSlot(unitID, hp, armor);
    SetSlotActive();
}

void LandUnitSlot::SendToShip() const {
    PacketHandling::SendUnitToShips(slotID);
    ButtonAudio::PlaySubmitSound();
}

void LandUnitSlot::DeleteLandUnit() const {
    PacketHandling::DeleteLandUnit(primaryKey);
}

LandUnitSlots::LandUnitSlots(engine::Object* owner, QString name, bool withButtons) : List(owner, std::move(name)) {
    for (int i = 0; i < count; ++i) {
        LandUnitSlot& slot = Add();
        // The place in the row, 0 to 11, is what SendToShip sends; deleting goes by primaryKey
        // instead.
        slot.slotID = quint8(i);
        slot.hasButtons = withButtons;
    }
}

void LandUnitSlots::EmptyAll() {
    for (LandUnitSlot& slot : Rows())
        slot.SetSlotEmpty();
}

void LandUnitEntry::Fill(const LandUnitEntryPacket& data) {
    primaryKey = data.primaryKey;
    landUnitType = data.landUnitType;
    unitIcon.SetSprite(Sprites::GetLandUnitSprite(data.landUnitType));
    planetside.SetShown(IsPlanetBound(data.landUnitType));
    locationText.SetText(literal(data.locationText));
    upkeepText.SetText("Military Budget: " + Format(data.upkeep));
    nameText.SetText(GetLandUnitNameFromByte(data.landUnitType));
    armorBar.SetFill(Share(data.armor, data.maxArmor));
    hpBar.SetFill(Share(data.hp, data.maxHP));
}

void LandUnitEntry::GoToLandUnit() const {
    ButtonAudio::PlayOpenHelpSound();
    PacketHandling::GoToLandUnitByPrimaryKey(primaryKey);
    Menu::instance->landUnits.CloseLandUnitInventoryScreen();
}

void LandUnitEntry::DeleteLandUnit() const {
    PacketHandling::DeleteLandUnitRequestInventory(primaryKey);
}

} // namespace Tessaryne

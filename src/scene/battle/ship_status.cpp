/*
 * Keeps the floating bars and damage numbers in step with the ships, on every poll. FollowBars
 * matches rows to the ships whose bar shows, and RaiseNumbers turns newly reported damage into
 * rows that drift and fade. Both read lists that belong to ShipObject and change them as they go.
 */
#include "scene/battle/ship_status.h"

#include "catalogue/custom_colors.h"
#include "engine/core/world.h"

namespace Tessaryne {

using namespace engine;

namespace {

void Mirror(ui::Image& bar, ui::Label& text, const BarReading& status) {
    bar.SetFill(status.fill);
    text.SetText(status.text);
}

} // namespace

ShipStatus::ShipStatus() : Screen("ShipStatus", ui::Layer::Pins) {
    Show();
}

void ShipStatus::OnPoll() {
    FollowBars();
    RaiseNumbers();
}

void ShipStatus::FollowBars() {
    auto& ships = ShipObject::WithBars();
    // Prunes the shared list itself, and must come first: the next loop drops every row whose ship
    // is no longer in it.
    std::erase_if(ships, [](const Ref<ShipObject>& ship) { return !ship || !ship->hpBar.Shown(); });
    // Runs backwards so that a removal does not shift rows still to be visited.
    for (int i = bars.Size() - 1; i >= 0; --i)
        if (std::ranges::find(ships, bars.At(i)->ship) == ships.end())
            bars.RemoveAt(i);
    for (const Ref<ShipObject>& ship : ships) {
        HPBarRow* row = nullptr;
        for (HPBarRow& each : bars.Rows())
            if (each.ship == ship)
                row = &each;
        if (!row) {
            row = &bars.Add();
            row->ship = ship;
            row->pin.Follow(&ship->hpBar);
        }
        const BattleHPBar& bar = ship->hpBar;
        row->hullBar.SetColor(bar.hullColor);
        row->hullText.SetColor(bar.hullColor);
        Mirror(row->hullBar, row->hullText, bar.hullBar);
        Mirror(row->armorBar, row->armorText, bar.armorBar);
        Mirror(row->shieldBar, row->shieldText, bar.shieldBar);
        Mirror(row->energyBar, row->energyText, bar.energyBar);
    }
}

void ShipStatus::RaiseNumbers() {
    // Takes the whole list and leaves an empty one, so each number gets a single row.
    for (const DamageNumber& number : std::exchange(ShipObject::NewNumbers(), {})) {
        DamageNumberRow& row = numbers.Add();
        row.number = number;
        row.text.SetText(number.text);
        row.text.SetColor(number.color);
    }
    const double now = Now();
    for (int i = numbers.Size() - 1; i >= 0; --i) {
        DamageNumberRow& row = *numbers.At(i);
        const double age = now - row.number.born;
        if (age >= DamageNumber::steady + DamageNumber::fading || !row.number.anchor) {
            numbers.RemoveAt(i);
            continue;
        }
        row.pin.Follow(row.number.anchor, row.number.moveDir * float(age));
        // The opacity is the time left, capped at 1: opaque until the last second, then 0.4 with
        // 0.4 seconds to go.
        row.pin.SetOpacity(float(std::clamp(DamageNumber::steady + DamageNumber::fading - age, 0.0, 1.0)));
    }
}

} // namespace Tessaryne

#pragma once

#include "core/messages/economy.h"

#include <QStringList>
#include <map>
#include <optional>

namespace Tessaryne {

inline constexpr quint8 buildingSlotCount = 22;
/// The mode of a slot whose building is being demolished.
inline constexpr quint8 demolitionMode = 255;
inline constexpr quint8 highestBuildingTier = 4;

enum SlotType : quint8 { GroundSlot, OrbitalSlot, DefenseSlot };

constexpr SlotType SlotTypeOf(int slotID) {
    return slotID < 12 ? GroundSlot : slotID < 18 ? OrbitalSlot : DefenseSlot;
}

inline std::array<bool, 3> BuiltAddons(const BuildingSlotPacket& slot) {
    return {slot.addon1, slot.addon2, slot.addon3};
}

/// A building or an obstacle as assets/Data/buildings.json describes it. The figures are only for show: the server
/// decides what a building yields.
struct BuildingKind {
    struct Addon {
        QString name, benefit;
        int amount = 0;
        quint8 resource = 0;
        /// Follows the amount in the cost line.
        QString label;
        /// What it adds to the effect's figure.
        float bonus = 0;

        QString CostText() const;
    };
    struct Mode {
        QString label;
        /// What the mode works with: a deposit of the slot, a stock, or neither.
        std::optional<quint8> deposit, stock;
        bool needsDrill = false;
    };
    enum class SpecialtyRule { None, Adds, AddsByMode, Multiplies, Required };

    /// Every kind by its id.
    static const std::map<quint8, BuildingKind>& All();
    /// None for an empty slot and for unknown ids.
    static const BuildingKind* Find(quint8 buildingID);

    /// What the building gives now, in the unit of its effect text.
    float Figure(const BuildingSlotPacket& slot) const;
    QString EffectText(const BuildingSlotPacket& slot) const;
    /// The options in mode order, each coloured by whether there is anything to work with.
    QStringList GetDropdownMode(const BuildingSlotPacket& slot) const;
    /// What the building is seen to produce; none while it lacks something.
    std::optional<quint8> IncomeEffect(const BuildingSlotPacket& slot, bool storageHasSpace) const;

    QString name;
    /// The part of the building list that offers it.
    QString list;
    QString effect;
    /// By tier, from 1.
    std::vector<float> figures;
    QStringList nextTier;
    std::vector<Addon> addons;
    std::vector<Mode> modes;

    quint8 specialty = 0;
    SpecialtyRule specialtyRule = SpecialtyRule::None;

    /// A letter for each condition of the income effect: Active, Power, Workers, Resources, Storage space.
    QString incomeNeeds;
    std::vector<quint8> incomeByMode;
    /// For the modes that `incomeByMode` does not list.
    std::optional<quint8> income;

    bool obstacle = false, switchable = false, idleIsZero = false, pollutes = false, fillsStorage = false;
    bool hidesLastHeader = false, hidesPower = false;
    /// Reads as at its last tier whatever its tier.
    bool unupgradable = false;
};

QString GetSlotSpecialtyText(quint8 slotSpecialty);
QString BuildPossibleSpecialtiesString(quint8 planetType);

} // namespace Tessaryne

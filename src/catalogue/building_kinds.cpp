/*
 * Reads the kinds of building and the slot specialties from JSON and works out what a building in
 * a given slot yields, costs and shows. The kinds are parsed once, on first use, and stay
 * unchanged; whatever varies comes from the slot packet passed in or from the corporation's
 * current stocks. Texts with placeholders are filled in two steps: colours when the kinds are
 * read, numbers when a slot is shown. Texts that depend on stocks need a live Corporation
 * instance.
 */
#include "catalogue/building_kinds.h"

#include "catalogue/corporation.h"
#include "catalogue/materials.h"
#include "catalogue/text.h"
#include "engine/storage/assets.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaEnum>

namespace Tessaryne {
namespace {

using Rule = BuildingKind::SpecialtyRule;

// Empty when the JSON gives no text, which keeps "no resource" apart from a resource whose id is
// 0.
std::optional<quint8> ResourceNamed(const QJsonValue& name) {
    if (!name.isString())
        return std::nullopt;
    const int id = QMetaEnum::fromType<Materials::Id>().keyToValue(name.toString().toLatin1());
    if (id < 0)
        qWarning() << "buildings.json: there is no resource" << name.toString();
    return quint8(id);
}

// Done once at loading; {figure} and {specialInt} stay in the text for EffectText to fill for each
// slot.
QString WithPalette(QString text) {
    using namespace CustomColors;
    return text.replace("{green}", greenColorString)
        .replace("{yellow}", yellowColorString)
        .replace("{blue}", blueColorString)
        .replace("{purple}", purpleColorString);
}

BuildingKind ReadKind(const QJsonValue& data) {
    static const QHash<QString, Rule> rules{{"adds", Rule::Adds},
                                            {"addsByMode", Rule::AddsByMode},
                                            {"multiplies", Rule::Multiplies},
                                            {"required", Rule::Required}};
    static const std::pair<const char*, bool BuildingKind::*> flags[] = {
        {"obstacle", &BuildingKind::obstacle},         {"switchable", &BuildingKind::switchable},
        {"idleIsZero", &BuildingKind::idleIsZero},     {"pollutes", &BuildingKind::pollutes},
        {"fillsStorage", &BuildingKind::fillsStorage}, {"hidesLastHeader", &BuildingKind::hidesLastHeader},
        {"hidesPower", &BuildingKind::hidesPower},     {"unupgradable", &BuildingKind::unupgradable},
    };

    BuildingKind kind;
    kind.name = data["name"].toString();
    kind.list = data["list"].toString();
    kind.effect = WithPalette(data["effect"].toString());
    kind.nextTier = data["nextTier"].toVariant().toStringList();
    for (const QJsonValue figure : data["figures"].toArray())
        kind.figures.push_back(float(figure.toDouble()));
    for (const QJsonValue addon : data["addons"].toArray())
        kind.addons.push_back({addon["name"].toString(), addon["benefit"].toString(), addon["amount"].toInt(),
                               ResourceNamed(addon["resource"]).value_or(0), addon["label"].toString(),
                               float(addon["bonus"].toDouble())});
    for (const QJsonValue mode : data["modes"].toArray())
        kind.modes.push_back({mode["label"].toString(), ResourceNamed(mode["deposit"]), ResourceNamed(mode["stock"]),
                              mode["needsDrill"].toBool()});
    kind.specialty = quint8(data["specialty"]["id"].toInt());
    kind.specialtyRule = rules.value(data["specialty"]["rule"].toString(), Rule::None);

    const QJsonValue income = data["income"];
    kind.incomeNeeds = income["needs"].toString();
    for (const QJsonValue effect : income["byMode"].toArray())
        kind.incomeByMode.push_back(quint8(effect.toInt()));
    // Set only from a number, so a kind without an effect keeps the default and is not given
    // effect 0.
    if (income["effect"].isDouble())
        kind.income = quint8(income["effect"].toInt());
    // Every flag is assigned: true when its name is in the JSON list, false otherwise. A new flag
    // needs a row in the table above to be read at all.
    for (const auto& [name, flag] : flags)
        kind.*flag = data["flags"].toArray().contains(name);
    return kind;
}

// A missing drill comes before everything else, and a mode with a stock never looks at its
// deposit.
QString ModeOption(const BuildingKind::Mode& mode, const BuildingSlotPacket& slot) {
    if (mode.needsDrill && !slot.addon3)
        return Red("Need Diamond Drill");
    // Colour and number are judged apart: a stock of 0.4 is above zero and shows white, though the
    // number is cut to 0.
    const auto counted = [&](bool any, qint64 count) {
        return Colored(any ? CustomColors::whiteColorString : CustomColors::redColorString,
                       QString(mode.label).replace("{count}", Format(count)));
    };
    if (mode.stock) {
        const float stock = Corporation::instance->GetResourceCountByID(*mode.stock);
        return counted(stock > 0, engine::Truncate<qint64>(stock));
    }
    // The slot's deposits lie in the order of depositResources, so a resource's place in that list
    // is the index of its deposit. A resource that is not in the list leaves the label as it is.
    const auto place = std::ranges::find(depositResources, mode.deposit.value_or(0));
    if (place == depositResources.end())
        return mode.label;
    const Deposit& deposit = slot.deposits[size_t(place - depositResources.begin())];
    return counted(deposit.surface != 0 || deposit.deep != 0, deposit.surface + deposit.deep);
}

// Gives an undefined value for an unknown key, from which toString returns the fallback passed by
// the caller and toArray an empty list.
QJsonValue Specialties(const char* table, int key) {
    static const QJsonDocument data = engine::assets::Json("Data/specialties.json");
    return data[table][QString::number(key)];
}

} // namespace

const std::map<quint8, BuildingKind>& BuildingKind::All() {
    static const auto kinds = [] {
        std::map<quint8, BuildingKind> read;
        const QJsonObject data = engine::assets::Json("Data/buildings.json").object();
        for (const QString& id : data.keys())
            read[quint8(id.toInt())] = ReadKind(data[id]);
        return read;
    }();
    return kinds;
}

// Null for an unknown id. Otherwise the pointer leads into the map above, which never changes, so
// it may be kept.
const BuildingKind* BuildingKind::Find(quint8 buildingID) {
    const auto kind = All().find(buildingID);
    return kind == All().end() ? nullptr : &kind->second;
}

QString BuildingKind::Addon::CostText() const {
    // Having exactly the amount is enough: a stock of 50 for a cost of 50 shows green.
    return (Corporation::instance->GetResourceCountByID(resource) < float(amount) ? Red : Green)(Format(amount)) +
           label;
}

// Takes the tier's figure, adds the bonus of each addon built, then applies the specialty, so a
// multiplier raises the bonuses too. With a tier figure of 20 and a bonus of 5, a matching slot
// gives 75 when the rule adds, 37.5 when it multiplies and 25 when it is required; without a match
// these are 25, 25 and 0.
float BuildingKind::Figure(const BuildingSlotPacket& slot) const {
    if (idleIsZero && !slot.active)
        return 0;
    // Tiers count from 1 and the list from 0. A tier outside the list starts from 0, but addons
    // and specialty still count.
    float figure = slot.tier >= 1 && slot.tier <= figures.size() ? figures[slot.tier - 1u] : 0;
    const auto built = BuiltAddons(slot);
    for (size_t i = 0; i < std::min(addons.size(), built.size()); ++i)
        figure += built[i] ? addons[i].bonus : 0;

    const bool matches = slot.slotSpecialty == specialty;
    switch (specialtyRule) {
    case Rule::Adds:
        return matches ? figure + 50 : figure;
    case Rule::AddsByMode:
        // Modes want consecutive specialty ids: with specialty 4, mode 2 gains the 50 only in a
        // slot of specialty 6.
        return slot.buildingMode < modes.size() && slot.slotSpecialty == specialty + slot.buildingMode ? figure + 50
                                                                                                       : figure;
    case Rule::Multiplies:
        return matches ? figure * 1.5f : figure;
    case Rule::Required:
        return matches ? figure : 0;
    default:
        return figure;
    }
}

QString BuildingKind::EffectText(const BuildingSlotPacket& slot) const {
    return QString(effect).replace("{figure}", Format(Figure(slot))).replace("{specialInt}", Format(slot.specialInt));
}

QStringList BuildingKind::GetDropdownMode(const BuildingSlotPacket& slot) const {
    QStringList options;
    // One option for each mode, in order, even when the drill is missing, so an option's position
    // remains the mode's number.
    for (const Mode& mode : modes)
        options << ModeOption(mode, slot);
    return options;
}

// Empty when the building earns nothing now. Only conditions whose letters the kind lists can stop
// it: with "AP", being switched off or unpowered does, a lack of workers does not. Time still
// remaining on the slot stops it for every kind.
std::optional<quint8> BuildingKind::IncomeEffect(const BuildingSlotPacket& slot, bool storageHasSpace) const {
    const std::pair<char, bool> conditions[] = {{'A', slot.active},
                                                {'P', slot.hasPower},
                                                {'W', slot.enoughWorkers},
                                                {'R', slot.hasResources},
                                                {'S', storageHasSpace}};
    for (const auto& [letter, met] : conditions)
        if (!met && incomeNeeds.contains(letter))
            return std::nullopt;
    if (slot.secondsRemaining > 0)
        return std::nullopt;
    // A mode beyond the list falls back to the general effect: with effects for two modes, mode 1
    // takes the second and mode 2 the fallback.
    return slot.buildingMode < incomeByMode.size() ? incomeByMode[slot.buildingMode] : income;
}

QString GetSlotSpecialtyText(quint8 slotSpecialty) {
    // Tested before the table is consulted, as this value marks a state of the slot and not a
    // specialty to look up.
    constexpr quint8 beingAdded = 200;
    return slotSpecialty == beingAdded
               ? "Slot Specialty being added!"
               : "Slot Specialty:\n" + Specialties("specialties", slotSpecialty)["text"].toString("None");
}

QString BuildPossibleSpecialtiesString(quint8 planetType) {
    QStringList names;
    // A planet type without an entry yields the heading alone, while a listed id without a name
    // shows as "ID Error".
    for (const QJsonValue id : Specialties("byPlanetType", planetType).toArray())
        names << Specialties("specialties", id.toInt())["name"].toString("ID Error");
    return "Possible Specialties:\n" + names.join(", ");
}

} // namespace Tessaryne

/*
 * Checks ships from their data up to the scene: the hulls and the catalogue, the paint and engines
 * of a single model, ships in a battle, fleets in orbit, and the placing of emblems. Battles and
 * fleets are set up by receiving the packets that a server would send, and the results are read
 * from the models reached through the menu. Refs to models tell whether one was kept or replaced,
 * and settings such as shipQuality are changed through the global GameVariables.
 */
#include "rig/game_test.h"

#include "catalogue/custom_colors.h"
#include "catalogue/game_variables.h"
#include "catalogue/ship_models.h"
#include "catalogue/ship_types.h"
#include "core/messages/battle.h"
#include "core/messages/planets.h"
#include "engine/storage/assets.h"
#include "scene/battle/battle.h"
#include "scene/battle/battle_ship.h"
#include "scene/battle/hologram.h"
#include "scene/battle/ship_hull.h"
#include "scene/battle/ship_object.h"
#include "scene/space/planet.h"
#include "screens/battle/battle_management.h"
#include "screens/framework/menu.h"

namespace Tessaryne {
namespace {

using ShipModel = GameTest;
using engine::Ref;

/// Six times the volume that the triangles enclose: positive when they all face outwards.
float Volume(const engine::Mesh& mesh) {
    float volume = 0;
    // Each triangle spans a tetrahedron with the origin, which adds to the sum when the face looks
    // away from the origin and takes from it otherwise. In a closed hull the parts outside cancel
    // out. An empty mesh gives 0, and so fails a check for more than 0.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const QVector3D a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                        c = mesh.vertices[mesh.indices[i + 2]].position;
        volume += QVector3D::dotProduct(a, QVector3D::crossProduct(b, c));
    }
    return volume;
}

TEST_F(ShipModel, EveryTypeHasAClosedHullOfItsOwnLineWithEnginesAndAPicture) {
    const QJsonObject recipes = engine::assets::Json("Ships/hulls.json").object();
    // The count is fixed, so adding or removing a model means changing it here too.
    EXPECT_EQ(ShipModels().size(), 41u);
    for (const auto& [type, entry] : ShipModels()) {
        SCOPED_TRACE(entry.model.toStdString());
        ASSERT_TRUE(recipes.contains(entry.model));
        const ShipHull& hull = HullOf(entry.model);
        EXPECT_GT(Volume(*hull.mesh), 0) << "faces point inwards";
        EXPECT_EQ(hull.alien, IsAlienShip(type));
        EXPECT_EQ(hull.engines.empty(), type == 99 || type == 240) << "only stations have no engines";
        EXPECT_FALSE(hull.hits.empty());
        EXPECT_FALSE(engine::assets::Find("Icons/Ships/" + QString::number(type)).isEmpty());
    }
    // An int is needed here, since a quint8 stays below 256 for ever. The check goes one way: a
    // type with a name needs a model, but a model may lack a name.
    for (int type = 0; type < 256; ++type) {
        const bool named = !GetShipNameFromByte(quint8(type), false).isEmpty();
        EXPECT_TRUE(!named || ShipModels().contains(quint8(type))) << type << " has a name but no model";
    }
}

TEST_F(ShipModel, TheCatalogueFallsBackToTheFalconAndRowZero) {
    // None of these types has an entry of its own, so each one gets the Falcon in grey and an
    // unlisted place in row 0.
    for (const quint8 type : {0, 5, 17, 29, 104, 255}) {
        const ShipModelEntry entry = GetShipModelEntry(type);
        EXPECT_EQ(entry.model, "Falcon");
        EXPECT_EQ(entry.primary, CustomColors::greyColor);
        EXPECT_TRUE(GetModifierTextByShipID(type).isEmpty());
        EXPECT_TRUE(GetModifier2TextByShipID(type).isEmpty());
        EXPECT_FALSE(GetProductionPlace(type).listed);
        EXPECT_EQ(GetProductionPlace(type).row, 0);
    }
    // Type 17 still has its section, although the loop above found it unlisted.
    EXPECT_EQ(GetProductionPlace(17).section, ShipSection::Elite);
    EXPECT_EQ(GetProductionPlace(157).section, ShipSection::AlienElite);
    EXPECT_EQ(GetProductionPlace(153).row, 5);
    EXPECT_TRUE(GetModifier2TextByShipID(99).isEmpty());
    EXPECT_TRUE(GetModifier2TextByShipID(-1).isEmpty());
}

TEST_F(ShipModel, AQualityOutOfRangePaintsAtTheDefault) {
    ShipObject& ship = CreateShipModel(world.Scene(), 1);
    for (const auto& [quality, shader] : {std::pair{0, "ShipLow"}, {2, "ShipHigh"}, {1, "Ship"}, {7, "Ship"}}) {
        GameVariables.shipQuality = quint8(quality);
        // The shader is chosen when the paint is set, so a change of quality shows after the next
        // SetColor.
        ship.SetColor(Qt::red, Qt::blue);
        EXPECT_EQ(ship.shipModel->material->shader, shader) << quality;
    }
    EXPECT_EQ(ship.shipModel->material->Get("secondaryColor").value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(ship.Name(), "Falcon(Clone)");
}

TEST_F(ShipModel, TheBattleFliesEachTypesOwnModelInItsPaintAndEmblem) {
    Ship titan;
    titan.shipType = 4;
    titan.fleetSlotID = 0;
    titan.primaryColor = QColor(10, 20, 30);
    titan.hologramID = 156;
    titan.hologramPrimaryColor = Qt::red;
    titan.maxHP = titan.currentHP = 900;
    Ship vaengr;
    vaengr.shipType = 150;
    vaengr.fleetSlotID = 1;
    vaengr.maxHP = vaengr.currentHP = 400;
    Receive(BattleShipsPacket{0, {titan, vaengr}, {}, "Raiders", "Acme", false});
    // The battle needs a moment after the packet before its ships and their figures are looked up.
    Advance(0.1);
    BattleShip* ship = menu().battle.GetShip(0);
    ASSERT_TRUE(ship && ship->figure);
    EXPECT_EQ(ship->figure->Name(), "Titan(Clone)");
    EXPECT_EQ(ship->figure->shipModel->material->Get("primaryColor").value<QColor>(), QColor(10, 20, 30));
    ASSERT_TRUE(ship->figure->myHologram);
    EXPECT_EQ(ship->figure->myHologram->myRenderer.material->Get("primaryColor").value<QColor>(), QColor(Qt::red));
    // The two ships cover both cases: type 4 has guns and picks one of their points, while type
    // 150 has none and uses the position of its body.
    EXPECT_NE(ship->RandomWeaponPoint(), ship->body.Position()) << "a Titan fires from its guns";
    BattleShip* alien = menu().battle.GetShip(1);
    ASSERT_TRUE(alien);
    EXPECT_EQ(alien->RandomWeaponPoint(), alien->body.Position()) << "a hull without guns fires from its place";

    // A stun ended while it takes hold never shows.
    Receive(SendEffect{0, 6});
    Advance(0.5);
    // Effect 6 starts a stun and 7 ends it, here half a second in.
    Receive(SendEffect{0, 7});
    Advance(1);
    // By now 1.5 seconds have passed since the stun began, more than the 1.1 that the next one
    // gets to show its mark. A mark here would mean that the end did not cancel the start.
    EXPECT_FALSE(ship->HasMark(ShipMark::Stunned));
    Receive(SendEffect{0, 6});
    Advance(1.1);
    EXPECT_TRUE(ship->HasMark(ShipMark::Stunned));

    // The figure outlives the explosion as a wreck: it loses its engines and its own paint turns
    // dark.
    ship->Explode();
    EXPECT_TRUE(ship->figure->engines.empty());
    EXPECT_EQ(ship->figure->shipModel->material->Get("primaryColor").value<QColor>(), QColor(34, 30, 28));
}

TEST_F(ShipModel, FleetsCircleTheViewedPlanetAndATapOpensThem) {
    // Sends a whole report on the planet's orbit with the two ship types given. Type 0 stands for
    // no ship there.
    const auto report = [&](quint8 own, quint8 attacker) {
        PlanetFleetDataPacket fleets{11, "Home Guard", 900, "Acme"};
        fleets.shipTypeInOrbit1 = own;
        fleets.shipTypeInOrbit2 = attacker;
        fleets.orbit1Primary = QColor(1, 2, 3);
        Receive(fleets);
    };
    const ui::Button& observe = menu().battleManagement.observe;
    EXPECT_FALSE(observe.Shown());
    report(4, 152);
    EXPECT_TRUE(observe.Shown());
    // These Refs are kept over the later reports. They turn false when their model is removed,
    // which is how a replaced ship is told from one that stayed.
    const Ref<ShipObject> own = menu().orbitShip1, attacker = menu().orbitShip2;
    ASSERT_TRUE(own && attacker);
    EXPECT_EQ(own->Parent(), GameVariables.planetSelected.Get());
    EXPECT_EQ(own->local.scale, engine::Uniform(2));
    EXPECT_EQ(own->layer, 12);
    EXPECT_EQ(own->shipModel->material->Get("primaryColor").value<QColor>(), QColor(1, 2, 3));
    EXPECT_TRUE(attacker->enemyShip);
    EXPECT_EQ(attacker->layer, 13);
    EXPECT_GT(attacker->local.position.distanceToPoint(own->local.position), 0.5f);
    EXPECT_FALSE(own->bobbing);

    // Whatever was sent before is dropped, so that the list holds nothing but the message of the
    // click.
    ForgetSent();
    attacker->ShipClicked();
    EXPECT_EQ(SentCodes(), std::vector<int>{94});
    report(4, 0);
    EXPECT_EQ(menu().orbitShip1.Get(), own.Get()) << "a model that still matches stays";
    EXPECT_FALSE(attacker);
    EXPECT_FALSE(observe.Shown()) << "no battle to watch";
    // Another type in the same orbit replaces the model, so the old Ref goes false and the menu
    // holds a new ship.
    report(99, 0);
    EXPECT_FALSE(own);
    ASSERT_TRUE(menu().orbitShip1);
    EXPECT_EQ(menu().orbitShip1->local.scale, engine::Uniform(1)) << "the Citadel is not doubled";
}

TEST_F(ShipModel, EnginesGoWhenTheSettingsSwitchThemOff) {
    ShipObject& ship = CreateShipModel(world.Scene(), 4);
    EXPECT_EQ(ship.engines.size(), ship.hull.engines.size());
    ship.HandleEngineSetting();
    EXPECT_FALSE(ship.engines.empty());
    // With the setting on, the call above left the engines alone. Now the same call has to remove
    // them from a ship that already has them.
    GameVariables.enginesEnabled = false;
    ship.HandleEngineSetting();
    GameVariables.enginesEnabled = true;
    EXPECT_TRUE(ship.engines.empty());
}

TEST_F(ShipModel, EmblemsTakeTheirTunedRowsTheirGroupsOrNone) {
    using HologramPositions::PlacementOf;
    struct Case {
        quint8 ship, hologram;
        QVector3D position, rotation;
        float scale;
    };
    // Positions and rotations are compared without tolerance, so a row changed in the tables has
    // to be changed here as well.
    for (const Case& row : std::initializer_list<Case>{
             {5, 150, {0, 0, 0}, {-100, 0, 0}, 1},
             {1, 151, {0.05f, 0.19f, -0.03f}, {-100, 0, 0}, 0.5f},
             {99, 152, {0, 2.68f, -0.97f}, {299.52f, 180, 180}, 10.53f},
             {2, 157, {0, 0.3f, 0}, {-90, 0, 0}, 0.8f},
             {1, 155, {0, -0.13f, -0.26f}, {270, 0, 0}, 0.66f},
             {160, 159, {0, 0.19f, 0.98f}, {270, 0, 0}, 0.12f},
         }) {
        const auto placement = PlacementOf(row.ship, row.hologram);
        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->position, row.position) << int(row.ship) << " " << int(row.hologram);
        EXPECT_EQ(placement->rotation, row.rotation);
        EXPECT_FLOAT_EQ(placement->scale, row.scale);
    }
    // Emblems 154 and 157 share their place and size on each ship, while their rotation is left
    // open. Both are read without asking first, so they need a placement for all 256 types.
    for (int ship = 0; ship < 256; ++ship) {
        const auto crown = PlacementOf(quint8(ship), 154), flag = PlacementOf(quint8(ship), 157);
        EXPECT_EQ(crown->position, flag->position);
        EXPECT_EQ(crown->scale, flag->scale);
    }
    // A row that nobody tuned rests on the model: above the hull, sized to it.
    const auto onCitadel = PlacementOf(99, 154);
    EXPECT_GT(onCitadel->position.y(), HullOf("Citadel").high.y());
    EXPECT_GT(onCitadel->scale, PlacementOf(4, 154)->scale);

    ShipObject& ship = CreateShipModel(world.Scene(), 1);
    // An emblem without a placement is not spawned at all, and the ship is left with none.
    ship.SpawnHologram(153);
    EXPECT_FALSE(ship.myHologram);
    ship.SpawnHologram(150);
    ASSERT_TRUE(ship.myHologram);
    // Hanging from bobAnimation rather than from the ship itself, the emblem moves along when the
    // model bobs.
    EXPECT_EQ(ship.myHologram->Parent(), &ship.bobAnimation);
    // The emblem is swapped by hand for another in the same pose. After a request for 160, the
    // ship's emblem must still be at that position.
    const engine::Pose placed = ship.myHologram->local;
    ship.myHologram->Remove();
    ship.myHologram = &ship.bobAnimation.Add<Hologram>(150);
    ship.myHologram->local = placed;
    ship.SpawnHologram(160);
    EXPECT_EQ(ship.myHologram->local.position, placed.position);
}

TEST_F(ShipModel, ThePlacementToolWritesOneRowEndingInBreak) {
    const QString text = TransformToPlaintextScript::TransformText(
        {{0.05f, 0.19f, -0.03f}, engine::Euler({270, 0, 0}), engine::Uniform(0.5f)});
    const QStringList lines = text.split("\r\n");
    // Four parts mean three line ends and none after the last line. The assert also guards the
    // indexing below.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "hologram.local.position = QVector3D(0.05f,0.19f,-0.03f);");
    EXPECT_EQ(lines[2], "hologram.local.scale = QVector3D(0.5f, 0.5f, 0.5f);");
    EXPECT_EQ(lines[3], "break;");
}

} // namespace
} // namespace Tessaryne

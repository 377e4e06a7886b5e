#include "rig/game_test.h"

#include "catalogue/corporation.h"
#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "core/messages/market.h"
#include "core/messages/planets.h"
#include "core/messages/star_map.h"
#include "core/messages/storage.h"
#include "engine/space/camera.h"
#include "engine/storage/assets.h"
#include "scene/space/starlane_manager.h"
#include "scene/space/touch_handler.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/menu.h"
#include "screens/starmap/challenge_fleets.h"
#include "screens/starmap/npc_shop.h"
#include "screens/starmap/special_orders.h"
#include "screens/starmap/star_names.h"
#include "screens/starmap/starmap_screen.h"

#include <QElapsedTimer>
#include <numbers>
#include <set>

namespace Tessaryne {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Pairs = std::vector<std::pair<int, int>>;

class Starmap : public GameTest {
protected:
    static StarmapScreen& screen() { return menu().starMap; }

    void Open(quint8 galaxy) {
        Receive(SendByteByte{1, galaxy});
        Advance(0.1);
        ForgetSent();
    }
    Pairs StarRequests() const {
        Pairs requests;
        for (const SendByteShort& request : Sent<SendByteShort>())
            requests.emplace_back(request.myByte, request.myShort);
        return requests;
    }
};

TEST_F(Starmap, ASecondTapWithinASecondMovesTheFleetButASearchNeverDoes) {
    Open(0);
    screen().MapStarClicked(301);
    screen().MapStarClicked(301);
    Advance(1.1);
    screen().MapStarClicked(301);
    for (const char* name : {"sirius", "SOL", "Alare", ""}) {
        screen().starNameInput.SetText(name);
        screen().search.Click();
    }
    EXPECT_EQ(StarRequests(), (Pairs{{2, 301}, {5, 301}, {1, 301}, {2, 30001}, {1, 30001}}));
    EXPECT_EQ(TextOf("Notification/header"), "Anomalistic Query");
}

TEST_F(Starmap, ANewerLoaderCancelsAnOlderOneAndTheLanesComeBack) {
    Open(1);
    const size_t lanes = screen().map->LaneCount();
    screen().OpenGalaxyID(0);
    screen().OpenGalaxyID(1);
    Advance(0.2);
    EXPECT_EQ(screen().map->galaxyID, TessaryneGalaxy);
    EXPECT_EQ(screen().map->LaneCount(), lanes);
    EXPECT_GT(lanes, 500u);
    EXPECT_THAT(SentCodes(), ElementsAre(50));
}

TEST_F(Starmap, StarsOfOtherMapsAreSkipped) {
    Open(1);
    Receive(StarMapPacket{0, {{1001, 4}}});
    Receive(StarMapPacket{1, {{-1, 4}, {1500, 4}, {5, 4}, {30000, 4}, {1002, 200}, {1003, 3}}});
    const auto color = [](qint16 id) { return screen().GetStarByStarmapID(id)->color; };
    EXPECT_EQ(color(1001), color(1002));
    EXPECT_EQ(color(1003), color(30000));

    Receive(
        StarMapInfoPacket{.starMapID = 1004, .secondsLeft = 120, .currentlyViewed = true, .hasSelectedFleet = true});
    Receive(StarMapInfoPacket{.explored = true, .starMapID = 20003, .currentlyViewed = true});
    EXPECT_EQ(TextOf("StarmapScreen/totalPlanetsText"), "Planets: ???");
    EXPECT_EQ(TextOf("StarmapScreen/returnsIn"), "Explored in: 02:00");
    EXPECT_FALSE(screen().GetStarByStarmapID(1004)->hasSelectedFleetIcon);
}

TEST_F(Starmap, OnlyTheStarsThatTheServerAddressesAreFound) {
    const struct {
        quint8 galaxy;
        std::vector<qint16> found, missing;
    } maps[] = {
        {0, {0, 499, 30001}, {-1, 500, 999, 1000, 30000}},
        {1, {1000, 1499, 30000}, {1500, 0, 30001}},
        {2, {20001, 20005}, {20000, 20006}},
        {3, {}, {20006}},
        {4, {}, {20007}},
    };
    for (const auto& map : maps) {
        SCOPED_TRACE(int(map.galaxy));
        Open(map.galaxy);
        for (const qint16 id : map.found)
            EXPECT_NE(screen().GetStarByStarmapID(id), nullptr) << id;
        for (const qint16 id : map.missing)
            EXPECT_EQ(screen().GetStarByStarmapID(id), nullptr) << id;
    }
    // The raid map's star fills no panel.
    Receive(StarMapInfoPacket{.explored = true, .starMapID = 20007, .totalPlanets = 4, .currentlyViewed = true});
    EXPECT_FALSE(Find("StarmapScreen/starDetails").Shown());
}

TEST_F(Starmap, OpensAtTheViewedStarAndClosesBackToThePlanet) {
    for (const char* name : {"(M)", "Abaia (M)"}) {
        Corporation::instance->viewingStarName = name;
        screen().StarNameClicked();
    }
    Advance(0.1);
    Receive(StarMapPacket{0});
    const QVector3D abaia = screen().map->WorldPose().ToWorld(QVector3D(screen().GetStarByStarmapID(1)->position));
    EXPECT_EQ(GameVariables.cam->Position().toVector2D(), abaia.toVector2D());

    world.input.wheel = -1000;
    Step();
    EXPECT_EQ(GameVariables.cam->local.position.z(), -450);
    Click("StarmapScreen/shop");
    ForgetSent();
    Press(engine::Key::Escape);
    EXPECT_THAT(SentCodes(), ElementsAre(72, 46));
    EXPECT_EQ(GameVariables.cam->local.position, QVector3D(0, 0, -100));
    EXPECT_TRUE(GameVariables.cam->Visible());
}

TEST_F(Starmap, UnderAScreenADragIsIgnoredButPinchAndWheelStillZoomTheMap) {
    using engine::Touch;
    world.platform.android = true;
    Open(0);
    menu().touchHandler.touchMode = TouchMode::Locked;
    const QVector3D before = GameVariables.cam->local.position;
    const auto fingers = [this](std::vector<Touch> touches) {
        world.input.touches = std::move(touches);
        Step();
        world.input.touches.clear();
    };
    fingers({{0, Touch::Phase::Moved, {300, 300}, {80, 40}}});
    EXPECT_EQ(GameVariables.cam->local.position, before);
    fingers({{0, Touch::Phase::Stationary, {0, 0}}, {1, Touch::Phase::Moved, {300, 0}, {100, 0}}});
    EXPECT_NE(GameVariables.cam->local.position.z(), before.z());

    world.platform.android = false;
    const float pinched = GameVariables.cam->local.position.z();
    const auto wheel = [this](bool overInterface) {
        world.input.wheel = -1;
        world.input.mouseOverInterface = overInterface;
        Step();
    };
    wheel(true);
    EXPECT_EQ(GameVariables.cam->local.position.z(), pinched) << "a wheel over a control is that control's";
    wheel(false);
    EXPECT_LT(GameVariables.cam->local.position.z(), pinched);
}

TEST_F(Starmap, TheShopIgnoresStrayMessagesAndBadCounts) {
    Receive(NPCShopPacket{1, {{7, 5}}});
    Open(1);
    Click("StarmapScreen/shop");
    Receive(NPCItemPacket{});
    EXPECT_TRUE(Find<ui::ListBase>("NPCShop/items").Empty());
    EXPECT_FALSE(Find("NPCShop/itemPanel").Shown());

    Receive(NPCShopPacket{4, {{7, 5}, {222, 1}}});
    EXPECT_EQ(TextOf("NPCShop/items/1/resourceNameText"), "");
    Click("NPCShop/items/0/select");
    // The fields: resource, stock, credits, second cost's resource and amount, third cost's resource and amount.
    const std::pair<NPCShopItem, QString> offers[] = {
        {{0, 5, 10, 200, 0, 200, 0}, "10 Credits"},
        {{0, 5, 10, 2, 7, 200, 0}, "10 Credits\n7 SteelBar"},
        {{0, 5, 10, 2, 0, 4, 3}, "10 Credits\n3 CopperBar"},
        {{0, 5, 10, 2, 7, 4, 3}, "10 Credits\n7 SteelBar\n3 CopperBar"},
        {{0, 5, 10, 2, -7, 199, 3}, "10 Credits\n3 "},
        {{0, 5, 13500, 2, 2500, 4, 1000}, "13,500 Credits\n2,500 SteelBar\n1,000 CopperBar"},
    };
    for (const auto& [offer, cost] : offers) {
        Receive(NPCItemPacket{offer});
        EXPECT_EQ(TextOf("NPCShop/viewingItemCostText"), cost);
    }
    for (const auto& [count, header] :
         {std::pair{"many", "Error!"}, {"-3", "Problem"}, {"40000", "Error!"}, {"2", "Error!"}}) {
        EXPECT_THAT(Sent<SendByteByteByteShort>(), IsEmpty());
        Find<ui::TextInput>("NPCShop/countEntry").SetText(count);
        Click("NPCShop/buy");
        EXPECT_EQ(TextOf("Notification/header"), header);
    }
    EXPECT_EQ(Serialize(Sent<SendByteByteByteShort>().at(0)), Serialize(SendByteByteByteShort{0, 4, 7, 2}));
}

TEST_F(Starmap, ASpecialOrderSellsOnlyWhileTheStockCoversItAndFollowsTheStock) {
    Receive(MaterialPacket{Materials::SteelBar, 1500});
    Receive(MaterialPacket{Materials::Glass, 400});
    menu().specialOrdersScreen.OpenSpecialOrdersScreen();
    SpecialOrdersPacket orders;
    orders.specialOrdersArray[0] = {Materials::SteelBar, 1200, 18500, false, false};
    orders.specialOrdersArray[1] = {Materials::Glass, 1000, 33100, false, false};
    orders.specialOrdersArray[2] = {Materials::Glass, 0, 9000, false, false};
    Receive(orders);
    const auto sellable = [this] {
        std::vector<bool> live;
        for (int i = 0; i < 3; ++i)
            live.push_back(Find<ui::Button>("SpecialOrders/orders/" + QString::number(i) + "/sell").Live());
        return live;
    };
    EXPECT_THAT(sellable(), ElementsAre(true, false, true));
    EXPECT_EQ(TextOf("SpecialOrders/orders/1/resourceCountText"), "1,000 (400)");

    ForgetSent();
    Click("SpecialOrders/orders/1/sell");
    EXPECT_THAT(Sent<SendByteByte>(), IsEmpty());

    // The stock changes by one resource, or all of them at once.
    Receive(MaterialPacket{Materials::Glass, 1000});
    EXPECT_THAT(sellable(), ElementsAre(true, true, true));
    EXPECT_EQ(TextOf("SpecialOrders/orders/1/resourceCountText"), "1,000 (1,000)");
    Receive(MaterialsPacket{});
    EXPECT_THAT(sellable(), ElementsAre(false, false, true));
    EXPECT_EQ(TextOf("SpecialOrders/orders/0/resourceCountText"), "1,200 (0)");
}

TEST_F(Starmap, ViewingAChallengeFleetLeavesEveryScreenEvenWhenTheRequestCannotLeave) {
    ChallengeFleetManager& list = menu().challengeFleets;
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        Click("MainView/dock/Corporation/button");
        Click("CorpHub/buttons/Challenges/button");
        ASSERT_TRUE(list.Shown());
        ForgetSent();
        if (refused)
            GameVariables.messagesPerSecond = 5000;
        Click("ChallengeFleets/entries/2/view");
        EXPECT_FALSE(list.Shown());
        EXPECT_FALSE(menu().corpHub.Shown());
        EXPECT_TRUE(Find("MainView").Visible());
        const std::vector<SendByteByte> sent = Sent<SendByteByte>();
        ASSERT_EQ(sent.size(), refused ? 0u : 1u);
        if (!refused) {
            EXPECT_EQ(Serialize(sent[0]), Serialize(SendByteByte{27, list.entries.At(2)->challengeID}));
        }
        GameVariables.messagesPerSecond = 0;
        Advance(0.2);
    }
}

TEST_F(Starmap, TheShopTakesTheMapsPlaceUntilItCloses) {
    Open(1);
    Receive(StarMapPacket{1});
    const Star& star = *screen().GetStarByStarmapID(1003);
    const QVector3D at = screen().map->WorldPose().ToWorld(QVector3D(star.position));
    const QVector2D pixel = GameVariables.cam->Project(at).toVector2D() *
                            QVector2D(float(world.input.screen.width()), float(world.input.screen.height()));
    const auto tap = [&] {
        world.input.mouse = pixel;
        world.input.mousePressed = world.input.mouseHeld = true;
        Step();
        world.input.mousePressed = world.input.mouseHeld = false;
        Step();
    };
    Click("StarmapScreen/shop");
    EXPECT_FALSE(screen().Visible());
    EXPECT_FALSE(screen().map->Visible());
    EXPECT_FALSE(menu().quickSelectPlace.Visible());
    const QVector3D camera = GameVariables.cam->local.position;
    ForgetSent();
    tap();
    world.input.wheel = -5;
    Step();
    world.input.wheel = 0;
    EXPECT_THAT(SentCodes<SendByteShort>(), IsEmpty()) << "no star is picked under the shop";
    EXPECT_EQ(GameVariables.cam->local.position, camera);

    Click("NPCShop/close");
    EXPECT_TRUE(screen().Visible());
    EXPECT_TRUE(screen().map->Visible());
    EXPECT_TRUE(menu().quickSelectPlace.Visible());
    tap();
    EXPECT_EQ(GameVariables.selectedStarMapID, 1003);
}

TEST_F(Starmap, ThePickedShopItemGlowsThroughItsPictures) {
    Open(1);
    Click("StarmapScreen/shop");
    Receive(NPCShopPacket{4, {{7, 5}, {8, 1}}});
    const auto glow = [](int row) -> ItemGlowEffect& { return menu().npcShopScreen.itemSlotsList.At(row)->glow; };
    EXPECT_FALSE(glow(0).Visible());
    Click("NPCShop/items/0/select");
    ASSERT_TRUE(glow(0).Visible());
    std::vector<QString> shown;
    // Looked at halfway between two changes.
    Advance(0.05);
    for (size_t frame = 0; frame <= glow(0).cycleSpritesArray.size(); ++frame) {
        shown.push_back(glow(0).effectImage.Sprite());
        Advance(0.1);
    }
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), glow(0).cycleSpritesArray.size());
    EXPECT_EQ(shown.back(), shown.front()) << "after the last picture comes the first";

    Click("NPCShop/items/1/select");
    EXPECT_FALSE(glow(0).Visible());
    EXPECT_FALSE(glow(0).isPlaying);
    EXPECT_TRUE(glow(1).isPlaying);
    const QString stopped = glow(0).effectImage.Sprite();
    Advance(0.3);
    EXPECT_EQ(glow(0).effectImage.Sprite(), stopped);
}

TEST_F(Starmap, ABadLaneTableLosesOnlyItsBadEntries) {
    using namespace StarlaneManager;
    EXPECT_EQ(Lanes(LoadNeighboringStars("0 1 2\r\n1 0 3 x 9\n3 3\rbad 1", 5)), (Pairs{{0, 1}, {0, 2}, {1, 3}}));
    EXPECT_TRUE(log.join('\n').contains("4 lines instead of 5"));
    LinkedStars links = GenerateNeighboringStarsUsingDistance(LoadDistances("0 600 690\n600 0 90\n690 90 0"));
    FixPairing(links);
    EXPECT_EQ(NeighborsText(links), "0 1 2\r\n1 2 0\r\n2 1 0\r\n");
}

TEST_F(Starmap, TheToolsMakeTheDeliveredTableWhichReachesEveryStar) {
    config.development = true;
    config.developerFolder = folder.path();
    config.starLaneTools = "generateTessaryneStarDistancesFile loadDistances generateNeighboringStarsUsingDistance "
                           "fixPairing saveNeighboringStars";
    StarlaneManager::RunTools();
    QFile made(folder.filePath("DataTables/TessaryneLanes.txt"));
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    const QString delivered = engine::assets::Text("StarMaps/TessaryneLanes.txt");
    EXPECT_TRUE(made.readAll() == delivered.toUtf8());

    const Pairs lanes = StarlaneManager::Lanes(StarlaneManager::LoadNeighboringStars(delivered, 500));
    std::set<int> reached{0};
    for (size_t before = 0; std::exchange(before, reached.size()) != reached.size();)
        for (const auto& [a, b] : lanes)
            if (reached.contains(a) || reached.contains(b))
                reached.insert({a, b});
    EXPECT_EQ(reached.size(), 500u);

    config.developerFolder = made.fileName();
    StarlaneManager::RunTools();
    EXPECT_TRUE(Notice().startsWith("Could not write"));
}

TEST_F(Starmap, NamesKeepTheirStarsWhilePanningAndTakeTheirNewColours) {
    Open(0);
    const auto& names = Find<ui::List<StarNames::Name>>("StarNames/names");
    ASSERT_GT(names.Size(), 0);
    const Star* star = names.At(0)->star;
    const QColor unexplored = names.At(0)->text.Color();
    EXPECT_EQ(names.At(0)->text.Plain(), star->starName);

    GameVariables.cam->local.position += {30, 0, 0};
    Advance(0.1);
    for (const StarNames::Name& name : names.Rows())
        EXPECT_EQ(name.text.Plain(), name.star->starName);

    Receive(StarMapPacket{0, {{star->starMapID, 3}}});
    Advance(0.1);
    const auto rows = names.Rows();
    const auto row = std::ranges::find(rows, star, &StarNames::Name::star);
    ASSERT_NE(row, rows.end());
    EXPECT_NE((*row).text.Color(), unexplored);
}

TEST_F(Starmap, ANameShowsOnlyUnderTheTopStripAndClearOfWhatStandsOverTheMapAndOfOtherNames) {
    Open(0);
    StarNames& names = Find<StarNames>("StarNames");
    ASSERT_GT(names.names.Size(), 20);
    for (StarNames::Name& name : names.names.Rows())
        name.pin.SetFootprint({0.06, 0.025});
    const QRectF field(0, 0.1, 1, 0.9), panel(0.3, 0.3, 0.4, 0.3), button(0.8, 0.12, 0.1, 0.05);
    names.field.SetBounds(field);
    names.covers.SetParts({panel, button});
    Step();
    const auto box = [](const ui::Pin& pin) {
        return QRectF(pin.Place().x() - pin.Footprint().width() / 2, pin.Place().y(), pin.Footprint().width(),
                      pin.Footprint().height());
    };
    // Whether a box lies in the field and clear of both covers, each grown by a margin.
    const auto clearBy = [&](const QRectF& at, double margin) {
        const auto grown = [margin](const QRectF& area) { return area.adjusted(-margin, -margin, margin, margin); };
        return field.contains(grown(at)) && !grown(at).intersects(panel) && !grown(at).intersects(button);
    };
    // A name shows only clear of both covers and of the other names shown; one hidden is near a cover or a name.
    std::vector<QRectF> shownBoxes;
    std::vector<std::pair<QRectF, std::string>> hiddenBoxes;
    for (const StarNames::Name& name : names.names.Rows()) {
        const QRectF at = box(name.pin);
        if (name.text.Shown()) {
            EXPECT_TRUE(clearBy(at, 0)) << name.star->starName.toStdString();
            for (const QRectF& other : shownBoxes)
                EXPECT_FALSE(at.intersects(other)) << name.star->starName.toStdString();
            shownBoxes.push_back(at);
        } else {
            hiddenBoxes.emplace_back(at, name.star->starName.toStdString());
        }
    }
    for (const auto& [at, star] : hiddenBoxes) {
        const QRectF grown = at.adjusted(-0.01, -0.01, 0.01, 0.01);
        EXPECT_TRUE(!clearBy(at, 0.01) || std::ranges::any_of(shownBoxes, [&grown](const QRectF& other) {
            return grown.intersects(other);
        })) << star;
    }
    const int shown = int(shownBoxes.size()), hidden = int(hiddenBoxes.size());
    EXPECT_GT(shown, 0);
    EXPECT_GT(hidden, 0);

    // With nothing over the map and the names drawn small, every name within the window shows again.
    names.field.SetBounds({0, 0, 1, 1});
    names.covers.SetParts({});
    for (StarNames::Name& name : names.names.Rows())
        name.pin.SetFootprint({0.0001, 0.0001});
    Step();
    for (const StarNames::Name& name : names.names.Rows())
        EXPECT_EQ(name.text.Shown(), QRectF(0, 0, 1, 1).contains(box(name.pin))) << name.star->starName.toStdString();
}

TEST_F(Starmap, TheGlowIsSolidWhereItHidesTheSkyAndEmptyBeyondItsRim) {
    Open(1);
    std::vector<const engine::Model*> glow;
    for (engine::Object* child : screen().map->Children())
        if (const auto* model = dynamic_cast<const engine::Model*>(child); model && model->material->shader == "Sprite")
            glow.push_back(model);
    ASSERT_EQ(glow.size(), 2u);
    engine::Texture& picture = *glow[0]->material->Samplers().at("picture").texture;
    QElapsedTimer timer;
    timer.start();
    while ((picture.Painting() || picture.Layers().empty()) && timer.elapsed() < 60'000)
        picture.Poll();
    ASSERT_FALSE(picture.Painting());
    const QImage image = picture.Layers().at(0);
    ASSERT_EQ(image.size(), QSize(1024, 1024));

    // The solid middle hides the sky, so each texel that a filtered sample within it reaches must be opaque. The
    // picture fades with the distance from its middle, so the disc's corners are its weakest points.
    const auto at = [&](int x, int y) {
        return image.pixel(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
    };
    const engine::Model& solid = *glow[glow[0]->material->blend == engine::Material::Blend::Opaque ? 0 : 1];
    const engine::Model& rim = *glow[&solid == glow[0] ? 1 : 0];
    EXPECT_EQ(rim.material->blend, engine::Material::Blend::Blended);
    int seeThrough = 0;
    for (const engine::Vertex& vertex : solid.mesh->vertices) {
        const QPoint texel((vertex.uv * 1024).toPoint());
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                seeThrough += qAlpha(at(texel.x() + dx, texel.y() + dy)) != 255;
    }
    EXPECT_EQ(seeThrough, 0);
    // The rim's outer edge cuts the picture off, so nothing may be left to see beyond the circle within it.
    float reach = 0;
    for (const engine::Vertex& vertex : rim.mesh->vertices)
        reach = std::max(reach, vertex.position.length());
    const auto corners = std::ranges::count_if(
        rim.mesh->vertices, [&](const engine::Vertex& vertex) { return vertex.position.length() > reach - 1e-4f; });
    ASSERT_GT(corners, 2);
    const float within = reach * std::cos(std::numbers::pi_v<float> / float(corners)) - 3.0f / 512;
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lit +=
                QVector2D((float(x) + 0.5f) / 512 - 1, (float(y) + 0.5f) / 512 - 1).length() > within && at(x, y) != 0;
    EXPECT_EQ(lit, 0);
}

} // namespace
} // namespace Tessaryne

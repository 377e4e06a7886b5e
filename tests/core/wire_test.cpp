/*
 * Pins the byte layout of the messages by comparing them with hex samples. ExpectBody checks a
 * sample in both directions, Read decodes one for a look at single fields, and BodySize guards
 * long messages by their length alone. Samples for these helpers leave out the two id bytes that
 * open a serialized message. Bodies that break a limit or end too early must be refused, not read
 * in part.
 */
#include "rig/message_types.h"

#include <gmock/gmock.h>
#include <set>

namespace Tessaryne {
namespace {

// value() throws when the body is refused, which fails the test. fromHex skips the spaces that
// group the bytes in the samples.
template <class Message> Message Read(const char* hex) {
    return Deserialize<Message>(QByteArray::fromHex(hex)).value();
}

template <class Message> qsizetype BodySize(const Message& message = {}) {
    return Serialize(message)->size() - 2;
}

// The message read back is serialized again and compared as bytes, so message types need no
// equality operator.
template <class Message> void ExpectBody(const Message& message, const char* hex) {
    EXPECT_EQ(Serialize(message)->sliced(2).toHex().toStdString(), QByteArray::fromHex(hex).toHex().toStdString());
    EXPECT_EQ(Serialize(Read<Message>(hex)), Serialize(message));
}

TEST(Wire, EveryMessageHasItsOwnID) {
    EXPECT_EQ(Serialize(SendByte{2}), QByteArray::fromHex("07d302"));
    // A shared id would collapse in the set and leave it smaller than the list.
    std::set<quint16> ids;
    AllMessages::ForEach([&]<class Message>() { ids.insert(Message::id); });
    EXPECT_EQ(ids.size(), AllMessages::size);
    EXPECT_EQ(ids.size(), 110u + 3);
}

TEST(Wire, PackedIntegers) {
    // Signed values are folded first, n to 2n and -n to 2n - 1. So 121 becomes 242, which is 240
    // plus 2 and is written f1 02; 1144 becomes 2288, where the form led by f9 begins with offset
    // 0. From fa on, the folded value itself follows, low byte first.
    const std::pair<qint32, const char*> cases[] = {
        {0, "00"},
        {-1, "01"},
        {120, "f0"},
        {121, "f102"},
        {-121, "f101"},
        {1000, "f7e0"},
        {1143, "f8fe"},
        {1144, "f90000"},
        {33911, "f9fffe"},
        {33912, "faf00801"},
        {8388608, "fb00000001"},
        {INT32_MAX, "fbfeffffff"},
        {INT32_MIN, "fbffffffff"},
    };
    for (const auto& [value, hex] : cases)
        ExpectBody(ClickedPlanetPacket{value}, hex);
    ExpectBody(MoreDataPacket{4294967296}, "fc0000000002 00 00");
    ExpectBody(MoreDataPacket{INT64_MIN}, "ffffffffffffffffff 00 00");
}

TEST(Wire, StringsNumbersAndColours) {
    // The length prefix is the UTF-8 byte count plus one, so 0 is left for null and 1 means empty.
    ExpectBody(SendByteStringString{1, QString(), QString("")}, "01 0000 0100");
    ExpectBody(SendByteString{1, "é"}, "01 0300 c3a9");
    ExpectBody(MoneyPacket{1.5, 1, -2, 0, 0.5f}, "000000000000f83f 02 feff 00 0000003f");
    ExpectBody(SendShipColors{1, {16, 32, 48}, Qt::black}, "01 102030 000000");
    ExpectBody(SendBoolArray{0, {true, false}}, "00 02 01 00");
    // Bytes after the last field are ignored, and 2 reads as true.
    EXPECT_TRUE(Read<SendByteBool>("00 02 ffff").myBool);
    EXPECT_EQ(Read<SendByteString>("00 0300 41ff").myString, QString::fromUtf8("A\ufffd"));
    EXPECT_TRUE(Serialize(SendByteString{0, QString(32767, 'a')}));
    EXPECT_FALSE(Serialize(SendByteString{0, QString(32768, 'a')}));
    EXPECT_FALSE(Serialize(BattleShipsPacket{0, std::vector<Ship>(256)}));
}

TEST(Wire, BrokenBodiesAreRefused) {
    EXPECT_FALSE(Deserialize<SendByteShort>(QByteArray::fromHex("01 02")));
    // The value is 2 to the power 32, too large for a 32-bit field. In the next sample the string
    // length is 32768, one over the limit, though enough bytes follow.
    EXPECT_FALSE(Deserialize<ClickedPlanetPacket>(QByteArray::fromHex("fc0000000001")));
    EXPECT_FALSE(Deserialize<SendByteString>(QByteArray::fromHex("00 0180") + QByteArray(40000, 'a')));
    EXPECT_FALSE(Deserialize<PlanetsOwnedScreen>(QByteArray::fromHex("01 ff7f")));
    // As a signed count ffff is -1, which reads as an empty list.
    EXPECT_TRUE(Read<StarMapPacket>("00 ffff").stars.empty());
}

TEST(Wire, IrregularLayouts) {
    // One count serves both lists, and their values follow list by list, not row by row.
    ExpectBody(LootScreenPacket{"", 1, {7, 8}, {1, 2}}, "0100 02 02 0708 01000200");
    ExpectBody(SendPublicParties{{"a", "b"}, {1, 2}, {3, 4}}, "02 020061 020062 0102 0304");
    ExpectBody(TopPlayersPacket{2, {"a"}, {-1}}, "02 01 020061 01");
    ExpectBody(StarMapPacket{1, {{1000, 2, {1, 2, 3, 4}, true}}}, "01 0100 e803 02 01020304 01");
    ExpectBody(QuickSelectFleetsList{{{5, "a", true}}}, "01 05000000 020061 01");
    ExpectBody(LandBattleHPPacket{true, {{3, 1, 2, 3, 4}}, {}}, "01 01 03 0100 0200 0300 0400 00");
    ExpectBody(BulletinBoard{{"a"}}, "0100 020061");
    ExpectBody(NPCShopPacket{2, {{7, 9}}}, "02 01 07 0900");
    ExpectBody(NPCItemPacket{{0, 9, 1}}, "0900 02 c8 00 c8 00");
    ExpectBody(LeaderRecruitPool{{{1, "a", 0, 2, 3, 4, 5}}, 6}, "01 02 02030405 020061 06");
    // A leader whose third value is 0 carries two bytes more.
    ExpectBody(LeaderInventory{{{1, "a", 3}, {2, "b", 0}}, 7, 8},
               "02  02 020061 03 000000000000 00000000  04 020062 00 000000000000 00000000 0000  07 08");

    const auto trade = Read<TradeUpdatePacket>("04  00 07 14  01 020304  02 050607  09  00").sentResources;
    EXPECT_EQ(std::tuple(trade[0].count, trade[1].tradedShip.shipLevel, trade[2].tradedModule.tier),
              std::tuple(10, 4, 6));

    // The shields swap places between the two layouts. 14 and 64 unpack to 10 and 50, which is
    // maximum then current in battle, but current then maximum in the fleet.
    const Ship inBattle =
        Read<BattleShipsPacket>("00 01 03 01 14 64 00000000 00000000 000000000000 00 000000000000 00 0000 0000 00")
            .attackerShipsArray[0];
    EXPECT_EQ(std::tuple(inBattle.fleetSlotID, inBattle.maxShield, inBattle.currentShield), std::tuple(3, 10, 50));
    const Ship inFleet = Read<FleetScreenPacket>("0000 00 00 00 0000 0000 0000 000000000000 0000 0000 00  01 02 01 03 "
                                                 "14 64 00000000 0000 000000  00 0000 000000 00000000 00")
                             .shipsArray[0];
    EXPECT_EQ(std::tuple(inFleet.fleetSlotID, inFleet.currentShield, inFleet.maxShield), std::tuple(3, 10, 50));
}

TEST(Wire, SizesOfTheLongMessages) {
    // In a default message a packed integer takes one byte and a null string two. A field left out
    // or written with another width changes the sum.
    EXPECT_EQ(BodySize<BuildingSlotPacket>(), 126);
    EXPECT_EQ(BodySize<CorpLevel>(), 26);
    EXPECT_EQ(BodySize<ResearchScreenPacket>(), 54 + 63 * 2);
    EXPECT_EQ(BodySize<MaterialsPacket>(), 76 * 4);
    EXPECT_EQ(BodySize<IncomeMaterialsPacket>(), 1 + 76 * 4);
    EXPECT_EQ(BodySize<MissionsCompletePacket>(), 34);
    EXPECT_EQ(BodySize<ExtremeCustomSettings>(), 19 + 8 * 3 + 4 + 3);
    EXPECT_EQ(BodySize<PlanetTerraforming>(), 2 + 12 + 10 + 4 + 2 + 4 + 1 + 4 + 5);
    EXPECT_EQ(BodySize<SolarSystemPacket>(), 6 + 6 * 20 + 4 * 40 + 2);
    EXPECT_EQ(BodySize(PlanetsOwnedScreen{1, {{}}}), 3 + 17 + 7 + 22 * 7);
}

} // namespace
} // namespace Tessaryne

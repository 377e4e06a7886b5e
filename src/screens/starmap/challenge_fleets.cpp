/*
 * Lists the challenge fleets with their rewards and lets the player view or fight one. The rows
 * are built once, in the constructor, from a JSON file and the ids that ServerValues gives;
 * opening the screen only requests the state that changes. That state comes in through
 * MarkComplete, which sets the check marks, and ShowLimit, which shows the tries left. The screen
 * stands in for the ship deck: opening it closes the deck, and closing it brings the deck back.
 */
#include "screens/starmap/challenge_fleets.h"

#include "catalogue/materials.h"
#include "catalogue/module_types.h"
#include "catalogue/server_values.h"
#include "catalogue/ship_types.h"
#include "catalogue/sprites.h"
#include "catalogue/text.h"
#include "engine/storage/assets.h"
#include "requests/star_map.h"
#include "scene/audio/button_audio.h"
#include "screens/economy/corp_hub.h"
#include "screens/framework/menu.h"
#include "screens/framework/screen_id.h"

#include <QJsonArray>

namespace Tessaryne {
namespace {

// The count is used only for type 1, so a reward of type 1 with count 5 ends in " x5", while ships
// and modules are named without a number.
QString GetRewardString(quint8 rewardType, quint8 rewardID, qint32 rewardCount) {
    switch (rewardType) {
    case 1:
        return Materials::Name(rewardID) + " x" + Format(rewardCount);
    case 2:
        return GetShipNameFromByte(rewardID, true);
    case 3:
        return "Epic " + GetModuleNameFromID(rewardID);
    default:
        return "Derp!";
    }
}

} // namespace

void ChallengeFleetEntry::Fill(const QJsonValue& definition) {
    // A key that is missing or not a whole number reads as 1. The cast keeps only the low eight
    // bits, so 256 would become 0; rewardCount below is read as a full int for that reason and may
    // exceed 255.
    const auto byte = [&](const char* key) { return quint8(definition[key].toInt(1)); };
    nameText.SetText(definition["fleetName"].toString());
    icon.SetSprite(Sprites::GetShipIcon(byte("iconShipID")));
    levelReqText.SetText("Unlocked at Level : " + Format(byte("levelReq")));
    rewardIcon.SetSprite(Sprites::GetChallangeFleetRewardSprite(byte("rewardType"), byte("rewardID")));
    rewardText.SetText(GetRewardString(byte("rewardType"), byte("rewardID"), definition["rewardCount"].toInt(1)));
    completeCheck.Hide();
}

void ChallengeFleetEntry::ViewChallengeFleet() const {
    ButtonAudio::PlayViewSound();
    // The fleet that the server shows takes the whole view, also when the request cannot leave now.
    Menu::instance->CloseAllScreens();
    PacketHandling::ViewChallengeFleet(challengeID);
}

void ChallengeFleetEntry::FightChallengeFleet() const {
    ButtonAudio::PlayActionPerformedSound();
    PacketHandling::FightChallengeFleet(challengeID);
    // The battle is watched from the main view, so the ship deck does not come back over it.
    Menu::instance->challengeFleets.Hide();
    Menu::instance->MenuOpen(false, false, false, false);
}

ChallengeFleetManager::ChallengeFleetManager()
    : Screen("ChallengeFleets"),
      challengeFleetLimitResetButton(this, "reset", PacketHandling::ResetChallengeFleetLimit) {
    const QJsonArray definitions = engine::assets::Json("Data/challenge_fleets.json")["challengeFleetList"].toArray();
    for (const quint8 id : ServerValues("challenges", size_t(definitions.size()))) {
        ChallengeFleetEntry& entry = entries.Add();
        entry.challengeID = id;
        // The new row is already counted, so the first one sees Size() as 1 and takes record 0.
        // Records are matched to ids by position, not by the id's value, so the order of the JSON
        // list matters.
        entry.Fill(definitions[entries.Size() - 1]);
    }
    challengeFleetLimitResetButton.Hide();
}

void ChallengeFleetManager::OpenChallengeFleetScreen() {
    Menu::instance->AddPreviousScreenViewed(ScreenID::ChallengeFleets);
    PacketHandling::RequestChallengeFleetScreen();
    Menu& menu = *Menu::instance;
    menu.corpHub.CloseShipDeckScreen();
    menu.MenuOpen(true, false, false, false);
    Show();
}

void ChallengeFleetManager::CloseChallengeFleetScreen() {
    Hide();
    Menu::instance->MenuOpen(false, false, false, false);
    Menu::instance->corpHub.OpenShipDeckScreen(true);
}

// The flags are indexed by challengeID, not by row. With three flags, ids 0 to 2 are updated and a
// row with id 3 keeps the mark it had.
void ChallengeFleetManager::MarkComplete(const std::deque<bool>& complete) {
    for (ChallengeFleetEntry& entry : entries.Rows())
        if (entry.challengeID < complete.size())
            entry.completeCheck.SetShown(complete[entry.challengeID]);
}

// A positive minutesWaited means that a further try is on its way: 45 shows "15 mins" and offers
// the reset button. At zero or below, both the countdown and the button are left out.
void ChallengeFleetManager::ShowLimit(quint8 challengesLeft, qint16 minutesWaited) {
    const QString left = "Challenges left:\n<size=60>" + Format(challengesLeft) + "</size>";
    challengeFleetLimitText.SetText(
        minutesWaited > 0 ? left + "\nIncreases in:\n" + Format(60 - minutesWaited) + " mins" : left);
    challengeFleetLimitResetButton.SetShown(minutesWaited > 0);
}

} // namespace Tessaryne

/*
 * Requests, plays and reports rewarded adverts. RequestVideo asks the server, PlayAd then waits
 * until the advert service is ready, and the listener callbacks report the outcome. The object
 * registers as the service's listener when it starts and must withdraw before it goes away.
 */
#include "core/shell/rewarded_video.h"

#include "core/shell/game_logic.h"
#include "core/shell/wait.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "requests/account.h"

namespace Tessaryne {
namespace {

const QString rewardedPlacement = "Rewarded_Android";

// Dereferences the pointer, so Available() has to be true before this is called.
engine::Adverts& Service() {
    return *engine::Device().adverts;
}

} // namespace

bool RewardedVideo::Available() {
    return config.adverts && engine::Device().android && engine::Device().adverts;
}

void RewardedVideo::OnStart() {
    if (!Available())
        return;
    if (!Service().Initialized())
        Service().Initialize(config.advertsID);
    Service().listener = this;
}

void RewardedVideo::OnRemoved() {
    // Another RewardedVideo may have registered in the meantime, and its registration must
    // survive.
    if (Available() && Service().listener == this)
        Service().listener = nullptr;
}

void RewardedVideo::RequestVideo() {
    PacketHandling::SendWatchVideoRequest();
}

void RewardedVideo::PlayAd() {
    // A new order replaces a wait still in progress, so two waits can't both show an advert.
    waiting_.Stop();
    waiting_ = Run(WaitForAd());
}

engine::Routine RewardedVideo::WaitForAd() {
    // The first check is immediate and the next ones follow a second apart, so the count reaches
    // 30 after about 30 seconds. Available() is tested first because it guards Service().
    for (int checks = 0; !Available() || !Service().Ready(rewardedPlacement); ++checks) {
        if (checks == 30) {
            GameLogic::SmallNotification(
                "Ad Couldn't Load",
                "The ad failed to load for 30 seconds so the process was canceled.\nYou can try again if you like.\nIf "
                "you get this error for no reason often please contact the developer.",
                5);
            co_return;
        }
        co_await Wait::oneSecond;
    }
    Service().Show(rewardedPlacement);
}

void RewardedVideo::OnAdFinished(const QString& placement, engine::Adverts::Result result) {
    if (result != engine::Adverts::Result::Finished || placement != rewardedPlacement)
        return GameLogic::SmallNotification("Closing Ad", "Closing ad before it finished.", 5);
    PacketHandling::SendVideoAdWatched();
    engine::Log("A rewarded video was watched to the end.");
}

void RewardedVideo::OnAdError() {
    GameLogic::SmallNotification("Video Ad Error", "An error occured trying to play an ad.", 5);
}

} // namespace Tessaryne

#pragma once

#include "engine/core/adverts.h"
#include "engine/core/object.h"

namespace Tessaryne {

/// Plays a video advert when the server orders one, and reports it only if it was watched to the end.
class RewardedVideo : public engine::Object, private engine::Adverts::Listener {
public:
    /// Whether this device can show adverts at all.
    static bool Available();

    /// The watch-video button: the server answers with the order to play one.
    static void RequestVideo();
    void PlayAd();

protected:
    void OnStart() override;
    void OnRemoved() override;

private:
    engine::Routine WaitForAd();
    void OnAdFinished(const QString& placement, engine::Adverts::Result result) override;
    void OnAdError() override;

    engine::RoutineHandle waiting_;
};

} // namespace Tessaryne

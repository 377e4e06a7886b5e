#pragma once

#include "engine/ui/widgets.h"

namespace Tessaryne {

/// Chooses the resource of one of the top bar's two trackers. Each tracker has one choice on the top bar and one on
/// the corporation hub, which follow each other.
class TrackerChoice : public ui::Choice {
public:
    /// `tracker` is 1 or 2.
    TrackerChoice(engine::Object* owner, QString name, int tracker);
    ~TrackerChoice() override;

    /// Sets all four choices to the tracked resources, without notifying.
    static void ShowTrackedResources();

    const int tracker;
};

namespace Trackers {
/// `trackerID` is a place in the list of resources that can be tracked.
void SelectTrackedResource(int tracker, int trackerID);
/// Tracker 1 or 2 follows the resource; any other tracker does nothing.
void SetTrackedResource(int tracker, quint8 resourceID);
} // namespace Trackers

} // namespace Tessaryne

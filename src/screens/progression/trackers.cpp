/*
 * Keeps the top bar's two trackers, the choices that select their resources and the stored
 * preference in step. A pick in a choice passes through SelectTrackedResource, which turns the
 * list place into a resource and saves it, to SetTrackedResource, which updates the shared ids,
 * the icon, the shown stock and the server. Every living choice is registered in one set, through
 * which a change reaches them all.
 */
#include "screens/progression/trackers.h"

#include "catalogue/corporation.h"
#include "catalogue/economy.h"
#include "catalogue/game_variables.h"
#include "catalogue/materials.h"
#include "catalogue/sprites.h"
#include "engine/storage/preferences.h"
#include "requests/economy.h"
#include "screens/economy/menu_text.h"
#include "screens/framework/menu.h"

#include <unordered_set>

namespace Tessaryne {
namespace {

// A static inside the function exists from its first use, so a choice can register however early
// it is built.
std::unordered_set<TrackerChoice*>& AllChoices() {
    static std::unordered_set<TrackerChoice*> choices;
    return choices;
}

QStringList TrackedNames() {
    QStringList names;
    // Names stand in tracker id order, so the index that a choice reports can be used as the
    // tracker id directly.
    for (int id = 0; id < trackerChoiceCount; ++id)
        names.push_back(Materials::Name(GetResourceIDFromTrackerID(quint8(id))));
    return names;
}

} // namespace

TrackerChoice::TrackerChoice(engine::Object* owner, QString name, int tracker)
    : Choice(owner, std::move(name), TrackedNames(),
             [tracker](int index) { Trackers::SelectTrackedResource(tracker, index); }),
      tracker(tracker) {
    AllChoices().insert(this);
}

TrackerChoice::~TrackerChoice() {
    // Without this, ShowTrackedResources would go through a pointer to a destroyed choice.
    AllChoices().erase(this);
}

void TrackerChoice::ShowTrackedResources() {
    for (TrackerChoice* choice : AllChoices())
        choice->SetIndex(GetTrackerIDFromResourceID(choice->tracker == 1 ? GameVariables.trackerOneResourceID
                                                                         : GameVariables.trackerTwoResourceID));
}

void Trackers::SelectTrackedResource(int tracker, int trackerID) {
    // Checked before the cast to a byte, which would turn -1 into 255.
    if (trackerID < 0 || trackerID >= trackerChoiceCount)
        return;
    const quint8 resourceID = GetResourceIDFromTrackerID(quint8(trackerID));
    SetTrackedResource(tracker, resourceID);
    // The preference holds the resource id, not the place in the list.
    engine::Prefs().SetInt(tracker == 1 ? "TrackerOne" : "TrackerTwo", resourceID);
}

void Trackers::SetTrackedResource(int tracker, quint8 resourceID) {
    // From here on, whatever is not tracker 1 can be taken as tracker 2.
    if (tracker != 1 && tracker != 2)
        return;
    (tracker == 1 ? GameVariables.trackerOneResourceID : GameVariables.trackerTwoResourceID) = resourceID;
    MenuText& bar = Menu::instance->menuText;
    (tracker == 1 ? bar.trackerOne : bar.trackerTwo).icon.SetSprite(Sprites::GetResourceIcon(resourceID));
    // Reads the shared ids, so it has to come after they are set.
    TrackerChoice::ShowTrackedResources();
    // The stock is known already; the server's next report brings its change.
    if (Corporation::instance)
        bar.UpdateTrackerText(resourceID, Corporation::instance->GetResourceCountByID(resourceID), false);
    PacketHandling::SetTrackerResourceID(quint8(tracker), resourceID);
    // The tracker shows the stock that is known until the server's figure arrives.
    if (const Corporation* corporation = Corporation::instance) {
        // Credits and time crystals are read from fields of their own, the other resources by id.
        const double stock = resourceID == Materials::Credits       ? corporation->credits
                             : resourceID == Materials::TimeCrystal ? double(corporation->timeCrystals)
                                                                    : corporation->GetResourceCountByID(resourceID);
        bar.UpdateTrackerText(resourceID, stock, false);
    }
}

} // namespace Tessaryne

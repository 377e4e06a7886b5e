/*
 * Owns the object tree, the clock and the scheduler, and drives them one frame at a time. `Step`
 * starts new objects, then runs updates, due routines, late updates and polls over one list of
 * visible objects. Scene changes, presenting and the deletion of removed objects come last, when
 * those passes are over.
 */
#include "engine/core/world.h"

#include "engine/core/log.h"

namespace engine {
namespace {
World* current = nullptr;
}

World::World(Platform device) : platform(std::move(device)), random(platform.seed) {
    current = this;
    root_.visible_ = true;
    kept_ = &root_.Add<Object>("Kept");
    scene_ = &root_.Add<Object>("Scene");
}

World::~World() {
    // Removal goes through `World::Current()`, so `current` is cleared only at the end.
    scene_->Remove();
    kept_->Remove();
    scheduler_ = {};
    graveyard_.clear();
    current = nullptr;
}

World& World::Current() {
    return *current;
}

void World::DefineScene(int index, SceneBuilder build) {
    scenes_[index] = std::move(build);
}

void World::Step(double seconds) {
    time_ += seconds;
    frameTime_ = float(seconds);

    StartNewObjects();
    ForEachVisible("a per-frame step", &Object::OnUpdate);
    scheduler_.ResumeTimed(time_);
    ForEachVisible("a late step", &Object::OnLateUpdate);
    ForEachVisible("a poll", &Object::OnPoll);
    input.EndFrame();
    lowMemory = false;

    // The request is cleared before the switch, so one made while the new scene is built waits for
    // the next step. An undefined index is dropped.
    if (const auto index = std::exchange(pendingScene_, std::nullopt); index && scenes_.contains(*index))
        SwitchScene(*index);
    if (present)
        present();
    graveyard_.clear();
}

void World::SwitchScene(int index) {
    scene_->Remove();
    scene_ = &root_.Add<Object>("Scene");
    sceneIndex_ = index;
    scenes_[index](*scene_);
    // Lets the new scene's objects start before `present` runs.
    StartNewObjects();
}

void World::CollectVisible(Object& object) {
    visible_.push_back(&object);
    for (Object* child : object.children_)
        if (child->visible_)
            CollectVisible(*child);
}

void World::StartNewObjects() {
    visible_.clear();
    CollectVisible(root_);
    for (Object* object : visible_)
        if (object->visible_ && !std::exchange(object->started_, true))
            Guarded("a start step", [object] { object->OnStart(); });
}

void World::ForEachVisible(const char* what, void (Object::*step)()) {
    for (Object* object : visible_)
        if (object->visible_ && object->started_)
            Guarded(what, [object, step] { (object->*step)(); });
}

} // namespace engine

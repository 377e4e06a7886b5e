#pragma once

#include "engine/core/input.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"

#include <map>
#include <optional>

namespace engine {

/// The object tree, its scenes and the frame loop. One exists at a time.
class World {
public:
    using SceneBuilder = std::function<void(Object& scene)>;

    explicit World(Platform platform);
    ~World();
    static World& Current();

    /// Runs one frame: start steps, per-frame steps, routines, late steps, received messages, the end of the
    /// frame, a pending scene load, and then `present`.
    void Step(double seconds);

    void DefineScene(int index, SceneBuilder build);
    /// Replaces the scene once the running frame is over.
    void LoadScene(int index) { pendingScene_ = index; }
    int SceneIndex() const { return sceneIndex_; }
    /// The scene that will be active in the next frame.
    int UpcomingScene() const { return pendingScene_.value_or(sceneIndex_); }

    Object& Root() { return root_; }
    Object& Scene() { return *scene_; }
    /// The parent of the objects that live across scene loads.
    Object& Kept() { return *kept_; }

    /// Objects were removed in this frame. Their memory lasts until its end.
    bool Removing() const { return !graveyard_.empty(); }

    double Time() const { return time_; }
    float FrameTime() const { return frameTime_; }

    Platform platform;
    Input input;
    Random random;
    /// Draws the frame. Removed objects are still in memory, so their views can be taken down.
    std::function<void()> present;
    /// Set for the frame after the system reported that it is short of memory.
    bool lowMemory = false;
    /// Screen refreshes for each frame; 0 lifts the limit.
    int refreshesPerFrame = 1;

private:
    friend class Object;

    void CollectVisible(Object& object);
    void StartNewObjects();
    void ForEachVisible(const char* what, void (Object::*step)());
    void SwitchScene(int index);

    Object root_;
    Object* kept_ = nullptr;
    Object* scene_ = nullptr;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<Object*> visible_;
    std::map<int, SceneBuilder> scenes_;
    std::optional<int> pendingScene_;
    int sceneIndex_ = -1;
    double time_ = 0;
    float frameTime_ = 0;
};

/// Seconds since the world began.
inline double Now() {
    return World::Current().Time();
}

inline float FrameTime() {
    return World::Current().FrameTime();
}

inline Platform& Device() {
    return World::Current().platform;
}

inline Random& Rnd() {
    return World::Current().random;
}

} // namespace engine

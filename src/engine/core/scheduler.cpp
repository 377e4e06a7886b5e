#include "engine/core/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

struct RoutineState {
    Routine routine;
    Ref<Object> owner;
    /// The owner's count of hidings at the start; none for a routine that goes on while hidden.
    std::optional<unsigned> timesHidden;
    bool over = false;

    bool Live() const { return !over && owner && (!timesHidden || *timesHidden == owner->TimesHidden()); }
};

void Routine::promise_type::unhandled_exception() {
    Guarded("a routine", [] { throw; });
}

void Seconds::await_suspend(Routine::Handle routine) const {
    routine.promise().wakeAt = Now() + (length_ > 0 ? length_ : 0);
}

void RoutineHandle::Stop() {
    if (const auto state = state_.lock())
        state->over = true;
}

bool RoutineHandle::Running() const {
    const auto state = state_.lock();
    return state && state->Live();
}

RoutineHandle Scheduler::Start(Object& owner, Routine routine, Life life) {
    if (life == Life::WhileVisible && !owner.Visible())
        return {};
    const auto handle = routine.handle_;
    const auto state = std::make_shared<RoutineState>(RoutineState{std::move(routine), &owner, std::nullopt});
    if (life == Life::WhileVisible)
        state->timesHidden = owner.TimesHidden();
    handle.resume();
    if (!handle.done())
        routines_.push_back(state);
    return RoutineHandle(state);
}

void Scheduler::ResumeTimed(double now) {
    // Sums of frame times fall a hair short of round numbers.
    constexpr double slack = 1e-6;
    // Routines started in this pass are appended, and wait for the next one.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        const auto handle = state.routine.handle_;
        if (state.Live() && handle.promise().wakeAt <= now + slack) {
            handle.resume();
            state.over = state.over || handle.done();
        }
    }
    std::erase_if(routines_, [](const auto& state) { return !state->Live(); });
}

} // namespace engine

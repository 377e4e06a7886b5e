#pragma once

#include "engine/core/object.h"

namespace engine {

/// Keeps the waiting routines and resumes those that are due.
class Scheduler {
public:
    enum class Life { WhileVisible, UntilRemoved };

    RoutineHandle Start(Object& owner, Routine routine, Life life);
    void ResumeTimed(double now);

private:
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

} // namespace engine

#pragma once

#include "engine/ui/list.h"
#include "engine/ui/screen.h"

namespace Tessaryne {

/// The order in which the ships of fleets under the computer's control use their abilities.
struct AIAbilitySetter : ui::Group {
    void SetAbility(quint8 abilityID);

    quint8 slot = 0;
    quint8 currentAbilityID = 0;
    ui::Image abilityIcon{this, "abilityIcon"};
    ui::Label abilityName{this, "abilityName"};
    ui::Button last{this, "last", [this] { LastAbility(); }};
    ui::Button next{this, "next", [this] { NextAbility(); }};

private:
    /// Step through the abilities a ship can be set to use, and tell the server.
    void NextAbility() { Step(1); }
    void LastAbility() { Step(-1); }
    void Step(int step);
};

class ProgramAIScreen : public ui::Screen {
public:
    ProgramAIScreen();

    void OpenProgramAIScreen();
    void CloseProgramAIScreen();

    ui::Button close{this, "close", [this] { CloseProgramAIScreen(); }};
    ui::List<AIAbilitySetter> aiAbilitySetters{this, "setters"};
    ui::Button store{this, "store", [] { StoreAIConfig(); }};
    ui::Button apply{this, "apply", [] { ApplyStoredAIConfig(); }};
    ui::Button reset{this, "reset", [] { DefaultAIConfig(); }};

private:
    static void StoreAIConfig();
    static void ApplyStoredAIConfig();
    static void DefaultAIConfig();
};

} // namespace Tessaryne

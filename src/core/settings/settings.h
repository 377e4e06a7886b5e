#pragma once

#include "engine/core/object.h"

#include <variant>

namespace Tessaryne {

struct ClientState;

/// One of the player's settings: where it is kept, how it is offered and what a change must do.
struct Setting {
    enum class Page { Graphics, Sound, Interface };
    enum class Shown { Always, OnDesktop, OnAndroid };

    /// The key in the stored preferences; later versions read it.
    const char* key;
    std::variant<bool ClientState::*, quint8 ClientState::*, float ClientState::*> field;
    float fallback;
    Page page;
    const char* title;
    /// A key of the help texts.
    const char* help = nullptr;
    /// The entries of a dropdown, separated by "|".
    const char* options = "";
    /// None for a value that is only read where it is used.
    void (*apply)() = nullptr;
    Shown shown = Shown::Always;

    float Value() const;
    bool Offered() const;
};

/// Loads the settings into `GameVariables` when a scene is built, applies them when it starts, and stores changes.
class Settings : public engine::Object {
public:
    enum class Quality { Low, Medium, High };

    Settings();
    static const std::vector<Setting>& All();

    /// Sets, applies and stores a value. Volumes are stored only by `StoreVolumes`.
    static void Change(const Setting& setting, float value);
    static void StoreVolumes();
    static void SetQuality(Quality quality);

    // Views that must stay crisp, like the overview and the star map, switch the effects off while they show.
    static void PostProcessingOff();
    static void PostProcessingOn();

protected:
    void OnStart() override;

private:
    static void ConfigureFirstRun();
};

} // namespace Tessaryne

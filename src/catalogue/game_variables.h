#pragma once

#include "core/messages/ships.h"
#include "engine/core/ref.h"

#include <QDateTime>
#include <array>
#include <deque>
#include <limits>

namespace engine {
class Camera;
class Node;
} // namespace engine

namespace Tessaryne {

class Planet;

/// The owner name of a body that nobody owns.
inline const QString noOwner = "None";

/// A chat line as it was received.
struct StoredMessage {
    QString message, sender, reciever;
    QDateTime timeSent;
    quint8 messageType = 0;
};

/// The state that handlers, screens and the 3D scene share. It lasts across scenes and logins.
struct ClientState {
    engine::Ref<engine::Camera> cam;
    /// What the camera hangs under and turns with. It sits on the viewed body.
    engine::Ref<engine::Node> camPivot;

    // What the player has picked. 255 means nothing.
    engine::Ref<Planet> planetSelected, previewedCreationPlanet;
    /// The bodies of the shown system that can be selected.
    std::vector<engine::Ref<Planet>> planetList;
    quint8 slotTypeSelected = 0;
    quint8 fleetSlotSelected = 255;
    qint32 viewingFleetID = 0, selectedFleetID = 0, selectedShipID = 0;
    quint8 selectedShipType = 0;
    quint8 selectedModuleSlotID = 255;
    std::optional<Module> selectedModule;
    quint8 moduleCategory = 1;
    quint8 lastClickedAbility = 255;
    qint16 selectedStarMapID = 0;
    QString viewedAllianceMemberName;
    bool tradingShips = false, tradingModules = false;
    bool waitingForPlanetDoubleClick = false;

    /// Set by an action and cleared every tenth of a second.
    bool actionDelay = false;
    qint16 messagesPerSecond = 0;
    bool introBattleDone = false;
    /// Effects are silent while the new-game intro runs. The volume setting itself is left alone.
    bool introSilence = false;
    bool debugMessages = false;

    /// Where a typed line goes: 0 galaxy, 1 private, 2 alliance.
    quint8 chatMode = 0;
    std::deque<StoredMessage> pmMessagesList, allMessagesList, allyMessagesList, systemMessagesList, bazaarMessagesList;
    bool pmEnabled = true, allEnabled = true, allyEnabled = true, systemEnabled = true, bazaarEnabled = true;
    /// The account that the private and alliance lines were kept for.
    QString chatAccount;

    quint8 trackerOneResourceID = 0, trackerTwoResourceID = 0;
    /// By resource id, the amount against which the top bar shows a change. Not a number until the first report,
    /// which has nothing to change from and so shows none.
    std::array<double, 256> previousStoredResourceAmountDict = [] {
        std::array<double, 256> unknown{};
        unknown.fill(std::numeric_limits<double>::quiet_NaN());
        return unknown;
    }();

    // The player's settings.
    bool hidePlanetsMenuOpen = false, asteroidsOn = true;
    quint8 frameLimit = 1, textureQuality = 0, planetQuality = 2, sunQuality = 0, shipQuality = 1, beautify = 0;
    bool antiAliasing = false, hdr = false, anisoToggle = false;
    bool renderShipInterior = true, enginesEnabled = true, atmoEnabled = true, secondaryLightsEnabled = true;
    bool batterySaver = false, fpsToggle = false, rotate180 = false, fullscreen = false, forceTouchEnabled = false;
    quint8 resolutionID = 7, chatFontSize = 1, abilityBarScale = 2, planetDefenseNotifications = 0;
    bool buttonClickSounds = false, combatSoundsEnabled = true, musicEnabled = true;
    float musicVolume = 0.7f, combatVolume = 0.7f;
    bool displayDamageNumbers = true, allianceColorsEnabled = true;

    /// What effect and event sounds play at.
    float EffectsVolume() const { return introSilence ? 0 : combatVolume; }

    /// The guard of button handlers: lets one action through in each tenth of a second.
    bool BeginAction() { return !std::exchange(actionDelay, true); }

    /// Forgets the private and alliance lines of another account.
    void LoggingInAs(const QString& username);

    /// Makes `count` the reference in a fifth of a second, so that read-outs drawn until then still show the change.
    void SetPreviousStoredAmountByResourceID(quint8 resourceID, double count);
};

inline ClientState GameVariables;

} // namespace Tessaryne

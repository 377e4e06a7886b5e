/*
 * Picks the camera's starting distance and nearest approach from an object's name, trying parts of
 * the name first, then a table of whole names, and last a default.
 */
#include "scene/space/zoom_distance.h"

#include <QStringList>

namespace Tessaryne {

ZoomDistance ZoomDistance::GetZoomDistance(const QString& objectName) {
    // Both numbers are negative, and the first is never the greater, so the camera starts at its
    // limit or behind it. Where they are equal, as in -2 and -2, it can only move away.
    static const std::pair<ZoomDistance, QStringList> rows[] = {
        {{-180, -60},
         {"Ogma(Clone)", "Atawi(Clone)", "Jupiter(Clone)", "Saturn(Clone)", "Uranus(Clone)", "Neptune(Clone)"}},
        {{-110, -50}, {"Manthra(Clone)", "Onyx(Clone)"}},
        {{-65, -35}, {"MoonTriton", "MoonOberon"}},
        {{-45, -25},
         {"Moon", "AzureMoon(Clone)", "RelgarMoon(Clone)", "AquaMoon(Clone)", "ZebraMoon(Clone)", "BloodMoon(Clone)",
          "OasisMoon(Clone)", "TopazMoon(Clone)", "JadeMoon(Clone)", "Helium3Moon(Clone)", "Phase1Creation(Clone)"}},
        {{-11, -4}, {"Citadel(Clone)"}},
        {{-3.5f, -2.5f},
         {"Monarch(Clone)", "Leviathan(Clone)", "Vengeance(Clone)", "Dragon(Clone)", "Judgement(Clone)",
          "ShieldGenerator(Clone)", "Caladrius(Clone)", "Mammoth(Clone)"}},
        {{-2, -2},
         {"ColonyShip(Clone)", "RoidWrangler(Clone)", "MiningVessel(Clone)", "TransportShip(Clone)", "Havoc(Clone)",
          "Aegis(Clone)", "Radiant(Clone)", "Viper(Clone)", "Cerberus(Clone)", "Paladin(Clone)", "AlienGungnir(Clone)",
          "AlienTriskelion(Clone)", "AlienRagnarok(Clone)"}},
        {{-1.5f, -1.5f},
         {"Raptor(Clone)", "Titan(Clone)", "AlienSeidr(Clone)", "AlienFenrir(Clone)", "AlienSvalinn(Clone)",
          "AlienVolva(Clone)", "AlienPrewin(Clone)", "AlienKvallen(Clone)", "AlienNidhogg(Clone)",
          "AlienMjolnir(Clone)", "AlienValkyrie(Clone)"}},
        {{-1, -1}, {"Falcon(Clone)", "Turtle(Clone)", "AlienLeiptr(Clone)", "AlienDromi(Clone)", "AlienVaengr(Clone)"}},
    };
    if (objectName.contains("Sun"))
        return {-120, -60};
    if (objectName.contains("Asteroid"))
        return {-30, -10};
    // Compares whole names with case, so "MoonTriton" gets its own row and not that of "Moon", and
    // a name without its "(Clone)" ending can miss the table and fall through to the default.
    for (const auto& [zoom, names] : rows)
        if (names.contains(objectName))
            return zoom;
    return {-100, -40};
}

} // namespace Tessaryne

#pragma once

#include "engine/core/object.h"

#include <array>

namespace Tessaryne {

/// The player's corporation as the server last reported it. Each game scene starts with an empty one.
class Corporation : public engine::Object {
public:
    Corporation() { instance = this; }
    static inline engine::Ref<Corporation> instance;

    /// Whether an amount is kept under this id, besides credits and time crystals.
    static bool HasStock(quint8 resourceID);
    /// 0 for water, education and ids that name nothing.
    float GetResourceCountByID(quint8 resourceID) const;
    /// An id without a stock is ignored.
    void SetStock(quint8 resourceID, float count);

    QString corpName = "", starterStarName = "";
    quint16 corpLevel = 0, economyLevel = 0, militaryLevel = 0, wealthLevel = 0, researchLevel = 0;
    qint32 viewingPlanetID = 0;
    QString viewingStarName;
    double credits = 0;
    qint32 timeCrystals = 0;
    float storageUsed = 0, storageMax = 0;
    float workers = 0, workersMax = 0;
    qint16 campaignID = 0;

private:
    std::array<float, 256> stocks_{};
};

} // namespace Tessaryne

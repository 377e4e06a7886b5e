#pragma once

#include <QString>

namespace Tessaryne {

/// One research line: what it raises the limit of, and how that limit and the price grow with each tier.
struct ResearchLine {
    quint8 id;
    QString name;
    /// The two prices at tier 1. Each tier costs these times the square of the tier.
    qint32 resourceCost, researchCost;
    quint8 unlockedPerTier, startingUnlocked;
    qint16 addToTier;
};

/// Lines 0 to 32 limit structures, 100 to 112 ships and 150 to 157 land units; no other id is a line.
const ResearchLine* FindResearchLine(quint8 id);

/// The tier at which a line of this name can go no further.
quint8 ResearchTierCap(const QString& unlockedName);

} // namespace Tessaryne

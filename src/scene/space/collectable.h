#pragma once

#include "engine/space/node.h"

namespace Tessaryne {

/// A cargo crate that tumbles round a planet until it is tapped.
class Collectable : public engine::Node {
public:
    Collectable(engine::Node& planet, qint32 planetID, quint8 collectableID);
    void CollectableClicked();

private:
    qint32 planetID_;
    quint8 collectableID_;
};

} // namespace Tessaryne

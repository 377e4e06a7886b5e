#pragma once

#include "engine/core/object.h"

#include <QColor>

namespace Tessaryne {

class ShipObject;

/// One ship model beside the viewed body, in the player's colours and emblem, that the camera turns around.
/// The ship screens show their ship with it.
class ShipPreview : public engine::Object {
public:
    /// Also removes the model shown before. `openProductionStats` shows the type's figures and default paint.
    ShipObject* PreviewSpaceship(quint8 shipType, bool openProductionStats);
    /// Back to the planet view, without the model.
    void ExitSpaceshipPreview();
    /// Removes the model, first taking the camera off it.
    void DisposeOfPreview();
    void SetShipDefaultColorsForShipType(quint8 shipType);

    engine::Ref<ShipObject> previewedShip;
    QColor shipPrimaryColor{255, 255, 255}, shipSecondaryColor{200, 200, 200};
    QColor hologramPrimaryColor{255, 255, 255}, hologramSecondaryColor{200, 200, 200};
    /// The emblem that a preview wears; 0 for none.
    quint8 lastShipHologramID = 0;

private:
    void EnterPreviewMode();
};

} // namespace Tessaryne

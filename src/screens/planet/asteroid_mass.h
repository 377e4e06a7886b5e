#pragma once

#include "core/messages/planets.h"
#include "engine/ui/widgets.h"

namespace Tessaryne {

/// The mass left in the viewed asteroid field, each grade out of a full field's 30,000. Only a field's mass
/// arrives, so another body hides it. Draw it with `UiAsteroidMass`.
class AsteroidMassView : public ui::Group {
public:
    AsteroidMassView(engine::Object* owner, QString name);

    void Fill(const AsteroidMass& data);

    ui::Image grade1MassFillBar{this, "grade1MassFillBar"}, grade2MassFillBar{this, "grade2MassFillBar"};
    ui::Image grade3MassFillBar{this, "grade3MassFillBar"}, gasMassFillBar{this, "gasMassFillBar"};
    ui::Label grade1MassText{this, "grade1MassText"}, grade2MassText{this, "grade2MassText"};
    ui::Label grade3MassText{this, "grade3MassText"}, gasMassText{this, "gasMassText"};
};

} // namespace Tessaryne

/*
 * Shows the four masses of an asteroid field as bars and labels, hidden until the first Fill.
 */
#include "screens/planet/asteroid_mass.h"

#include "catalogue/text.h"

namespace Tessaryne {

AsteroidMassView::AsteroidMassView(engine::Object* owner, QString name) : Group(owner, std::move(name)) {
    Hide();
}

void AsteroidMassView::Fill(const AsteroidMass& data) {
    // A mass of 7500 fills its bar to 0.25. The label below spells out the same 30000, so the two
    // must change together.
    constexpr float fullField = 30000;
    const std::tuple<ui::Image&, ui::Label&, qint16> grades[] = {
        {grade1MassFillBar, grade1MassText, data.grade1Mass},
        {grade2MassFillBar, grade2MassText, data.grade2Mass},
        {grade3MassFillBar, grade3MassText, data.grade3Mass},
        {gasMassFillBar, gasMassText, data.gaseousMass},
    };
    for (const auto& [bar, text, mass] : grades) {
        bar.SetFill(float(mass) / fullField);
        text.SetText(Format(mass) + "/30000");
    }
    Show();
}

} // namespace Tessaryne

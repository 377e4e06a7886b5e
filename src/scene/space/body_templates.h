#pragma once

#include "scene/space/body_recipes.h"

namespace Tessaryne {

class Planet;

/// Gives a new body the size, models and surface of its template.
void ApplyTemplate(Planet& body, const QString& templateName);

} // namespace Tessaryne

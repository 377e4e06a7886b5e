#pragma once

#include <QString>

namespace Tessaryne {

class Planet;

// The names of the templates in assets/Bodies. They steer logic: see `ZoomDistance` and `Planet::IsStar`.
QString PlanetTemplate(quint8 planetType);
QString MoonTemplate(quint8 moonType);
QString StarTemplate(quint8 starType);

/// Gives a new body the size, models and surface of its template.
void ApplyTemplate(Planet& body, const QString& templateName);

} // namespace Tessaryne

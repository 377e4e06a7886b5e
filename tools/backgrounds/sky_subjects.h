#pragma once

#include <QImage>

namespace backgrounds {

constexpr QSize pictureSize{1600, 900};

/// Paints a nebula or a galaxy. The picture is null for any other subject.
QImage PaintDeepSky(const QString& subject);
/// Black space with a scattering of stars.
QImage StarField(quint32 seed);

} // namespace backgrounds

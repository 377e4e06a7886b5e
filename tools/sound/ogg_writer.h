#pragma once

#include "synth.h"

#include <span>

namespace synth {

/// Writes one or two channels of equal length as Ogg Vorbis, and makes the file's folder. `quality` runs from 0 to 1.
/// Throws `std::runtime_error` if it cannot.
void WriteOgg(const QString& path, std::span<const Samples> channels, int rate = sampleRate, float quality = 0.5f);

} // namespace synth

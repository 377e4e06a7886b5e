#pragma once

#include <QRandomGenerator>
#include <QVector3D>

namespace engine {

/// A seeded source of random values.
class Random {
public:
    explicit Random(quint32 seed) : generator_(seed) {}

    /// From 0 up to, but not including, 1.
    float Value() { return float(generator_.bounded(1 << 24)) / float(1 << 24); }
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// From `low` up to, but not including, `high`.
    int Integer(int low, int high) { return high > low ? generator_.bounded(low, high) : low; }
    QVector3D InCube(float half) { return {Range(-half, half), Range(-half, half), Range(-half, half)}; }
    QVector3D Direction() {
        for (;;)
            if (const QVector3D point = InCube(1); point.lengthSquared() <= 1 && point.lengthSquared() > 1e-4f)
                return point.normalized();
    }
    /// The list must not be empty.
    auto Pick(const auto& list) { return list[Integer(0, int(std::size(list)))]; }

private:
    QRandomGenerator generator_;
};

} // namespace engine

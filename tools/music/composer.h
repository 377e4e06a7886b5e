#pragma once

#include <QStringList>
#include <vector>

namespace music {

constexpr int sampleRate = 32000;

struct Recipe {
    /// Throws `std::invalid_argument` for a line that cannot be read.
    explicit Recipe(const QString& line);

    QString path;
    int tonic = 0;
    std::vector<int> scale;
    double tempo = 0;
    std::vector<int> themes[2];
    QStringList voices;
    /// How intense each section of eight bars is, from 0, the harmony alone, to 4.
    std::vector<int> form;
};

struct Stereo {
    std::vector<float> left, right;
};

Stereo Compose(const Recipe& recipe);

} // namespace music

#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// The fields are those of a particle file; see docs/asset-formats.md.
struct ParticleSettings {
    // Each particle draws its value from mean ± variance.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };
    using Rgba = std::array<float, 4>;

    std::string texture{};
    bool additive = false;
    int maxParticles = 0;
    float emissionRate = 0;
    float duration = 0;  // Negative: endless.
    Vec2 gravity{};
    Spread sourceX{}, sourceY{};
    Spread life{}, angle{}, speed{};
    Spread radialAcceleration{}, tangentialAcceleration{};
    Spread startSize{}, endSize{};
    Spread startSpin{}, endSpin{};
    Rgba startColor{1, 1, 1, 1};
    Rgba endColor{1, 1, 1, 1};

    // Empty, and reported, when the file is unusable.
    [[nodiscard]] static std::optional<ParticleSettings> read(const std::string& file);
};

}  // namespace engine

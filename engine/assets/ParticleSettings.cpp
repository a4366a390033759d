/*
 * Reads a particle effect's settings from a property list into a plain struct. The texture is only
 * named here, not loaded. Numbers that vary from particle to particle come as pairs of keys, which
 * one helper joins, and colors come as lists of channels. Just the texture name and the particle
 * count are checked at the end; the other values are passed on as the file gives them.
 */
#include "engine/assets/ParticleSettings.h"

#include "engine/assets/PropertyList.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMostParticles = 10000;

// Channels that the list lacks stay 1, so three numbers make an opaque color; those after the
// fourth are ignored.
ParticleSettings::Rgba readColor(const Value& channels) {
    ParticleSettings::Rgba color{1, 1, 1, 1};
    for (size_t i = 0; i < color.size() && i < channels.asList().size(); ++i) color[i] = channels.asList()[i].asFloat();
    return color;
}

}  // namespace

std::optional<ParticleSettings> ParticleSettings::read(const std::string& file) {
    auto plist = readPropertyList(file);
    // readPropertyList has reported the file by now, so a second report would only repeat it.
    if (!plist) return {};
    const Value root(std::move(*plist));
    // "life" takes its mean from "life" and its variance from "lifeVariance".
    const auto spread = [&root](const std::string& key) {
        return Spread{root[key].asFloat(), root[key + "Variance"].asFloat()};
    };
    // Designated initializers must keep the order in which the struct declares its fields, so a
    // new field goes to the same place in both.
    ParticleSettings settings{.texture = root["texture"].asString(),
                              .additive = root["additive"].asBool(),
                              .maxParticles = root["maxParticles"].asInt(),
                              .emissionRate = root["emissionRate"].asFloat(),
                              .duration = root["duration"].asFloat(),
                              .gravity = {root["gravityX"].asFloat(), root["gravityY"].asFloat()},
                              .sourceX = spread("sourceX"),
                              .sourceY = spread("sourceY"),
                              .life = spread("life"),
                              .angle = spread("angle"),
                              .speed = spread("speed"),
                              .radialAcceleration = spread("radialAcceleration"),
                              .tangentialAcceleration = spread("tangentialAcceleration"),
                              .startSize = spread("startSize"),
                              .endSize = spread("endSize"),
                              .startSpin = spread("startSpin"),
                              .endSpin = spread("endSpin"),
                              .startColor = readColor(root["startColor"]),
                              .endColor = readColor(root["endColor"])};
    // Counts from 1 to 10000 pass; 0 and 10001 are refused.
    if (settings.texture.empty() || settings.maxParticles < 1 || settings.maxParticles > kMostParticles) {
        reportBadAsset(file, "it names no texture or no sensible number of particles");
        return {};
    }
    return settings;
}

}  // namespace engine

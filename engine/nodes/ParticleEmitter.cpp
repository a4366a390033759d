/*
 * Simulates and draws short-lived particles around the node's origin. Each update first emits what
 * the rate owes, then moves and ages the particles, then erases the expired ones; draw derives
 * size, spin and colour from the age left by that update. The settings stay fixed after
 * construction, while each particle keeps the values drawn for it at birth.
 */
#include "engine/nodes/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TextureCache.h"
#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

float drawFrom(ParticleSettings::Spread spread) {
    // A mean of 10 with a variance of 2 gives values from 8 to 12.
    return spread.variance == 0 ? spread.mean : spread.mean + spread.variance * randomFloat(-1, 1);
}

Color colorAt(const ParticleSettings& settings, float t) {
    const auto channel = [&](size_t i) {
        const float value = std::lerp(settings.startColor[i], settings.endColor[i], t);
        // Limited before the cast, because converting a float outside the byte's range is
        // undefined. 0.5 becomes 127, and a NaN fails the comparison and becomes 0.
        return static_cast<uint8_t>(value > 0 ? 255 * std::min(value, 1.0f) : 0);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings) : settings_(std::move(settings)) {
    // Reads the member, as the parameter has been moved from. Without a texture the particles are
    // still simulated but not drawn.
    if (Texture* texture = settings_.texture.empty() ? nullptr : textureCache().load(settings_.texture)) {
        picture_ = makePtr<SpriteFrame>(settings_.texture, *texture);
    }
    startUpdates();
}

ParticleEmitter* ParticleEmitter::fromFile(const std::string& plistFile) {
    return create(ParticleSettings::read(plistFile).value_or(ParticleSettings{}));
}

void ParticleEmitter::emit() {
    const float angle = toRadians(drawFrom(settings_.angle));
    particles_.push_back({.position = {drawFrom(settings_.sourceX), drawFrom(settings_.sourceY)},
                          .velocity = Vec2{std::cos(angle), std::sin(angle)} * drawFrom(settings_.speed),
                          .age = 0,
                          .life = drawFrom(settings_.life),
                          .radialAcceleration = drawFrom(settings_.radialAcceleration),
                          .tangentialAcceleration = drawFrom(settings_.tangentialAcceleration),
                          .startSize = drawFrom(settings_.startSize),
                          .endSize = drawFrom(settings_.endSize),
                          .startSpin = drawFrom(settings_.startSpin),
                          .endSpin = drawFrom(settings_.endSpin)});
}

void ParticleEmitter::update(float seconds) {
    if (isEmitting()) {
        // Fractions carry over between updates: 30 particles a second at 1/60 second adds 0.5, so
        // one is emitted in every second update.
        due_ += settings_.emissionRate * seconds;
        for (; due_ >= 1 && std::ssize(particles_) < settings_.maxParticles; due_ -= 1) emit();
        // While the emitter is full the debt would keep growing. Capping it at one particle
        // prevents a burst when room appears.
        due_ = std::min(due_, 1.0f);
        elapsed_ += seconds;
    }
    for (Particle& particle : particles_) {
        const float distance = particle.position.length();
        // A particle exactly at the origin has no outward direction; the zero vector avoids a
        // division by zero and leaves only gravity acting on it.
        const Vec2 outward = distance > 0 ? particle.position / distance : Vec2{};
        // The tangent is the outward direction turned a quarter: (1, 0) becomes (0, 1).
        const Vec2 acceleration = settings_.gravity + outward * particle.radialAcceleration +
                                  Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Written as a negation so that a NaN life is erased too. A survivor's life exceeds its age,
    // so draw does not divide by zero.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });
    // Comes last, so that nothing here uses the emitter after it has left its parent.
    if (removeWhenFinished_ && !isEmitting() && particles_.empty()) removeFromParent();
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& toWorld) {
    if (!picture_) return;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, t);
        const float spin = std::lerp(particle.startSpin, particle.endSpin, t);
        // The unit square is centred on the origin and then scaled, so the size is the drawn width
        // and height.
        renderer.drawFrame(*picture_, {-0.5f, -0.5f, 1, 1},
                           toWorld * Transform::placement(particle.position, spin, {size, size}),
                           {colorAt(settings_, t), settings_.additive});
    }
}

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/assets/ParticleSettings.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// Particles that live in the emitter's own space, and so move with it. It starts when it enters the scene.
class ParticleEmitter : public Node {
public:
    explicit ParticleEmitter(ParticleSettings settings);
    static ParticleEmitter* create(ParticleSettings settings) { return make<ParticleEmitter>(std::move(settings)); }
    // Never null: an unusable file is reported and emits nothing.
    static ParticleEmitter* fromFile(const std::string& plistFile);

    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }
    size_t particleCount() const { return particles_.size(); }
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float radialAcceleration;
        float tangentialAcceleration;
        float startSize;
        float endSize;
        float startSpin;
        float endSpin;
    };

    bool isEmitting() const { return settings_.duration < 0 || elapsed_ < settings_.duration; }
    void emit();

    ParticleSettings settings_;
    Ptr<SpriteFrame> picture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float due_ = 0;  // Particles owed by the emission rate.
    bool removeWhenFinished_ = false;
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

struct Movement;
struct SkeletonData;

enum class MovementEvent { Started = 0, Completed = 1, Looped = 2 };

// A skeletal animation from the skeleton library, drawn round its position. It shows nothing until a movement plays,
// and holds the last pose when one ends.
class Skeleton : public Node {
public:
    // Never null: an unknown name is reported and shows nothing.
    static Skeleton* create(const std::string& name);
    // False, and reported, when the library lacks the name.
    bool load(const std::string& name);

    std::function<void(MovementEvent, const std::string& movement)> onMovementEvent;
    std::function<void(const std::string& event)> onFrameEvent;

    const std::string& name() const { return name_; }
    bool hasMovement(const std::string& movement) const;
    // Without `loop` the data decides. An unknown movement is reported and changes nothing.
    void play(const std::string& movement, std::optional<bool> loop = {});
    void playIndex(int index, std::optional<bool> loop = {});
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Of the movement played last; empty and 0 before the first.
    std::string movementName() const;
    float movementSeconds() const;
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void start(const Movement& movement, std::optional<bool> loop);
    void tell(MovementEvent event);

    std::string name_;
    std::shared_ptr<const SkeletonData> data_;
    const Movement* movement_ = nullptr;
    float time_ = 0;
    float speed_ = 1;
    size_t nextEvent_ = 0;
    unsigned playCount_ = 0;  // Tells update that a handler has started another movement.
    bool loop_ = false;
    bool playing_ = false;
};

}  // namespace engine

/*
 * Plays keyed movements of a bone hierarchy. Loading picks the data, start resets the clock and
 * the event index, update moves the clock and calls the handlers, and draw samples the bones at
 * the current time. Handlers may call back into play, load or stop, so state is settled before
 * they are called, and playCount_ shows update that its run has been replaced.
 */
#include "engine/nodes/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/SkeletonData.h"
#include "engine/assets/SkeletonLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"

namespace engine {

Skeleton* Skeleton::create(const std::string& name) {
    auto* skeleton = make<Skeleton>();
    skeleton->load(name);
    return skeleton;
}

bool Skeleton::load(const std::string& name) {
    stop();
    ++playCount_;
    // This points into data_, so it is dropped before data_ is replaced and possibly freed.
    movement_ = nullptr;
    name_ = name;
    data_ = skeletonLibrary().find(name);
    if (!data_) reportBadAsset(name, "no such animation is loaded");
    return data_ != nullptr;
}

bool Skeleton::hasMovement(const std::string& movement) const {
    return data_ && data_->findMovement(movement);
}

void Skeleton::play(const std::string& movement, std::optional<bool> loop) {
    if (!data_) return;
    if (const Movement* found = data_->findMovement(movement)) return start(*found, loop);
    reportBadAsset(name_ + " " + movement, "the animation has no such movement");
}

void Skeleton::playIndex(int index, std::optional<bool> loop) {
    if (!data_) return;
    if (index >= 0 && index < std::ssize(data_->movements)) return start(data_->movements[index], loop);
    reportBadAsset(name_ + " " + std::to_string(index), "the animation has no such movement");
}

void Skeleton::start(const Movement& movement, std::optional<bool> loop) {
    movement_ = &movement;
    loop_ = loop.value_or(movement.loop);
    time_ = 0;
    nextEvent_ = 0;
    playing_ = true;
    ++playCount_;
    startUpdates();
    // Told last, so that a handler which plays something else at once is not overwritten by the
    // lines above.
    tell(MovementEvent::Started);
}

std::string Skeleton::movementName() const {
    return movement_ ? movement_->name : "";
}

float Skeleton::movementSeconds() const {
    return movement_ ? movement_->duration : 0;
}

void Skeleton::tell(MovementEvent event) {
    // A copy, because the handler may replace itself.
    if (const auto handler = onMovementEvent) handler(event, movementName());
}

void Skeleton::update(float seconds) {
    if (!playing_) return;
    time_ += seconds * speed_;
    // Added frame times can fall a hair short of a key, so a time within the tolerance counts as
    // reached.
    const double reached = time_ + kTimeToleranceSeconds;

    const unsigned play = playCount_;
    while (nextEvent_ < movement_->events.size() && movement_->events[nextEvent_].time <= reached) {
        // The name is copied and the index advanced first, because the handler may load other data
        // or start a movement, which resets the index to 0.
        const std::string event = movement_->events[nextEvent_++].name;
        if (const auto handler = onFrameEvent) handler(event);
        // After a restart, a load or a stop, the remaining events and the time no longer belong to
        // this run.
        if (play != playCount_ || !playing_) return;
    }

    if (reached < movement_->duration) return;
    playing_ = loop_;
    nextEvent_ = 0;
    // A loop keeps its overshoot: with a duration of 2, a time of 2.05 becomes 0.05. The max lifts
    // a time just short of the end to 2, which wraps to 0 rather than staying at the end.
    time_ = loop_ ? std::fmod(std::max(time_, movement_->duration), movement_->duration) : movement_->duration;
    tell(loop_ ? MovementEvent::Looped : MovementEvent::Completed);
}

void Skeleton::draw(Renderer& renderer, const Transform& toWorld) {
    if (!movement_) return;
    struct Pose {
        Transform toWorld;
        float opacity;
    };
    const Pose root{toWorld, static_cast<float>(opacity())};
    std::vector<Pose> poses;
    poses.reserve(movement_->bones.size());

    for (const Bone& bone : movement_->bones) {
        // Poses share the bones' indices, so a parent has to come before its children in the list.
        Pose pose = bone.parent < 0 ? root : poses[bone.parent];
        pose.opacity *= std::clamp(bone.opacity.at(time_), 0.0f, 1.0f);
        // Opacity runs to 255 and anything below 1 would truncate to 0. Children only multiply it
        // by at most 1, so they stay unseen too and the unset transform does not matter.
        if (pose.opacity >= 1) {
            pose.toWorld =
                pose.toWorld * Transform::placement({bone.x.at(time_), bone.y.at(time_)}, bone.rotation.at(time_),
                                                    {bone.scaleX.at(time_), bone.scaleY.at(time_)});
        }
        // Pushed even when unseen, or the parent indices of later bones would point to the wrong
        // pose.
        poses.push_back(pose);

        const SpriteFrame* frame = pose.opacity >= 1 ? bone.frameAt(time_) : nullptr;
        if (!frame) continue;
        const Size size = frame->size();
        const Color tint{color().r, color().g, color().b, static_cast<uint8_t>(pose.opacity)};
        // The anchor is a fraction of the frame: with 0.5, a width of 40 spans -20 to 20.
        renderer.drawFrame(*frame, {-bone.anchor.x * size.width, -bone.anchor.y * size.height, size.width, size.height},
                           pose.toWorld, {tint, bone.additive});
    }
}

}  // namespace engine

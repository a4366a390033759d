#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/nodes/Skeleton.h"

// A request to play one movement.
struct ZYL_UI_Ani_ArmatureInfo {
    enum PlayType {
        kHold = -1,      // Stays at the head of the queue until it is replaced.
        kWithHooks = 0,  // Plays once, between the begin and end hooks.
        kPlain = 1,      // Plays once; so does any other value.
    };
    enum PlayMode {
        kAppend = 0,  // So does any other value.
        kReplaceAll = 1,
        kReplaceLast = 2,
        kInterrupt = 3,  // The interrupted movement starts afresh afterwards.
    };

    std::string m_strAniName;
    int m_nPlayType = kWithHooks;
    int m_nPlayMode = kAppend;
};

// A skeletal animation that plays its movements from a queue.
class Game_UI_Armature : public engine::Skeleton {
public:
    using Skeleton::init;
    bool init(const std::string& name);
    // Bones are not nodes, so the parent bone is whichever node the armature should ride on.
    bool init(const std::string& name, engine::Node* parentBone);

    // A movement that the armature lacks leaves it stopped until the request is replaced.
    void play(const ZYL_UI_Ani_ArmatureInfo& request);
    // Starts the head of the queue, if that has changed.
    void playAni();

    // The hooks may call play.
    virtual void onEvent_beginEachAni(const std::string& /*name*/) {}
    virtual void onEvent_endEachAni(const std::string& /*name*/) {}
    // Follows onEvent_endEachAni unless another request with hooks comes next.
    virtual void onEvent_endLastAni(const std::string& /*name*/) {}

    virtual void movementCallback(engine::MovementEvent event, const std::string& name);
    virtual void frameCallback(const std::string& /*event*/) {}

private:
    struct Entry : ZYL_UI_Ani_ArmatureInfo {
        uint64_t serial;
    };

    bool takesEvents() const;

    bool m_bHeadChanged = false;
    std::deque<Entry> m_vAniQueue;  // The head is the one that plays.
    uint64_t m_nextSerial = 0;
};

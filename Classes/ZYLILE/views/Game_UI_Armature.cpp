#include "ZYLILE/views/Game_UI_Armature.h"

using Request = ZYL_UI_Ani_ArmatureInfo;

bool Game_UI_Armature::init(const std::string& name) {
    onMovementEvent = [this](engine::MovementEvent event, const std::string& movement) {
        if (takesEvents()) movementCallback(event, movement);
    };
    onFrameEvent = [this](const std::string& event) {
        if (takesEvents()) frameCallback(event);
    };
    return load(name);
}

bool Game_UI_Armature::init(const std::string& name, engine::Node* parentBone) {
    if (!init(name)) return false;
    if (parentBone) parentBone->addChild(this);
    return true;
}

bool Game_UI_Armature::takesEvents() const {
    return !m_vAniQueue.empty() && m_vAniQueue.front().m_nPlayType != Request::kHold;
}

void Game_UI_Armature::play(const Request& request) {
    const Entry entry{request, m_nextSerial++};
    if (request.m_nPlayMode == Request::kReplaceAll) m_vAniQueue.clear();
    if (request.m_nPlayMode == Request::kReplaceLast && !m_vAniQueue.empty()) m_vAniQueue.pop_back();
    m_vAniQueue.insert(request.m_nPlayMode == Request::kInterrupt ? m_vAniQueue.begin() : m_vAniQueue.end(), entry);
    if (m_vAniQueue.front().serial == entry.serial) m_bHeadChanged = true;
    playAni();
}

void Game_UI_Armature::playAni() {
    if (!std::exchange(m_bHeadChanged, false)) return;
    stop();
    if (m_vAniQueue.empty()) return;
    const Entry head = m_vAniQueue.front();
    if (!hasMovement(head.m_strAniName)) return;
    Skeleton::play(head.m_strAniName);
    if (head.m_nPlayType == Request::kWithHooks) onEvent_beginEachAni(head.m_strAniName);
}

void Game_UI_Armature::movementCallback(engine::MovementEvent event, const std::string& name) {
    if (event != engine::MovementEvent::Completed || !takesEvents()) return;
    const Entry finished = m_vAniQueue.front();
    if (finished.m_nPlayType == Request::kWithHooks) {
        const bool last = m_vAniQueue.size() == 1 || m_vAniQueue[1].m_nPlayType != Request::kWithHooks;
        onEvent_endEachAni(name);
        if (last) onEvent_endLastAni(name);
    }
    // A hook may have put another request at the head, and that one is playing already.
    m_bHeadChanged = m_vAniQueue.front().serial == finished.serial;
    std::erase_if(m_vAniQueue, [&finished](const Entry& entry) { return entry.serial == finished.serial; });
    playAni();
}

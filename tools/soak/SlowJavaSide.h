#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "online/platBridge.h"

// Holds the game's messages back, in order, as a phone's store and social login take their time. So their answers
// arrive on any screen and at any moment.
class SlowJavaSide : public JavaSide {
public:
    // Takes its place on the bridge. What was held for the side before is dropped.
    void standBefore(JavaSide& side) {
        m_side = &side;
        m_held.clear();
        plat_connect(this);
    }

    void setDelay(int frames) { m_delay = frames; }

    void postMsgFromC(int id, const std::string& payload) override {
        m_held.push_back({m_frame + m_delay, id, payload});
    }

    void passFrame() {
        for (++m_frame; !m_held.empty() && m_held.front().due <= m_frame; m_held.pop_front()) {
            m_side->postMsgFromC(m_held.front().id, m_held.front().payload);
        }
    }

private:
    struct Message {
        int64_t due;
        int id;
        std::string payload;
    };

    JavaSide* m_side = nullptr;
    std::deque<Message> m_held;
    int64_t m_frame = 0;
    int m_delay = 0;
};

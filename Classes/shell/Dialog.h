#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class BitmapLabel;
class Sprite;
}  // namespace engine

// Where a notice's text and button stand.
struct NoticeLook {
    float textY = 180;
    float textScale = 0.4f;
    engine::Vec2 button{320, 70};
    bool idlePulse = false;
};

// The modal pop-up for notices and questions. The opener fills it and adds it; any button closes it. It answers once:
// through the button callback, or through closeCallback for the close button and the back key.
// Positions are on the background, from its lower-left corner.
class Dialog : public engine::Layer {
public:
    using Callback = std::function<void(engine::Node* button)>;

    static Dialog* create();
    // The parent hears no keys while the dialog stands, and must outlive it. Without close frames there is no close
    // button.
    static Dialog* create(engine::Node* parent, const char* backgroundFrame, const char* closeFrame = nullptr,
                          const char* closePressedFrame = nullptr);
    // The usual notice: a white text over an OK button with this tag. Added to the parent.
    static Dialog* showNotice(engine::Node& parent, const std::string& text, int okTag, int z,
                              const NoticeLook& look = {});

    bool init() override;
    void setBackImage(engine::Node* parent, const char* backgroundFrame, const char* closeFrame,
                      const char* closePressedFrame);

    engine::BitmapLabel* addText(const std::string& font, const std::string& text, engine::Vec2 position, float scale);
    engine::BitmapLabel* addTextBmp(const std::string& font, const std::string& text, engine::Vec2 position);
    // Counts down to 00:00:00 and stays there.
    void addTimeText(const std::string& font, int seconds, engine::Vec2 position);
    engine::Sprite* addSprite(const std::string& frame, engine::Vec2 position, float scale);
    // With a font the button gets a caption.
    void addButton(const std::string& frame, const std::string& pressedFrame, bool idlePulse, engine::Vec2 position,
                   int tag, const char* font = nullptr, const char* text = nullptr, float textScale = 1);
    void addButtonFrame(const char* /*frame*/, const char* /*pressedFrame*/, int /*tag*/) {}

    // Called at once with the pressed button; the dialog goes 0.1 s later. The target is not held.
    template <class Target, class Owner>
    void setCallbackFunc(Target* target, void (Owner::*method)(engine::Node*)) {
        setCallbackFunc(target && method ? Callback(std::bind_front(method, target)) : Callback());
    }
    void setCallbackFunc(Callback callback) { m_callback = std::move(callback); }

    std::function<void(engine::Object* dialog)> closeCallback;

private:
    void buttonPressed(engine::Node* sender);
    void buttonClose(engine::Node* sender);
    void runIn();
    // False when it is on its way out already.
    bool runOut();
    void removeSelf();
    void setParentKeyBordEnabled();
    void runTime();

    Callback m_callback;
    engine::Node* m_opener = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::BitmapLabel* m_timeLabel = nullptr;
    int m_secondsLeft = 0;
    bool m_closing = false;
};

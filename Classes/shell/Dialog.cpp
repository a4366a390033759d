/*
 * Builds a pop-up on a dimmed layer, with texts, pictures and buttons, and takes it down again.
 * setBackImage has to come before the add methods, because they attach to the background it makes.
 * A button, the close button and the Back key all leave through runOut, which lets only the first
 * of them act. The opener's keyboard is off while the dialog is up and comes back on in
 * removeSelf.
 */
#include "shell/Dialog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "shell/Tools.h"
#include "shell/buttonAni.h"
#include "shell/ui.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

constexpr float kCloseInset = 10;
constexpr float kClosingSeconds = 0.1f;
constexpr float kNoticeTextX = 320;

}  // namespace

Dialog* Dialog::create() {
    return engine::create<Dialog>();
}

Dialog* Dialog::create(engine::Node* parent, const char* backgroundFrame, const char* closeFrame,
                       const char* /*closePressedFrame*/) {
    Dialog* dialog = create();
    // The close button gets the same frame for both states; the pressed frame passed in is not
    // used.
    dialog->setBackImage(parent, backgroundFrame, closeFrame, closeFrame);
    return dialog;
}

Dialog* Dialog::showNotice(engine::Node& parent, const std::string& text, int okTag, int z, const NoticeLook& look) {
    Dialog* dialog = create(&parent, "dialog1.png");
    dialog->addText(kWhiteFont, text, {kNoticeTextX, look.textY}, look.textScale);
    dialog->addButton("surebut.png", "surebut.png", look.idlePulse, look.button, okTag);
    return parent.addChild(dialog, z);
}

bool Dialog::init() {
    swallowTouches();
    listenToKeys([this](engine::Key key) {
        // Back does what the close button does, closeCallback included, even in a dialog without
        // that button.
        if (key == engine::Key::Back) buttonClose(this);
    });
    addDimming(*this);
    return true;
}

void Dialog::setBackImage(engine::Node* parent, const char* backgroundFrame, const char* closeFrame,
                          const char* closePressedFrame) {
    m_opener = parent;
    m_background = ::addSprite(*this, backgroundFrame, screenLayout().center);
    runIn();
    if (!closeFrame || !closePressedFrame) return;
    auto* close = buttonAni::createWithFrameName(closeFrame, closePressedFrame, false, 1);
    if (!close) return;
    // Puts the button's top right corner 10 inside that of the background. On a 600 by 400
    // background a 60 by 60 button has its corner at 590, 390 and its centre at 560, 360.
    const Vec2 corner{m_background->width() - kCloseInset, m_background->height() - kCloseInset};
    close->setPosition(corner - close->contentSize().center());
    close->setCallbackFunc(this, &Dialog::buttonClose);
    m_background->addChild(close);
}

engine::BitmapLabel* Dialog::addText(const std::string& font, const std::string& text, Vec2 position, float scale) {
    return addLabel(*m_background, font, text, position, scale);
}

engine::BitmapLabel* Dialog::addTextBmp(const std::string& font, const std::string& text, Vec2 position) {
    return addText(font, text, position, 1);
}

void Dialog::addTimeText(const std::string& font, int seconds, Vec2 position) {
    // Kept in members for runTime, so a dialog has one countdown; a second call would take over
    // both.
    m_secondsLeft = seconds;
    m_timeLabel = addTextBmp(font, Tools::showTimeForSec(seconds), position);
    every(1, &Dialog::runTime);
}

engine::Sprite* Dialog::addSprite(const std::string& frame, Vec2 position, float scale) {
    engine::Sprite* sprite = ::addSprite(*m_background, frame, position);
    sprite->setScale(scale);
    return sprite;
}

void Dialog::addButton(const std::string& frame, const std::string& pressedFrame, bool idlePulse, Vec2 position,
                       int tag, const char* font, const char* text, float textScale) {
    auto* button = buttonAni::createWithFrameName(frame, pressedFrame, idlePulse, 1);
    if (!button) return;
    button->setPosition(position);
    button->setTag(tag);
    button->setCallbackFunc(this, &Dialog::buttonPressed);
    // A caption needs both font and text; with one missing the button stays plain.
    if (font && text) button->setText(font, text, textScale);
    m_background->addChild(button);
}

void Dialog::buttonPressed(engine::Node* sender) {
    engine::logLine("touch tag: %d", sender->tag());
    // The callback runs at once, while the dialog is still on screen, and can tell the buttons
    // apart by the sender's tag.
    if (runOut() && m_callback) m_callback(sender);
}

void Dialog::buttonClose(engine::Node* /*sender*/) {
    if (runOut() && closeCallback) closeCallback(this);
}

void Dialog::runIn() {
    const auto spring = popIn(*m_background, {.from = 0.9f, .to = 1});
    // The opener's keyboard goes off only after the pop-in has ended.
    m_background->run(act::sequence({spring, act::call([this] { setParentKeyBordEnabled(); })}));
}

bool Dialog::runOut() {
    // exchange returns the old value, so the first call goes on and later ones get false. A double
    // tap thus runs its callback once.
    if (std::exchange(m_closing, true)) return false;
    // Removal waits a moment, so the pressed button is not destroyed inside its own callback.
    once(kClosingSeconds, &Dialog::removeSelf);
    return true;
}

void Dialog::removeSelf() {
    // Done before the removal, which may destroy this dialog and its members.
    if (m_opener) m_opener->setKeyboardEnabled(true);
    removeFromParent();
}

void Dialog::setParentKeyBordEnabled() {
    if (m_opener) m_opener->setKeyboardEnabled(false);
}

void Dialog::runTime() {
    // From 2 the label shows 1, then 0, and the timer stops. A start at 0 stays at 0 and stops on
    // the first tick.
    m_secondsLeft = std::max(m_secondsLeft - 1, 0);
    if (m_secondsLeft == 0) cancel(&Dialog::runTime);
    m_timeLabel->setText(Tools::showTimeForSec(m_secondsLeft));
}

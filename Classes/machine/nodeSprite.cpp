/*
 * Builds a reel symbol from an outer node, a picture inside it and a bet label inside the picture.
 * The stop bounce runs on the outer node and the win animations on the picture, so stopAround can
 * end one without cutting off the other. While updates run, each frame asks gameLayer whether the
 * symbol has to go.
 */
#include "machine/nodeSprite.h"

#include <algorithm>

#include "engine/nodes/Label.h"
#include "engine/scene/Actions.h"
#include "machine/gameLayer.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr float kBounceDepth = 80;
constexpr float kBounceSeconds = 0.2f;
constexpr float kPulseSeconds = 0.6f;
constexpr float kFlipSeconds = 0.5f;
// The bet has to fit the star, which is as large as the cell is high.
constexpr float kLabelWidthPerHeight = 0.8f;
constexpr float kFullLabelHeight = 174;

}  // namespace

ActionPtr endlessPulse(Vec2 small, Vec2 full) {
    // One round takes 1.2 seconds, half of it down to small and half back to full.
    return act::forever(act::sequence(
        {act::scaleTo(kPulseSeconds, small, ease::sineInOut), act::scaleTo(kPulseSeconds, full, ease::sineInOut)}));
}

nodeSprite* nodeSprite::create(const std::string& frame) {
    auto* symbol = make<nodeSprite>();
    return symbol->initImage(frame) ? symbol : nullptr;
}

bool nodeSprite::initImage(const std::string& frame) {
    picture = addChild(Sprite::fromFrame(frame));
    setContentSize(picture->contentSize());
    picture->setPosition(contentSize().center());
    label = picture->addChild(BitmapLabel::create(kGoldFont, ""));
    resetNode();
    return true;
}

void nodeSprite::update(float /*seconds*/) {
    gameLayer& reels = *gameLayer::getInstace();
    // onSpecilly is asked first: while it holds, the symbol is neither tested nor taken out.
    if (!reels.onSpecilly() && reels.isRemove(this)) reels.spriteVectorRemove(this);
}

void nodeSprite::setImage(const std::string& frame) {
    picture->setFrame(frame);
}

void nodeSprite::setExpLabel(int bet) {
    label->setText(std::to_string(bet));
    const float starSize = picture->height();
    // The text is set first because its width counts here, and the smaller scale wins. With a star
    // 174 high, the height allows 1.0, but a label 200 wide gets 139.2 / 200, about 0.7.
    label->setScale(std::min(starSize / kFullLabelHeight, starSize * kLabelWidthPerHeight / label->width()));
    label->setPosition(picture->contentSize().center());
    label->setVisible(true);
}

void nodeSprite::resetNode() {
    label->setVisible(false);
}

void nodeSprite::stopRunAni() {
    // The two moves cancel out, so the symbol ends exactly where it stopped.
    run(act::sequence(
        {act::moveBy(kBounceSeconds, {0, -kBounceDepth}), act::moveBy(kBounceSeconds, {0, kBounceDepth})}));
}

void nodeSprite::startAround() {
    setScale(1);
    // Scaling by -1 across is relative, so each round mirrors a letter again and turns it back the
    // next time.
    picture->run(numIcon ? act::forever(act::scaleBy(kFlipSeconds, Vec2{-1, 1})) : endlessPulse());
}

void nodeSprite::stopAround() {
    picture->stopAllActions();
    // The animation can be stopped half shrunk or mirrored, so the scale has to be put back.
    picture->setScale(1);
}

void nodeSprite::setExpAround() {
    const auto throb =
        act::sequence({act::scaleTo(0.2f, 1.2f, ease::sineInOut), act::scaleTo(0.2f, 1, ease::sineInOut)});
    // Ends by itself at scale 1 after three rounds of 0.4 seconds.
    picture->run(act::repeat(throb, 3));
}

void nodeSprite::setShowIndex(int lineNumber) {
    if (std::ranges::count(showIndex, lineNumber) == 0) showIndex.push_back(lineNumber);
}

bool nodeSprite::isShowIndex(int lineNumber) const {
    // Line numbers count only while the symbol is marked as part of a win, so leftover ones have
    // no effect.
    return around && std::ranges::count(showIndex, lineNumber) > 0;
}

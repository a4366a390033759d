/*
 * Builds a notice from painted plates and system text and shows it as a modal layer on the stage.
 * showMessageBox joins title and message, compares the result with the last modal in line and adds
 * a box only if it differs. The box measures its label first, because the panel's height follows
 * from it, and then places everything from the panel's lower-left corner.
 */
#include "engine/widgets/MessageBox.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr float kPanelWidth = 640;
constexpr float kPadding = 30;
constexpr float kRim = 4;
constexpr Size kButtonSize{170, 54};
constexpr int kTextSize = 24;
constexpr Color kDim{0, 0, 0, 170};
constexpr float kCornerRadius = 26;
// Image pixels per unit along each side: the 170 by 54 button is painted as 340 by 108.
constexpr int kOversampling = 2;

struct Gradient {
    Color top;
    Color bottom;

    // down runs from 0 at the top to 1 at the bottom. Halfway, the rim's green is 186, between 232
    // and 140.
    float at(uint8_t Color::*channel, float down) const { return std::lerp(top.*channel, bottom.*channel, down); }
};
constexpr Gradient kRimColors{{255, 232, 130}, {226, 140, 20}};
constexpr Gradient kPanelColors{{84, 32, 178}, {38, 10, 102}};
constexpr Gradient kButtonColors{{110, 208, 48}, {28, 128, 12}};

// How far the point lies inside a box with rounded corners.
float depthInside(Size box, Vec2 point) {
    const Vec2 half = box.center();
    // Zero except within a corner radius of a side. For the 170 by 54 button, the centre gives (0,
    // 0) and a depth of 26, the middle of an edge gives 26 along one axis and a depth of 0, and a
    // corner gives (26, 26) and about -10.8, which is outside. Both sides must be at least 52,
    // twice the radius.
    const Vec2 intoCorner{std::max(std::abs(point.x - half.x) - half.x + kCornerRadius, 0.0f),
                          std::max(std::abs(point.y - half.y) - half.y + kCornerRadius, 0.0f)};
    return kCornerRadius - intoCorner.length();
}

// A rounded box with a rim. It is painted here, since the message may be that the game's pictures are missing.
Node* makePlate(Gradient fill, Size size) {
    Image image{static_cast<int>(size.width) * kOversampling, static_cast<int>(size.height) * kOversampling};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Samples the middle of the pixel, in units: pixel 0 lies at 0.25.
            const Vec2 point = (Vec2{x, y} + Vec2{0.5f, 0.5f}) * (1.0f / kOversampling);
            const float depth = depthInside(size, point);
            // The outer edge fades in over one unit, and the rim turns into the fill between
            // depths 4 and 5.
            const float cover = std::clamp(depth, 0.0f, 1.0f);
            const float pastRim = std::clamp(depth - kRim, 0.0f, 1.0f);
            const float down = point.y / size.height;
            for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
                const float value = std::lerp(kRimColors.at(channel, down), fill.at(channel, down), pastRim);
                // Alpha is multiplied by the cover like the colours, so the pixels are
                // premultiplied.
                image.pixels.push_back(static_cast<uint8_t>(value * cover));
            }
        }
    }
    auto* plate = make<Sprite>();
    plate->setContentSize(size);
    // Plates are placed by their lower-left corner, which the arithmetic in MessageBox relies on.
    plate->setAnchor({0, 0});
    plate->setTexture(*makePtr<Texture>(std::move(image)));
    return plate;
}

class MessageBox : public ColorLayer {
public:
    explicit MessageBox(const std::string& text)
        : ColorLayer(kDim),
          label_(SystemLabel::create(text, kTextSize, {TextAlign::Center, kPanelWidth - 2 * kPadding})) {
        // Three paddings: above the text, below it and under the button. A label 60 high makes a
        // panel of 60 + 54 + 90 = 204, with the label's centre at 144.
        const Size size{kPanelWidth, label_->height() + kButtonSize.height + 3 * kPadding};
        Node* panel = addChild(makePlate(kPanelColors, size));
        panel->setPosition(contentSize().center() - size.center());
        panel->addChild(label_)->setPosition(size.width / 2, size.height - kPadding - label_->height() / 2);

        Node* button = panel->addChild(makePlate(kButtonColors, kButtonSize));
        button->setPosition((size.width - kButtonSize.width) / 2, kPadding);
        button->addChild(SystemLabel::create("OK", kTextSize))->setPosition(kButtonSize.center());
        // Only a touch that begins on the button is taken, and sliding off before letting go
        // leaves the box open.
        button->listenToTouches({.began = [button](const Touch& touch) { return button->hitTest(touch.location); },
                                 .ended =
                                     [button](const Touch& touch) {
                                         if (button->hitTest(touch.location)) stage().closeModal();
                                     }});
        listenToKeys([](Key) { stage().closeModal(); });
    }

    const std::string& text() const { return label_->text(); }

private:
    Label* label_;
};

}  // namespace

void showMessageBox(const std::string& message, const std::string& title) {
    const std::string text = title.empty() ? message : title + "\n\n" + message;
    // Against the last in line, which the new one would follow.
    const auto* before = dynamic_cast<const MessageBox*>(stage().lastModal());
    // The cast gives null for another kind of modal, and the box is then shown.
    if (!before || before->text() != text) stage().showModal(make<MessageBox>(text));
}

}  // namespace engine

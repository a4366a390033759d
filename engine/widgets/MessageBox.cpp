#include "engine/widgets/MessageBox.h"

#include "engine/nodes/Label.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr float kPanelWidth = 640;
constexpr float kPadding = 30;
constexpr float kRim = 3;
constexpr Size kButtonSize{170, 54};
constexpr int kTextSize = 24;
constexpr Color kDim{0, 0, 0, 170};
constexpr Color kRimColor{255, 198, 46};
constexpr Color kPanelColor{38, 10, 102};
constexpr Color kButtonColor{40, 150, 16};

// A filled box with a rim round it.
Node* makePlate(Color fill, Size size) {
    auto* plate = make<ColorLayer>(fill, size);
    plate->addChild(make<ColorLayer>(kRimColor, Size{size.width + 2 * kRim, size.height + 2 * kRim}), -1)
        ->setPosition(-kRim, -kRim);
    return plate;
}

class MessageBox : public ColorLayer {
public:
    explicit MessageBox(const std::string& text)
        : ColorLayer(kDim),
          label_(SystemLabel::create(text, kTextSize, {TextAlign::Center, kPanelWidth - 2 * kPadding})) {
        const Size size{kPanelWidth, label_->height() + kButtonSize.height + 3 * kPadding};
        Node* panel = addChild(makePlate(kPanelColor, size));
        panel->setPosition(contentSize().center() - size.center());
        panel->addChild(label_)->setPosition(size.width / 2, size.height - kPadding - label_->height() / 2);

        Node* button = panel->addChild(makePlate(kButtonColor, kButtonSize));
        button->setPosition((size.width - kButtonSize.width) / 2, kPadding);
        button->addChild(SystemLabel::create("OK", kTextSize))->setPosition(kButtonSize.center());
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
    const auto* standing = dynamic_cast<const MessageBox*>(stage().modal());
    if (!standing || standing->text() != text) stage().showModal(make<MessageBox>(text));
}

}  // namespace engine

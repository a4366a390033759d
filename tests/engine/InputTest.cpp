/*
 * Feeds synthetic touches and keys to a bare engine and checks who receives them, in what order,
 * and how buttons, message boxes, scroll views and tables react. Listeners add their letter to one
 * shared string and buttons their phases to one shared list, so a single comparison shows order,
 * omissions and repeats. Time passes when a test runs frames, so gestures are spelled out frame by
 * frame.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/MessageBox.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/BareEngine.h"

using namespace engine;
using enum TouchPhase;
using testing::ElementsAre;

namespace {

class Input : public testing::Test, public BareEngine {
protected:
    Node* addListener(Node& parent, char name, int z, bool swallows, std::optional<int> priority = {}) {
        Node* node = parent.addChild(make<Layer>(), z);
        node->listenToTouches(
            {.ended = [this, name](const Touch&) { heard += name; }, .swallows = swallows, .priority = priority});
        node->listenToKeys([this, name](Key) { heard += name; });
        return node;
    }

    Button* addButton(Node& parent, Vec2 position) {
        auto* button = parent.addChild(make<Button>());
        button->setContentSize({40, 40});
        button->setPosition(position);
        button->setHandler([this](Button&, TouchPhase phase) { phases.push_back(phase); });
        return button;
    }

    // Over ten frames, without letting go.
    void drag(Vec2 from, Vec2 by) {
        stage().touch(Began, from);
        // One move per frame gives the gesture a speed: a drag by 200 goes 20 a frame, and the
        // tenth move lands on from + by.
        for (int i = 1; i <= 10; ++i) {
            stage().touch(Moved, from + by * (static_cast<float>(i) / 10));
            frames(1);
        }
    }

    std::string heard;
    std::vector<TouchPhase> phases;
};

TEST_F(Input, TouchesGoInReverseDrawOrderUntilOneIsSwallowedEvenByAHiddenLayer) {
    addListener(scene(), 'x', 0, true);
    addListener(scene(), 'd', 0, true)->setVisible(false);
    Node* parent = addListener(scene(), 'b', 5, false);
    // The z of -1 draws 'c' behind its own parent, so the reverse order is a, b, c, d. There 'd'
    // swallows the touch and 'x' hears nothing.
    addListener(*parent, 'c', -1, false);
    addListener(*parent, 'a', 0, false);
    tap({5, 5});
    EXPECT_EQ(heard, "abcd");
}

TEST_F(Input, ListenersWithAPriorityComeFirstLowestFirstAndBringTheNodesInsideThem) {
    addListener(scene(), 'e', 9, false);
    addListener(scene(), 'c', 5, false, -1);
    // Rank -2 beats -1, and the unranked 'b' inside goes along with its parent, ahead of it
    // because it is drawn later. The z of 'e' and 'f' counts only after both ranked ones.
    Node* ranked = addListener(scene(), 'a', 0, false, -2);
    addListener(*ranked, 'b', 0, false);
    addListener(scene(), 'f', -1, false);
    tap({5, 5});
    EXPECT_EQ(heard, "bacef");
}

TEST_F(Input, KeysReachEveryListenerOnceAndTheFlagGatesOnlyItsOwn) {
    addListener(scene(), 'b', 0, true);
    Node* muted = addListener(scene(), 'x', 1, true);
    muted->setKeyboardEnabled(false);
    addListener(*muted, 'a', 0, true);
    // A listener added while a key is being handed out must not receive that same key, or 'n'
    // would turn up in the string.
    scene().listenToKeys([&](Key) { addListener(scene(), 'n', 9, true); });
    stage().releaseKey(Key::Back);
    EXPECT_EQ(heard, "ab");
}

TEST_F(Input, ButtonsSwallowWorkUnseenAndCancelOutside) {
    addListener(scene(), 'u', 0, true);
    auto* panel = scene().addChild(make<Layer>());
    panel->setScale(0.5f);  // About the centre of the window.
    addButton(*panel, {0, 0})->setOpacity(0);
    // Halving about the centre (640, 360) brings the panel's origin here. The 40-wide button
    // shrinks to 20, so it reaches 10 to each side and a release 11 away is outside.
    const Vec2 onButton{320, 180};

    tap(onButton);
    stage().touch(Began, onButton);
    stage().touch(Ended, onButton + Vec2{11, 0});
    EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Cancelled));
    EXPECT_EQ(heard, "");

    panel->setVisible(false);
    tap(onButton);
    EXPECT_EQ(phases.size(), 4U);
    EXPECT_EQ(heard, "u");
}

TEST_F(Input, AMessageBoxTakesAllInputUntilItIsClosed) {
    addListener(scene(), 'g', 0, true);
    showMessageBox("Connect Failed!");
    showMessageBox("Connect Failed!");
    tap({5, 5});
    // One Back is enough because the second, identical message was not queued; otherwise the next
    // tap would still be swallowed.
    stage().releaseKey(Key::Back);
    EXPECT_EQ(heard, "");
    tap({5, 5});
    EXPECT_EQ(heard, "g");

    // One waiting its turn is not queued again either.
    showMessageBox("Connect Failed!");
    showMessageBox("Disk full");
    showMessageBox("Disk full");
    for (int closing = 0; closing < 2; ++closing) stage().releaseKey(Key::Back);
    tap({5, 5});
    EXPECT_EQ(heard, "gg");
}

TEST_F(Input, AScrollViewCoastsSpringsBackAndDoesNotSwallow) {
    addListener(scene(), 'u', 0, true);
    auto* strip = make<Node>();
    strip->setContentSize({5000, 720});
    auto* view = scene().addChild(ScrollView::create({1280, 720}, Axis::Horizontal, strip));

    drag({600, 300}, {-200, 40});
    EXPECT_EQ(view->offset(), Vec2(-200, 0));
    // Without this rest the release would throw the strip, as it does in the next drag.
    wait(0.5);  // A finger that rests before it lets go throws nothing.
    stage().touch(Ended, {400, 340});
    wait(2);
    EXPECT_NEAR(view->offset().x, -200, 1);
    EXPECT_EQ(heard, "u");

    drag({600, 300}, {-200, 0});
    stage().touch(Ended, {400, 300});
    wait(3);
    EXPECT_LT(view->offset().x, -600);

    drag({100, 300}, {1100, 0});
    EXPECT_GT(view->offset().x, 0);
    stage().touch(Ended, {1200, 300});
    wait(1);
    EXPECT_EQ(view->offset().x, 0);
}

TEST_F(Input, ATableKeepsOnlyRowsInViewAndItsClippedButtonsAreDead) {
    std::vector<int> filled;
    const auto fill = [&](Node& cell, int row) {
        filled.push_back(row);
        addButton(cell, {50, 50});
    };
    auto* table = scene().addChild(TableView::create({300, 250}, {100, [] { return 50; }, fill}));
    table->setPosition(0, 100);
    table->reload();
    EXPECT_THAT(filled, ElementsAre(0, 1, 2));

    // Rows are 100 high and the view spans y 100 to 350, so the third row covers 50 to 150 and its
    // button 80 to 120. A tap at 90 hits the clipped part, one at 110 the visible part.
    tap({50, 90});  // On the third row's button, below the view.
    EXPECT_TRUE(phases.empty());
    tap({50, 110});
    EXPECT_THAT(phases, ElementsAre(Began, Ended));

    // Scrolled by 210, the view shows 210 to 460 of the content, which is rows 2 to 4. The finger
    // stays down, so nothing coasts before the reload.
    drag({200, 120}, {0, 210});
    filled.clear();
    table->reload();
    EXPECT_THAT(filled, ElementsAre(2, 3, 4));
}

}  // namespace

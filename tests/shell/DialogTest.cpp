/*
 * Opens a dialog over a layer that listens to keys and touches itself, and records in one list who
 * reacted. The order and number of entries show whether the dialog answered once and whether input
 * reached the opener. Time is moved on by hand with wait() and frames(), so a tap can be placed
 * during the pop-in, after it or while the dialog closes.
 */
#include "shell/Dialog.h"

#include "shell/netLoading.h"
#include "shell/ui.h"
#include "tests/shell/BareShell.h"

using engine::Key;
using engine::Node;
using engine::stage;
using engine::TouchPhase;
using engine::Vec2;
using testing::ElementsAre;

namespace {

class Dialogs : public BareShell {
protected:
    // On the screen, for a background 640 by 260 or so.
    static constexpr Vec2 kYes{480, 300};
    static constexpr Vec2 kNo{800, 300};
    static constexpr Vec2 kOutside{50, 50};

    Dialogs() {
        opener->listenToKeys([this](Key) { heard.emplace_back("opener's key"); });
        opener->listenToTouches({.ended = [this](const engine::Touch&) { heard.emplace_back("opener's touch"); }});
    }

    // Starts each round with an empty list and a new dialog. The button places are given on the
    // screen and converted to the background's coordinates, so the same constants serve for the
    // taps.
    void open() {
        heard.clear();
        dialog = opener->addChild(Dialog::create(opener, "dialog1.png", "btn_close.png"));
        dialog->addButton("surebut.png", "surebut.png", true, background().toLocal(kYes), 1);
        dialog->addButton("cancelbut.png", "cancelbut.png", false, background().toLocal(kNo), 2);
        dialog->setCallbackFunc([this](Node* button) { heard.push_back("button " + std::to_string(button->tag())); });
        dialog->closeCallback = [this](engine::Object*) { heard.emplace_back("closed"); };
    }

    // Relies on the order in which Dialog adds its children: the background last, and the close
    // button first within it.
    Node& background() { return *dialog->children().back(); }
    Vec2 closeButton() { return centerOf(background().children().front()); }
    // The Ptr keeps the dialog alive after it leaves its parent, so this can still be asked once
    // it has closed.
    bool stands() const { return dialog->parent() != nullptr; }

    engine::Layer* opener = scene().addChild(engine::make<engine::Layer>());
    engine::Ptr<Dialog> dialog;
    std::vector<std::string> heard;
};

TEST_F(Dialogs, ADialogAnswersOnceAndKeepsInputFromItsOpener) {
    const auto slideOff = [this] {
        stage().touch(TouchPhase::Began, kYes);
        stage().touch(TouchPhase::Moved, kOutside);
        stage().touch(TouchPhase::Ended, kOutside);
    };
    // All in one frame, with no time in between: the first tap wins and the rest, the back key
    // included, must be swallowed.
    const auto everythingAtOnce = [this] {
        for (const Vec2 place : {kYes, kYes, kNo, closeButton()}) tap(place);
        stage().releaseKey(Key::Back);
    };
    struct Case {
        const char* name;
        std::function<void()> play;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"a button", [this] { tap(kNo); }, {"button 2"}},
        {"the close button", [this] { tap(closeButton()); }, {"closed"}},
        {"the back key", [] { stage().releaseKey(Key::Back); }, {"closed"}},
        {"everything while it closes", everythingAtOnce, {"button 1"}},
        {"another key", [] { stage().releaseKey(Key::Backspace); }, {}},
        {"a tap outside", [this] { tap(kOutside); }, {}},
        {"sliding off a button", slideOff, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        // The pop-in has to be over here; closing during it has its own test.
        wait(2);
        c.play();
        EXPECT_EQ(heard, c.answers);
        // An answer comes at once, but the dialog leaves within the next 0.2 seconds. The opener's
        // keyboard is off for as long as it stands.
        EXPECT_TRUE(stands());
        wait(0.2);
        EXPECT_EQ(stands(), c.answers.empty());
        EXPECT_EQ(opener->isKeyboardEnabled(), !stands());
        // Clears away the dialogs that had no reason to close, so the next round starts with the
        // opener alone.
        dialog->removeFromParent();
    }
}

TEST_F(Dialogs, ClosingWhileItPopsInLeavesTheOpenerItsKeys) {
    // One moment early in the pop-in and one late. If the rest of the pop-in still ran after the
    // answer, it could take the keys from the opener again, so the back key is tried two seconds
    // later.
    for (const double delay : {0.1, 1.45}) {
        open();
        wait(delay);
        tap(kYes);
        wait(2);
        stage().releaseKey(Key::Back);
        EXPECT_THAT(heard, ElementsAre("button 1", "opener's key")) << delay;
    }
}

TEST_F(Dialogs, ACountdownStopsAtZeroAndTheDialogStays) {
    open();
    dialog->addTimeText(kWhiteFont, 2, {});
    // The label was just added, so it is the background's last child.
    const auto& label = dynamic_cast<engine::Label&>(*background().children().back());
    frames(1);
    for (const char* text : {"00:00:02", "00:00:01", "00:00:00", "00:00:00"}) {
        EXPECT_EQ(label.text(), text);
        wait(1);
    }
    EXPECT_TRUE(stands());
}

TEST_F(Dialogs, TouchesPassThroughTheSpinner) {
    opener->addChild(netLoading::create());
    tap(screenLayout().center);
    EXPECT_THAT(heard, ElementsAre("opener's touch"));
}

}  // namespace

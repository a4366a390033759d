/*
 * Runs dialogs and popups inside the small game of FrameworkGame and checks their layout, their
 * lifetime and which touches they take. A test builds a popup, hands it to root(), then taps
 * points of the scene or presses the back key. The button callback, the Noting popups and the home
 * page all write to s_events, so its contents and order show who got a touch. A touch that a popup
 * blocks leaves no "home touched" behind.
 */
#include "ZYLILE/views/GameDialog.h"
#include "tests/support/AssetFixtures.h"
#include "tests/zylile/FrameworkGame.h"

using engine::Node;
using engine::Vec2;
using testing::ElementsAre;

namespace {

constexpr Vec2 kCenter{1024, 1024};

class Dialogs : public FrameworkGame {
public:
    void onButton(Node* sender, GamePopupLayer* /*popup*/) {
        s_events.push_back("button " + std::to_string(sender->tag()));
    }
    void closeAll(Node* /*sender*/, GamePopupLayer* /*popup*/) { root().removeAllDialog(); }

protected:
    // Notes the touches that it takes.
    class Noting : public GamePopupLayer {
    public:
        static Noting* create(const std::string& name) {
            Noting* popup = engine::create<Noting>();
            popup->m_name = name;
            return popup;
        }
        void doTouchUp(const engine::Touch& /*touch*/) override { s_events.push_back(m_name + " touched"); }

    private:
        std::string m_name;
    };

    // Both halves get the same colour, which gives a plain picture. It is saved in the test's own
    // folder, and the returned path is what the setters of the dialog take.
    std::string picture(const std::string& name, int width, int height, engine::Color color) {
        EXPECT_TRUE(fixtures::halves(width, height, color, color).savePng(folder / name));
        return folder / name;
    }

    // 600 x 400, with the buttons 1 to 3, each 100 x 50.
    GameDialog* open() {
        GameDialog* dialog = GameDialog::createWithColor({0, 0, 0, 128});
        dialog->setBG9(picture("panel.png", 40, 40, fixtures::kBlue), {600, 400});
        dialog->setTitleText("Leave?", 50);
        dialog->setContentText("Your credits are saved.", 25, picture("icon.png", 64, 64, fixtures::kGreen));
        const std::string button = picture("button.png", 100, 50, fixtures::kRed);
        for (const int tag : {1, 2, 3}) dialog->addButton(button, "", "OK", tag);
        dialog->setCallbackFunc(this, &Dialogs::onButton);
        root().addDialog(dialog, true);
        // The dialog pops in when it is first added, so nothing is measured or pressed before that
        // has ended.
        wait(0.3);
        return dialog;
    }

    // The tap goes to a point of the scene and not to the dialog itself, so whatever lies on top
    // there gets it. The tag must belong to a button that exists, as the pointer is used
    // unchecked.
    void press(const GameDialog& dialog, int tag) {
        const Node* button = dialog.getMenuButton()->childByTag(tag);
        tap(button->toWorld(button->contentSize().center()));
    }
};

TEST_F(Dialogs, AreLaidOutOnce) {
    // The Ptr keeps the dialog alive through removeDialog() below, so that the same object can be
    // added a second time.
    const engine::Ptr dialog = open();
    const engine::Rect panel = dialog->getSprite9BackGround()->worldBox();
    // A panel of 600 x 400 in the exact middle would start at -300, -200 from the centre, so this
    // one sits 100 higher.
    EXPECT_EQ(panel.origin(), (kCenter + Vec2{-300, -100}));
    // The panel is shared out in thirds with a button centred in each: 600 / 3 = 200, and (200 -
    // 100) / 2 = 50 stays free on either side.
    for (const auto& [tag, left] : {std::pair{1, 50.f}, {2, 250.f}, {3, 450.f}}) {
        EXPECT_EQ(dialog->getMenuButton()->childByTag(tag)->worldBox().origin(), (panel.origin() + Vec2{left, 25}));
    }
    const engine::Rect text = dialog->getLabelContentText()->worldBox();
    EXPECT_NEAR(text.x + text.width, panel.x + 570, 0.01);
    EXPECT_NEAR(text.height, 25, 0.01);
    EXPECT_THAT(engine::badAssets(), ElementsAre());

    root().removeDialog(dialog);
    root().addDialog(dialog, true);
    EXPECT_EQ(dialog->getSprite9BackGround()->worldBox().origin(), panel.origin()) << "it popped in again";
}

TEST_F(Dialogs, BlockTheViewUntilAButtonOrTheBackKeyClosesThem) {
    const engine::Ptr lower = open();
    const engine::Ptr upper = open();
    // Both dialogs lie in the same place, so aiming at the lower one's button hits the upper
    // one's. That closes only the upper one.
    press(*lower, 2);
    EXPECT_FALSE(upper->isInScene()) << "the upper one has the same button in the same place";
    // This is beside the panel, which reaches 300 from the centre. The touch neither closes the
    // dialog nor gets through to the page.
    tap(kCenter + Vec2{800, 0});
    EXPECT_TRUE(lower->isShown());
    back();
    EXPECT_FALSE(lower->isInScene());
    tap(kCenter);
    EXPECT_THAT(events(), ElementsAre("button 2", "home touched"));
}

TEST_F(Dialogs, TheOwnerMayCloseOneFromItsCallback) {
    GameDialog* dialog = open();
    // The callback removes the dialog while its button is still handling the touch. The raw
    // pointer must not be used after press().
    dialog->setCallbackFunc(this, &Dialogs::closeAll);
    press(*dialog, 1);
    frames(1);
    tap(kCenter);
    EXPECT_THAT(events(), ElementsAre("home touched"));
}

TEST_F(Dialogs, PicturesThatAreMissingAreLeftOut) {
    GameDialog* dialog = GameDialog::createWithColor({});
    dialog->setBG("missing.png");
    dialog->setBG9("missing.png", {600, 400});
    dialog->setContentText("text", 50, "missing.png");
    // The call reports success although no button comes of it, as the empty menu below shows.
    EXPECT_TRUE(dialog->addButton("missing.png", "", "OK", 1));
    root().addDialog(dialog, true);
    EXPECT_EQ(dialog->getMenuButton()->children().size(), 0u);
    EXPECT_EQ(dialog->getIcon(), nullptr);
    EXPECT_EQ(dialog->getLabelContentText()->position(), Vec2{});
}

TEST_F(Dialogs, ASystemDialogIgnoresTheBackKeyAndGoesInItsOwnTime) {
    const engine::Ptr waiting = GamePopupLayer::create();
    root().addSystemDialog(waiting, 0, false);
    // With a time of 0 the first layer is still there after five seconds. It goes once the 3
    // seconds given with the second one have passed: present after 2.9, gone after 3.1.
    wait(5);
    root().addSystemDialog(GamePopupLayer::create(), 3, false);
    back();
    wait(2.9);
    EXPECT_TRUE(waiting->isInScene());
    wait(0.2);
    EXPECT_FALSE(waiting->isInScene());
    EXPECT_THAT(events(), ElementsAre());
}

TEST_F(Dialogs, ThePopupSetUpLastTakesTheTouchWhereverItIsDrawn) {
    GamePopupLayer* earlier = Noting::create("earlier");
    GamePopupLayer* later = Noting::create("later");
    root().addSystemDialog(earlier, 0, false);  // Above every dialog.
    root().addDialog(later, false);
    tap(kCenter);
    // With the later popup gone, the same tap falls to the earlier one, which was there all along.
    root().removeDialog(later);
    tap(kCenter);
    EXPECT_THAT(events(), ElementsAre("later touched", "earlier touched"));
}

TEST_F(Dialogs, APopupLetsTouchesThroughItsAreasAndBesideIt) {
    GamePopupLayer* popup = GamePopupLayer::create();
    root().addDialog(popup, false);
    root().changeSize(1500, 1500);
    popup->addTouchArea({200, 1000}, 10);
    popup->addTouchArea({1000, 1000}, 50);
    // The edge of an area still lets touches through: (1030, 1040) is 30 and 40 from (1000, 1000),
    // exactly the radius of 50, while (1031, 1040) is about 50.6 away. The last point lies beyond
    // the width of 1500.
    for (const auto& [point, passes] :
         {std::pair{Vec2{1030, 1040}, true}, {{1031, 1040}, false}, {{200, 1000}, true}, {{1600, 1000}, true}}) {
        tap(point);
        EXPECT_EQ(!events().empty(), passes) << point.x;
    }
}

TEST_F(Dialogs, ResizingMovesTheChildrenAlongExceptFromNothing) {
    auto* spinner = engine::make<Node>();
    GamePopupLayer* popup = GamePopupLayer::createWaiting(spinner);
    popup->changeSize(400, 200);
    EXPECT_EQ(spinner->position(), (Vec2{200, 100}));
    // With an old width of 0 there is no ratio to scale by, so x stays at 200. The height doubles
    // from 200 to 400 and takes y from 100 to 200.
    popup->setContentSize({0, 200});
    popup->changeSize(800, 400);
    EXPECT_EQ(spinner->position(), (Vec2{200, 200}));
}

}  // namespace

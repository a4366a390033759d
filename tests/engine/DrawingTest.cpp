/*
 * Draws small scenes and checks single pixels of the captured frame. The fixture sets a design of
 * 320 by 240, which equals the default window, so positions in a scene are also pixel positions.
 * Tests build nodes from a small sheet or from files they write, let time pass where something
 * moves, and then probe points chosen just inside or outside an expected edge.
 */
#include <gmock/gmock.h>

#include "engine/assets/SkeletonLibrary.h"
#include "engine/graphics/Renderer.h"
#include "engine/nodes/ClipNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleEmitter.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Actions.h"
#include "tests/support/AssetFixtures.h"
#include "tests/support/BareEngine.h"

using namespace engine;
using namespace fixtures;

namespace {

MATCHER_P(Near, color, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.r, arg.g, arg.b);
    // Allows for rounding in blending and filtering: 126 passes for 128, 125 does not. Alpha is
    // not compared.
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

class Drawing : public testing::Test, public BareEngine {
protected:
    explicit Drawing(Size window = {320, 240}) : BareEngine("", window) {
        stage().setDesignResolution({320, 240});
        // The sheet has to be in the folder before the frame cache can read it.
        writeSheet(folder);
        frameCache().addSheet("sheet.plist");
    }

    static Sprite* addSprite(Node& parent, const char* frame, Vec2 position, int z = 0) {
        Sprite* sprite = parent.addChild(Sprite::fromFrame(frame), z);
        sprite->setPosition(position);
        return sprite;
    }

    // From the lower-left corner.
    Color at(int x, int y) {
        const Image image = engine.capture();
        // Row 0 of the picture is the top one, so y = 0 maps to the last row.
        return image.pixel(x, image.height - 1 - y);
    }
};

TEST_F(Drawing, OrderFollowsZThenArrivalAndOneSheetIsOneDrawCall) {
    addSprite(scene(), "green", {50, 50}, 1);
    addSprite(scene(), "red", {50, 50}, 0);
    addSprite(scene(), "green", {150, 50});
    Sprite* parent = addSprite(scene(), "red", {150, 50});
    // With z -1 the child goes behind its own parent: it shows at x = 180, past the parent's edge,
    // but not at 160, where both lie.
    addSprite(*parent, "green", {40, 20}, -1);
    EXPECT_THAT(at(50, 50), Near(kGreen));
    EXPECT_THAT(at(160, 50), Near(kRed));
    EXPECT_THAT(at(180, 50), Near(kGreen));
    EXPECT_EQ(engine.renderer().statistics().drawCalls, 1);
}

TEST_F(Drawing, AShrunkenPictureKeepsItsThinLines) {
    Image lines{64, 64};
    // The width is a multiple of 4, so every fourth pixel being red gives upright lines one pixel
    // wide.
    for (int i = 0; i < 64 * 64; ++i) lines.pixels.insert(lines.pixels.end(), {i % 4 ? kBlack.r : kRed.r, 0, 0, 255});
    ASSERT_TRUE(lines.savePng(folder / "lines.png"));
    Sprite* sprite = scene().addChild(Sprite::fromFile("lines.png"));
    sprite->setPosition(50, 50);
    sprite->setScale(0.25f);
    // At a quarter of the size, one red and three black columns average to 255 / 4, about 64.
    // Sampling single pixels would give 0 or 255.
    EXPECT_THAT(at(50, 50), Near(Color{64, 0, 0}));
}

TEST_F(Drawing, OpacityBlendsAndDoesNotCascade) {
    scene().addChild(make<ColorLayer>(kBlue));
    Sprite* faint = addSprite(scene(), "red", {50, 50});
    faint->setOpacity(128);
    addSprite(*faint, "green", {120, 20});
    // Red at 128 of 255 over blue leaves 255 - 128 = 127 of the blue.
    EXPECT_THAT(at(50, 50), Near(Color{128, 0, 127}));
    EXPECT_THAT(at(150, 50), Near(kGreen));
}

TEST_F(Drawing, AStretchedEdgeHasNoDarkFringe) {
    ASSERT_TRUE(halves(4, 4, {}, kClear).savePng(folder / "edge.png"));
    scene().addChild(make<ColorLayer>(Color{}));
    scene().addChild(Sprite::fromFile("edge.png"))->setScale(80);
    // The enlarged picture is centred on the corner, so its opaque and clear halves meet at x = 0
    // and x = 1 lies in the filtered transition. The colour of the clear half must not show there.
    EXPECT_THAT(at(1, 50), Near(Color{}));
}

TEST_F(Drawing, TrimmedFlippedSlicedAndPartFilledPicturesLandWhereTheirFullSizeSays) {
    addSprite(scene(), "trimmed", {50, 30});
    addSprite(scene(), "trimmed", {50, 80})->setFlippedX(true);
    scene().addChild(NineSlice::fromFrame("both", {200, 40}))->setPosition(200, 130);
    ProgressBar* bar = scene().addChild(ProgressBar::fromFrame("both"));
    bar->setPosition(120, 200);
    bar->setPercent(75);

    // The trimmed picture is empty at its left and filled at its right, and flipping swaps the
    // two. The slice spans x 100 to 300, so 103 and 297 test its ends. The bar is cut between 125
    // and 135.
    const std::tuple<int, int, Color> cases[] = {{30, 30, kBlack}, {70, 30, kGreen},   {30, 80, kGreen},
                                                 {70, 80, kBlack}, {103, 130, kRed},   {297, 130, kGreen},
                                                 {110, 200, kRed}, {125, 200, kGreen}, {135, 200, kBlack}};
    for (const auto& [x, y, color] : cases) EXPECT_THAT(at(x, y), Near(color)) << x << ", " << y;
}

TEST_F(Drawing, ClippingFollowsTheStencilsAlphaAndNests) {
    // An alpha of 8 is 8 / 255, about 0.03, and stays below the threshold of 0.05 used for the
    // clip.
    ASSERT_TRUE(halves(200, 100, {}, {255, 255, 255, 8}).savePng(folder / "half.png"));
    ASSERT_TRUE(halves(300, 40, {}, {}).savePng(folder / "solid.png"));
    auto* outer = scene().addChild(ClipNode::create(Sprite::fromFile("half.png"), 0.05f));
    outer->setPosition(160, 120);
    outer->addChild(make<ColorLayer>(kRed))->setPosition(-160, -120);
    auto* inner = outer->addChild(ClipNode::create(Sprite::fromFile("solid.png"), 0.05f));
    inner->addChild(make<ColorLayer>(kBlue))->setPosition(-160, -120);
    addSprite(scene(), "green", {290, 210});

    EXPECT_THAT(at(100, 120), Near(kBlue));
    EXPECT_THAT(at(100, 160), Near(kRed));
    EXPECT_THAT(at(200, 120), Near(kBlack));  // The stencil is too faint here.
    // x = 30 lies within the inner stencil, which spans 10 to 310, but outside the outer one,
    // which starts at 60. Nested clips must intersect.
    EXPECT_THAT(at(30, 120), Near(kBlack));
    EXPECT_THAT(at(290, 210), Near(kGreen));
}

TEST_F(Drawing, AnOrbitNarrowsTheNodeAndEnlargesItsNearSide) {
    Sprite* card = addSprite(scene(), "both", {160, 120});
    card->setScale(4);
    card->setContentSize({60, 40});
    card->run(act::orbit(1, 0, 90));
    frames(40);  // 60 degrees.
    // At scale 4 the card is 240 by 160. Turned by 60 degrees without perspective it would span x
    // 100 to 220 and y 40 to 200. Perspective raises the near edge, so 200 is covered at x = 215,
    // and lowers the far one, so 199 is bare at x = 105.
    EXPECT_THAT(at(110, 120), Near(kRed));
    EXPECT_THAT(at(90, 120), Near(kBlack));
    EXPECT_THAT(at(215, 200), Near(kGreen));
    EXPECT_THAT(at(105, 199), Near(kBlack));
}

TEST_F(Drawing, LabelsWrapAlignAndFallBackForChinese) {
    folder.write("block.fnt", kFont);
    auto* label = scene().addChild(BitmapLabel::create("block.fnt", "AAB A", {TextAlign::Right, 70}));
    label->setPosition(100, 100);
    EXPECT_EQ(label->contentSize(), Size(60, 80));
    // The box spans x 70 to 130 in two lines of 40. The B ends the upper line, and the lone A of
    // the lower line sits at the right, leaving x = 80 empty.
    EXPECT_THAT(at(120, 120), Near(kGreen));
    EXPECT_THAT(at(120, 80), Near(kRed));
    EXPECT_THAT(at(80, 80), Near(kBlack));

    EXPECT_GT(SystemLabel::create("one two three four", 20, {.wrapWidth = 100})->height(), 40);
    // Chinese characters are square; the boxes of a font that lacks them are not.
    EXPECT_NEAR(SystemLabel::create("好友名字", 25)->width(), 100, 2);
}

TEST_F(Drawing, ASkeletonMovesItsBonesAndTellsItsEvents) {
    ASSERT_TRUE(skeletonLibrary().load(folder.write("slide.ExportJson", kAnimation)));
    Skeleton* skeleton = scene().addChild(Skeleton::create("slide"));
    skeleton->setPosition(50, 50);
    std::string events;
    skeleton->onFrameEvent = [&](const std::string& event) { events += event; };
    skeleton->onMovementEvent = [&](MovementEvent event, const std::string&) {
        // Picks the letter by the enumerator's number, so the order of MovementEvent matters here.
        events += "SCL"[static_cast<int>(event)];
    };
    skeleton->play("go");
    // The skeleton has to go on playing, and even start again below, after the library has dropped
    // its data.
    skeletonLibrary().remove(folder / "slide.ExportJson");
    EXPECT_THAT(at(50, 100), Near(kRed));
    wait(2);
    EXPECT_THAT(at(150, 100), Near(kGreen));

    skeleton->setSpeed(2);
    skeleton->playIndex(0, true);
    wait(1);
    // The first run plays once and ends with C. The second loops at double speed, so two rounds,
    // each ending in L, fit into one second.
    EXPECT_EQ(events, "ShalfCShalfLhalfL");
}

TEST_F(Drawing, ParticlesFlyAndTheirEmitterGoesWhenTheyHave) {
    // This Ptr keeps the emitter alive after it leaves the scene, so that its parent can still be
    // asked for.
    const Ptr<ParticleEmitter> emitter = ParticleEmitter::fromFile(folder.write("puff.plist", kParticles));
    scene().addChild(emitter.get())->setPosition(100, 50);
    emitter->setRemoveWhenFinished(true);
    wait(0.8);
    EXPECT_EQ(emitter->particleCount(), 5U);
    EXPECT_THAT(at(85, 128), Near(kRed));
    wait(0.4);
    EXPECT_EQ(emitter->parent(), nullptr);
}

struct DrawingWide : Drawing {
    DrawingWide() : Drawing({480, 180}) {}
};

TEST_F(DrawingWide, AWindowWiderThanTheLayoutIsLetterboxedAndTheDesignIsCropped) {
    scene().addChild(make<ColorLayer>(kBlue));
    // The layout keeps its width of 320 in a window of 480, which leaves bars of 80 at either
    // side. Only 180 of the 240 design rows fit, so 30 are cut at the top and at the bottom.
    EXPECT_EQ(stage().visibleRect(), (Rect{0, 30, 320, 180}));
    EXPECT_THAT(at(78, 90), Near(kBlack));
    EXPECT_THAT(at(82, 90), Near(kBlue));
}

}  // namespace

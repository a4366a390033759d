/*
 * Checks how the asset loaders and caches deal with damaged files, a wrong key, dropped entries
 * and loads that finish later. The fixture brings up a bare engine and writes a small sprite sheet
 * into its folder before each test, and the tests reach the caches through the engine's global
 * accessors. Failures are judged by the result of the load together with the lines in the log.
 */
#include <gmock/gmock.h>

#include "engine/assets/BitmapFont.h"
#include "engine/assets/ParticleSettings.h"
#include "engine/assets/SkeletonLibrary.h"
#include "engine/nodes/Sprite.h"
#include "engine/system/Files.h"
#include "tests/support/AssetFixtures.h"
#include "tests/support/BareEngine.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace fixtures;

namespace {

class Assets : public testing::Test, public BareEngine {
protected:
    Assets() { writeSheet(folder); }
};

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    // Changes the first match only. If there is none, find gives npos and replace throws, so a
    // fixture that no longer contains the text cannot pass as a malformed file.
    return text.replace(text.find(what), what.size(), with);
}

TEST_F(Assets, AMissingCutOrMalformedFileGivesOneLineThatNamesIt) {
    ASSERT_TRUE(halves(64, 64, kRed, kGreen).savePng(folder / "picture.png"));
    const std::string texture = *files::read("sheet.pvr.ccz");
    const std::string picture = *files::read("picture.png");
    const std::string backdrop = *files::read(ROAMWELL_ASSET_DIR "/res/touback1.jpg");
    const auto loadTexture = [](const std::string& file) { return textureCache().load(file) != nullptr; };
    struct Format {
        std::string extension;
        std::function<bool(const std::string&)> load;
        std::string good;
        std::string malformed;
    };
    // Each malformed text is a small change to a good file, so the loader gets past a plain check
    // for presence or length. In the JPEG, the marker FF C0 that starts the frame header becomes
    // FF EE, an application segment, and the decoder finds no picture size.
    const Format formats[] = {
        {".pvr.ccz", loadTexture, texture, texture.substr(0, texture.size() - 1) + "!"},
        {".png", loadTexture, picture, replaced(picture, "IHDR", "IHDX")},
        {".jpg", loadTexture, backdrop, replaced(backdrop, "\xFF\xC0", "\xFF\xEE")},
        {".plist", [](const std::string& file) { return frameCache().addSheet(file, "sheet.pvr.ccz"); },
         *files::read("sheet.plist"), sheetXml(frameXml("beyond the texture", 60, 0, 40))},
        {"-particles.plist", [](const std::string& file) { return ParticleSettings::read(file).has_value(); },
         kParticles, replaced(kParticles, ">5<", ">2000000000<")},
        {".fnt", [](const std::string& file) { return BitmapFont::load(file) != nullptr; }, kFont,
         replaced(kFont, "x=60", "x=what")},
        {".ExportJson", [](const std::string& file) { return skeletonLibrary().load(file); }, kAnimation,
         replaced(kAnimation, "\"parent\": 0", "\"parent\": 7")},
    };
    for (const Format& format : formats) {
        SCOPED_TRACE(format.extension);
        // The undamaged file has to load first; otherwise the failures below would prove nothing
        // about the damage.
        EXPECT_TRUE(format.load(folder.write("good" + format.extension, format.good)));
        for (const std::string& file :
             {"missing" + format.extension, folder.write("empty" + format.extension, ""),
              folder.write("cut" + format.extension, format.good.substr(0, format.good.size() / 2)),
              folder.write("malformed" + format.extension, format.malformed)}) {
            const LogCapture log;
            testing::internal::CaptureStderr();
            EXPECT_FALSE(format.load(file)) << file;
            // The second attempt must fail as well but add no line: the log is expected to hold
            // exactly one for both.
            EXPECT_FALSE(format.load(file)) << file;
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a decoder spoke for itself";
            EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr(file)));
        }
    }
}

TEST_F(Assets, TheWrongKeyOpensNothing) {
    // Changing a single part of the key is enough to make the sheet unreadable.
    textureCache().setKeyPart(2, 1);
    EXPECT_EQ(textureCache().load("sheet.pvr.ccz"), nullptr);
}

TEST_F(Assets, ASpriteKeepsAPictureThatTheCachesDropped) {
    frameCache().addSheet("sheet.plist");
    scene().addChild(Sprite::fromFrame("green"))->setPosition(20, 700);
    frameCache().removeSheet("sheet.plist");
    textureCache().remove("sheet.pvr.ccz");
    frames(1);
    // Nodes count y from the bottom and pictures from the top: in a picture 720 high, 700 up is
    // row 20.
    EXPECT_EQ(engine.capture().pixel(20, 20), kGreen);
    EXPECT_FALSE(Sprite::fromFrame("green")->hasPicture());
    EXPECT_THAT(badAssets(), testing::ElementsAre("green"));
}

TEST_F(Assets, AnAsynchronousLoadCallsBackLaterAndNeverIntoANodeThatIsGone) {
    std::vector<Texture*> answers;
    const auto note = [&](Texture* texture) { answers.push_back(texture); };
    Node* leaver = scene().addChild(make<Node>());
    textureCache().loadAsync("sheet.pvr.ccz", *leaver, note);
    textureCache().loadAsync("sheet.pvr.ccz", scene(), note);
    textureCache().loadAsync("missing.png", scene(), note);
    leaver->removeFromParent();
    // Nothing may be answered inside loadAsync itself; the callbacks need frames to pass.
    EXPECT_TRUE(answers.empty());
    frames(2);
    // Two answers for three requests: the one tied to the removed node is dropped, and the others
    // come in the order asked, with null for the missing file.
    EXPECT_THAT(answers, testing::ElementsAre(textureCache().load("sheet.pvr.ccz"), nullptr));
}

}  // namespace

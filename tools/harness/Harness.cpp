/*
 * Runs the whole game without a window: it builds an engine on a save folder, launches the app,
 * steps frames, sends touches and keys, and reads back what the scene shows. The engine, the
 * platform and the launched flag are torn down together in stopEngine, and whatever needs a
 * running game throws until launch has set the flag. Waits and input all go through frames, which
 * steps the engine and then calls afterFrame; only away steps it directly. Finders walk the node
 * tree anew on each call, so a node pointer should not be kept across frames that may remove the
 * node.
 */
#include "tools/harness/Harness.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/core/Clock.h"
#include "engine/core/HandOver.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Stage.h"
#include "engine/system/Store.h"
#include "machine/gameScene.h"
#include "map/jumpToBuyLayer.h"
#include "shell/Tools.h"
#include "shell/gameRecords.h"
#include "shell/levelData.h"
#include "shell/loadManager.h"
#include "shell/loadScene.h"
#include "shell/saveMigration.h"
#include "shell/sceneManger.h"
#include "shell/stageTools.h"

using engine::Node;
using engine::stage;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// Game time, counted in frames, so a slow computer does not make a scene change fail.
constexpr double kSceneChangeLimitSeconds = 5;

// The message is built even when the condition holds, so it must not use a pointer that the
// condition is there to check.
void require(bool condition, const std::string& problem) {
    if (!condition) throw std::runtime_error(problem);
}

// Rounds to the nearest frame. With 60 frames a second, 0.1 seconds is 6 frames and 0.005 seconds
// is none, so a very short wait may not step at all.
int framesIn(double seconds) {
    return static_cast<int>(std::llround(seconds / stage().frameInterval()));
}

// Boxes that only share an edge do not overlap: one from 0 to 10 and one from 10 to 20 are apart.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

// A label counts as soon as part of its box is on the screen, whereas isInView asks for the
// centre. A text shown by two labels is listed twice.
std::vector<std::string> visibleTexts(const std::vector<engine::Label*>& labels) {
    std::vector<std::string> visible;
    for (const engine::Label* label : labels) {
        if (label->text().empty() || !label->isShown() || label->opacity() == 0) continue;
        if (overlaps(label->worldBox(), stage().visibleRect())) visible.push_back(label->text());
    }
    return visible;
}

}  // namespace

Harness::Harness(HarnessOptions options) : m_options(std::move(options)) {
    // The path goes into the options, so every later startEngine opens the same folder and finds
    // the save.
    if (m_options.dataFolder.empty()) m_options.dataFolder = m_ownFolder.emplace().path();
    startEngine(kStartMillis);
}

Harness::~Harness() {
    // Ends the scene and the platform while the engine still stands, rather than leaving it to the
    // order of the members.
    stopEngine();
}

// Only the wall clock differs from one start to the next. The folder, the window and the seed stay
// as they were given.
void Harness::startEngine(int64_t wallClockMillis) {
    m_engine = std::make_unique<engine::Engine>(engine::EngineConfig{.assetFolder = m_options.assetFolder,
                                                                     .writableFolder = m_options.dataFolder,
                                                                     .windowSize = m_options.windowSize,
                                                                     .seed = m_options.seed,
                                                                     .wallClockMillis = wallClockMillis});
}

// Does nothing when no engine stands. The order matters: the scene ends while the platform and the
// engine are there to serve it, and the engine goes last.
void Harness::stopEngine() {
    if (!m_engine) return;
    m_engine->endScene();
    m_platform.reset();
    // Taken before the engine goes. missingAssets starts from the earlier list, so this adds to it
    // rather than replacing it.
    m_missingEarlier = missingAssets();
    m_engine.reset();
    m_launched = false;
}

void Harness::set(const std::string& key, const std::string& text) {
    require(!m_launched, "saved values can only be set before launch");
    // Old values are converted first, so that the migration cannot run over the one written next.
    migrateOldSaves();
    stageTools::saveDataForkey(key, text);
    // Marks the value as being in the current form, so the migration at launch does not convert it
    // again.
    engine::store().setBool(convertedMarker(key), true);
    if (engine::findService<levelData>()) close();  // It has read the store already, and reads it only once.
}

std::string Harness::get(const std::string& key) const {
    return stageTools::getStringDataForKey(key);
}

int64_t Harness::getNumber(const std::string& key) const {
    return Tools::str_to_longlong(get(key));
}

// The platform is made before the app starts, if nobody has asked for it yet. The flag is set only
// after a successful launch.
void Harness::launch() {
    require(!m_launched, "the game is launched already");
    platform();
    require(m_engine->launch(m_app), "the game did not launch");
    m_launched = true;
    ZYL_Helper::rndSeed(static_cast<int>(m_options.seed));  // The launch seeded it from the clock.
    if (afterFrame) afterFrame();
}

void Harness::close(double awaySeconds) {
    // Read before stopEngine, since the clock belongs to the engine. Being away 1.5 seconds adds
    // 1500 milliseconds.
    const int64_t returnMillis = engine::wallClockMillis() + std::llround(awaySeconds * 1000);
    stopEngine();
    startEngine(returnMillis);
}

void Harness::restart(double awaySeconds) {
    close(awaySeconds);
    launch();
}

bool Harness::hasQuit() const {
    return stage().isQuitting();
}

// Made on first use and dropped by stopEngine, so a reference to it must not be kept over close or
// restart.
DesktopPlatform& Harness::platform() {
    if (!m_platform) m_platform = std::make_unique<DesktopPlatform>();
    return *m_platform;
}

void Harness::requireLaunched() const {
    require(m_launched, "the game is not launched");
}

void Harness::wait(double seconds) {
    frames(framesIn(seconds));
}

void Harness::frames(int count) {
    requireLaunched();
    // Stops early once the game has quit, so fewer frames than asked for may pass.
    for (; count > 0 && !hasQuit(); --count) {
        // Without this wait, the frame in which a reply lands would depend on thread timing, and
        // two runs could differ.
        engine::waitForPendingWork();
        m_engine->step();
        if (afterFrame) afterFrame();
    }
}

// Steps the engine without calling afterFrame or waiting for replies.
void Harness::away(double seconds) {
    requireLaunched();
    m_engine->enterBackground();
    for (int count = framesIn(seconds); count > 0; --count) m_engine->step();
    m_engine->enterForeground();
}

// The condition is tested before the first frame, so one that already holds costs no time. A limit
// of 3 frames gives four tests. After a quit, frames does nothing, but the count still runs down
// and ends the loop.
bool Harness::waitUntil(const std::function<bool()>& holds, double limitSeconds) {
    for (int left = framesIn(limitSeconds); !holds(); --left) {
        if (left <= 0) return false;
        frames(1);
    }
    return true;
}

void Harness::beginSceneChange(int sceneId) {
    requireLaunched();
    // The game leaves its loading scene by itself. A change forced before that could be overtaken
    // by the game's own.
    const auto started = [this] { return !stage().isChangingScene() && !find<loadScene>(); };
    require(waitUntil(started, kSceneChangeLimitSeconds), "the game did not get past its loading scene");
    sceneManger::startNextScene(sceneId);
    stage().finishFrame(0);  // Before the old scene can pick a destination of its own.
}

void Harness::finishSceneChange(const std::string& screen) {
    // The change passes through loadManager, which is itself a running scene, so the end of a
    // change alone does not mean that the wanted screen stands.
    const auto stands = [] {
        return !stage().isChangingScene() && !dynamic_cast<loadManager*>(stage().runningScene());
    };
    require(waitUntil(stands, kSceneChangeLimitSeconds), screen + " did not open");
}

void Harness::openMap() {
    beginSceneChange(sceneManger::kMap);
    finishSceneChange("the map");
}

void Harness::openMachine(int machine) {
    require(machine >= 1 && machine <= kMachineCount, fmt::format("there is no machine {}", machine));
    beginSceneChange(sceneManger::kMachine);
    // Set after the change has begun and before the new scene is waited for, so the machine's
    // scene finds its number.
    levelData::getInstace()->setGameLevel(machine);
    const std::string screen = fmt::format("machine {}", machine);
    finishSceneChange(screen);
    // The wait proves only that some scene stands. This proves that it is a machine.
    require(find<gameScene>() != nullptr, screen + " did not open");
}

// Starts the mini-game directly instead of spinning for it, so the outcome of a spin plays no
// part.
void Harness::openBonus(int machine, int bonusCount) {
    openMachine(machine);
    auto* screen = find<gameScene>();
    screen->startSmallGame(machine, bonusCount, levelData::getInstace()->getPeiGold());
    require(screen->childByTag(gameScene::kTagSideGame) != nullptr,
            fmt::format("the mini-game of machine {} did not open", machine));
    frames(1);
}

void Harness::closePosterIfShown() {
    if (find<jumpToBuyLayer>()) tap("btn_close.png");
}

void Harness::openDigits() {
    beginSceneChange(sceneManger::kDigitBonus);
    levelData::getInstace()->resetData();
    finishSceneChange("the digit bonus scene");
}

// After a quit the event is dropped and no frame is stepped.
void Harness::touch(TouchPhase phase, Vec2 location) {
    requireLaunched();
    if (!hasQuit()) stage().touch(phase, location);
    frames(1);
}

void Harness::down(Vec2 location) {
    touch(TouchPhase::Began, location);
}

void Harness::move(Vec2 location) {
    touch(TouchPhase::Moved, location);
}

void Harness::up(Vec2 location) {
    touch(TouchPhase::Ended, location);
}

void Harness::back() {
    requireLaunched();
    if (!hasQuit()) stage().releaseKey(engine::Key::Back);
    frames(1);
}

void Harness::tap(Vec2 location) {
    hold(location, 0);
}

void Harness::tapFrame(const std::string& frame) {
    const Node* node = findFrame(frame);
    require(node != nullptr, fmt::format("nothing visible shows \"{}\"", frame));
    tap(node);
}

// With 0 seconds the touch still lasts: one frame follows the press and one the release.
void Harness::hold(Vec2 location, double seconds) {
    down(location);
    wait(seconds);
    up(location);
}

// With 10 frames from x 0 to x 100, the moves land on 10, 20 and so on up to 100. Together with
// the press and the release that makes 12 frames. A count of 0 skips the moves and the division.
void Harness::drag(Vec2 from, Vec2 to, int frameCount) {
    down(from);
    for (int i = 1; i <= frameCount; ++i) {
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frameCount)));
    }
    up(to);
}

std::vector<Node*> Harness::nodes() const {
    std::vector<Node*> all;
    // The message box comes last because it lies on top, so find and findFrame prefer what is in
    // it. Either root may be null.
    for (Node* root : {static_cast<Node*>(stage().runningScene()), stage().modal()}) {
        if (root) root->forEachInDrawOrder([&all](Node& node) { all.push_back(&node); });
    }
    return all;
}

std::vector<engine::Sprite*> Harness::findFrames(const std::string& frame) const {
    std::vector<engine::Sprite*> sprites = findAll<engine::Sprite>();
    std::erase_if(sprites, [&](engine::Sprite* sprite) { return sprite->frameName() != frame || !isInView(*sprite); });
    return sprites;
}

engine::Sprite* Harness::findFrame(const std::string& frame) const {
    const std::vector<engine::Sprite*> sprites = findFrames(frame);
    return sprites.empty() ? nullptr : sprites.back();
}

// A null node throws here, so tapping the result of a search that found nothing gives a readable
// error.
Vec2 Harness::centerOf(const Node* node) {
    require(node != nullptr, "there is no such node");
    return node->toWorld(node->contentSize().center());
}

// A node that is partly visible but has its centre off the screen does not count, since a tap on
// its centre could not reach it.
bool Harness::isInView(const Node& node) {
    const Vec2 center = centerOf(&node);
    return node.isShown() && stage().visibleRect().contains(center) && node.hitTest(center);
}

std::vector<std::string> Harness::texts() const {
    return visibleTexts(findAll<engine::Label>());
}

std::vector<std::string> Harness::texts(Node& within) {
    std::vector<engine::Label*> labels;
    within.forEachInDrawOrder([&labels](Node& node) {
        if (auto* label = dynamic_cast<engine::Label*>(&node)) labels.push_back(label);
    });
    return visibleTexts(labels);
}

bool Harness::shows(const std::string& text) const {
    // Compares whole texts: "10" is not found in a label that reads "100".
    return std::ranges::count(texts(), text) > 0;
}

void Harness::shot(const std::string& pngFile) {
    requireLaunched();
    require(m_engine->capture().savePng(pngFile), fmt::format("cannot write \"{}\"", pngFile));
}

std::vector<std::string> Harness::missingAssets() const {
    // Begins with what earlier engines missed and adds each new name once.
    std::vector<std::string> names = m_missingEarlier;
    for (const std::string& name : engine::badAssets()) {
        if (std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return names;
}

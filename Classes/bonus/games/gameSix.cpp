/*
 * Runs ski races in which the player picks a skier and collects prizes by the place reached, until
 * the rules end the game. The places are settled before the start: pickSkier draws the chosen
 * skier's, update321 spreads the others, and starAction turns places into racing times. The last
 * skier to arrive closes the race in actEndLaster, which either pays the total or sends the skiers
 * off through updateOne, actReadOut and actReadEnd to a new start. Tracks and places count from 1,
 * while m_skiers and m_placeLabels count from 0.
 */
#include "bonus/games/gameSix.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/scene/Stage.h"
#include "shell/audio.h"
#include "shell/ui.h"

using namespace engine;
using bonus::SkiRace;

namespace {

enum ZOrder { kZCourse = 1, kZStart = 2, kZPrompt = 10 };

constexpr const char* kSkier = "skiingman.png";
constexpr const char* kChosenSkier = "sltskiingman.png.png";

// In parts of the visible area.
constexpr float kFirstTrack = 0.10f;
constexpr float kTrackSpacing = 0.16f;
constexpr float kPlaceRow = 0.88f;
constexpr float kFirstPlace = 0.10f;
constexpr float kPlaceSpacing = 0.18f;

constexpr float kPlaceScale = 0.5f;
constexpr float kPlaceGap = 24;
constexpr float kPointerReach = 105;
constexpr Vec2 kPromptShift{25, 0};
constexpr float kPromptMargins = 440;
constexpr float kFlickerSeconds = 1.5f;
constexpr float kWayBackSeconds = 1;

// First place takes 3.2 seconds and fifth 4. The time must grow with the place, because
// actEndLaster is hung on the skier in last place and counts on the others being home.
constexpr float raceSeconds(int place) {
    return 3 + 0.2f * place;
}

}  // namespace

bool gameSix::initGameSix(int64_t stake, int bonusCount) {
    setUpFrame();
    std::optional<SkiRace> rules = SkiRace::load(stake, bonusCount);
    if (!rules) {
        closeForBadTable(SkiRace::kTable);
        return false;
    }
    m_rules = std::move(*rules);
    // The building functions below measure from m_course, so it is set before them.
    m_course = stage().visibleRect();

    buildCourse();
    for (int track = 1; track <= SkiRace::kSkiers; ++track) buildTrack(track);
    writePlaceLabels();

    // The prompt places its arrows by the skiers, so the tracks come first; actReadEnd shows the
    // prompt and therefore comes after it.
    buildPrompt();
    listenToTouches({.ended = [this](const Touch& touch) { pickSkier(toLocal(touch.location)); }});
    for (Sprite* skier : m_skiers) actReadEnd(*skier);
    return true;
}

void gameSix::buildCourse() {
    const Vec2 center = m_course.center();
    const float placeRowY = m_course.y + kPlaceRow * m_course.height;
    Sprite* board = addSprite(*this, "snowtitle.png", {center.x, placeRowY}, kZCourse);
    // A board wider than the course is narrowed to fit, but a narrower one is not stretched.
    board->setScaleX(std::min(1.0f, m_course.width / board->width()));
    for (int i = 0; i < SkiRace::kSkiers; ++i) {
        const Vec2 position{m_course.x + (kFirstPlace + i * kPlaceSpacing) * m_course.width, placeRowY};
        m_placeLabels.push_back(addLabel(*this, kGoldFont, "", position, kPlaceScale, kZCourse));
    }

    Sprite* finish = addSprite(*this, "redline.png", {}, kZCourse);
    finish->setAnchor({0.5f, 0});
    finish->setPosition(m_course.right() - 2 * finish->width(), m_course.y);

    m_startLabel = addLabel(*this, kGoldFont, "Go!", center, 2, kZStart);
    m_startLabel->setVisible(false);
    m_totalLabel = addLabel(*this, kGoldFont, "0", center, 0.6f, kZCourse);
    m_totalLabel->setY(m_course.top() - 0.4f * m_totalLabel->height());
    m_totalLabel->setVisible(false);
}

void gameSix::buildTrack(int track) {
    Sprite* flag = addSprite(*this, track % 2 == 1 ? "redflag_1.png" : "redflag_2.png", {}, kZCourse);
    flag->setPosition(m_course.x - flag->width(), trackY(track));

    Sprite* skier = addSprite(*this, kSkier, {}, kZCourse);
    skier->setPosition(m_course.x + skier->width() / 2, trackY(track));
    // The tag is the track number, from which getBezierpos and update321 derive their index.
    skier->setTag(track);
    m_skiers.push_back(skier);
}

// An arrow at every skier, and the words in the room that is left before the finish line.
void gameSix::buildPrompt() {
    constexpr Vec2 kBob{18, 0};
    m_prompt = addChild(make<Node>(), kZPrompt);
    for (const Sprite* skier : m_skiers) {
        addSprite(*m_prompt, "ski_pointer.png", skier->position() + Vec2{kPointerReach, 0})
            ->run(act::forever(
                act::sequence({act::moveBy(0.5f, kBob, ease::sineInOut), act::moveBy(0.5f, -kBob, ease::sineInOut)})));
    }
    Label* words = addLabel(*m_prompt, kGoldFont, "Choose a contestant to win", m_course.center() + kPromptShift);
    fitToWidth(*words, m_course.width - kPromptMargins);
    // fitToWidth may have shrunk the words, so the pulse works from the scale they have now; a
    // fixed 1 would undo the fit.
    words->run(pulse(1.04f * words->scaleX(), words->scaleX()));
}

// Track 1 lies at 10 percent of the height and track 5 at 0.10 + 4 * 0.16 = 74 percent, below the
// row of places at 88.
float gameSix::trackY(int track) const {
    return m_course.y + (kFirstTrack + (track - 1) * kTrackSpacing) * m_course.height;
}

void gameSix::writePlaceLabels() {
    for (int place = 1; place <= SkiRace::kSkiers; ++place) {
        BitmapLabel& label = *m_placeLabels[place - 1];
        const std::optional<int64_t> prize = m_rules.prize(place);
        // A place without a prize keeps its number and shows nothing after the colon.
        label.setText(fmt::format("{}th:{}", place, prize ? std::to_string(*prize) : ""));
        if (m_rules.isKnockedOut(place)) label.setFont(kSilverFont);
        // The text changes between races, so it is fitted anew each time. On a course 1280 wide a
        // label gets 0.18 * 1280 - 24, about 206.
        fitToWidth(label, kPlaceSpacing * m_course.width - kPlaceGap, kPlaceScale);
    }
}

void gameSix::pickSkier(Vec2 point) {
    if (!m_enabled) return;
    // Neighbours can overlap, so only the nearest is tried.
    Sprite* nearest = std::ranges::min(m_skiers, {}, [point](Sprite* skier) { return std::abs(skier->y() - point.y); });
    // The nearest skier was found by height alone, so this also turns down touches far along the
    // track.
    if (!nearest->boundingBox().contains(point)) return;

    m_enabled = false;
    m_prompt->setVisible(false);
    playSoundIfOn("sound/game3_click");
    for (Sprite* skier : m_skiers) {
        // The pulse can be stopped at any size, hence the return to scale 1 before the race.
        skier->stopAllActions();
        skier->setScale(1);
    }
    m_chosen = nearest;
    m_chosen->setFrame(kChosenSkier);
    // The place is drawn without regard to which skier was picked.
    m_chosenPlace = SkiRace::drawPlace(randomInt);
    m_startLabel->setVisible(true);
    once(1, &gameSix::update321);
}

void gameSix::update321() {
    m_startLabel->setVisible(false);
    // starAction asks for the place of each skier, so the places have to be complete before it is
    // called.
    m_places = SkiRace::placeOthers(m_chosen->tag() - 1, m_chosenPlace, randomInt);
    starAction();
}

void gameSix::starAction() {
    for (Sprite* skier : m_skiers) {
        const auto [first, second] = getBezierpos(skier->tag());
        const Vec2 start = skier->position();
        // Finishers all stop at the same x, so only the time of arrival tells their places apart.
        const Vec2 end{m_course.right() - skier->width() / 2, start.y};
        const int place = placeOf(*skier);
        const auto arrive = place == SkiRace::kSkiers ? &gameSix::actEndLaster : &gameSix::actMoveEnd;
        // Both control points keep the skier's own height, so the curve changes the pace and never
        // leaves the track.
        skier->run(
            act::sequence({act::bezierTo(raceSeconds(place), start + Vec2{first, 0}, start + Vec2{second, 0}, end),
                           act::call([this, arrive, skier] { (this->*arrive)(*skier); })}));
    }
}

// The pace belongs to the track and not to the place, so it gives no hint of the result. On a
// course 1280 wide, track 1 gets control points 384 and 256 from the start, a quick start followed
// by a slower stretch.
std::pair<float, float> gameSix::getBezierpos(int track) const {
    constexpr std::array<std::pair<float, float>, SkiRace::kSkiers> kPaces{
        {{0.3f, 0.2f}, {0.15f, 0.35f}, {0.3f, 0.3f}, {0.4f, 0.2f}, {0.2f, 0.5f}}};
    const auto [first, second] = kPaces[track - 1];
    return {first * m_course.width, second * m_course.width};
}

void gameSix::actMoveEnd(Sprite& skier) {
    // The number is a child of the skier, which lets updateOne clear it with removeAllChildren.
    addLabel(skier, kGoldFont, std::to_string(placeOf(skier)), {-skier.width() / 2, skier.height() / 3}, 1, 1);
}

void gameSix::actEndLaster(Sprite& skier) {
    actMoveEnd(skier);
    // finishRace is called once for each race, by the last arrival, and its result decides between
    // another race and the payout.
    const bool racesOn = m_rules.finishRace(m_chosenPlace);
    m_totalLabel->setText(fmt::format("YOU WIN:{}", m_rules.total()));
    m_totalLabel->setVisible(true);
    if (racesOn) {
        setFlicker();
        // The wait is as long as the flicker, so the skiers leave when it has ended.
        once(kFlickerSeconds, &gameSix::updateOne);
        return;
    }
    m_win = m_rules.total();
    payNow(m_win);
    finishWith(act::wait(0.5f));
}

void gameSix::setFlicker() {
    const ActionPtr flicker = act::blink(kFlickerSeconds, 5);
    m_chosen->run(flicker);
    m_placeLabels[m_chosenPlace - 1]->run(flicker);
}

void gameSix::updateOne() {
    for (Sprite* skier : m_skiers) {
        skier->removeAllChildren();
        // A skier 100 wide on a course ending at 1280 goes from 1230 to 1430, fully out of sight
        // before actReadOut moves it to the other side.
        skier->run(act::sequence({act::moveBy(kWayBackSeconds, {2 * skier->width(), 0}, ease::sineIn),
                                  act::call([this, skier] { actReadOut(*skier); })}));
    }
}

void gameSix::actReadOut(Sprite& skier) {
    skier.setFrame(kSkier);
    // The skier jumps to just outside the left edge and then slides in to the spot where
    // buildTrack first put it.
    skier.setX(m_course.x - skier.width());
    const Vec2 start{m_course.x + skier.width() / 2, skier.y()};
    skier.run(act::sequence(
        {act::moveTo(kWayBackSeconds, start, ease::sineOut), act::call([this, &skier] { actReadEnd(skier); })}));
    // finishRace may have changed prizes and knocked out places, which the labels show from here
    // on. Each skier repeats this, but it only writes the same texts again.
    writePlaceLabels();
}

// Used both for the first start and after each return. It opens play again and restarts the pulse
// that pickSkier stopped.
void gameSix::actReadEnd(Sprite& skier) {
    m_enabled = true;
    m_prompt->setVisible(true);
    skier.run(pulse(1.1f));
}

/*
 * Plays a ladder of rewards in which each touched statue hides a pass or a fail. A touch draws the
 * result, moves m_ladder and then only animates what has been decided: the statues fade, the marks
 * show, the chosen mark flies off and, after a pass, the held reward climbs a rung. Touches stay
 * shut from the press until the statues return, or for good once the ladder is over. The
 * animations run side by side and are kept in step by the shared time constants.
 */
#include "bonus/games/gameEleven.h"

#include <array>
#include <utility>

#include "bonus/rules/stake.h"
#include "engine/core/Random.h"
#include "shell/audio.h"
#include "shell/counters.h"
#include "shell/ui.h"

using namespace engine;

namespace {

constexpr std::array<Vec2, bonus::kStatueCount> kStatuePlaces{{{240, 290}, {450, 417}, {665, 540}}};
constexpr Vec2 kFailBoardPlace{550, 150};
constexpr std::array<Vec2, bonus::StatueLadder::kFailuresAllowed> kFailSockets{{{-65, -5}, {65, -5}}};

constexpr float kLowestRungY = 75;
constexpr float kRungPitch = 34;
constexpr float kRungTextWidth = 311;
constexpr float kRungTextScale = 0.5f;
constexpr float kHeldTextGrowth = 0.05f;
constexpr Vec2 kHeldFrameDrop{0, 5};  // Its picture has that much of a margin below.

enum ZOrder { kZMark = 2, kZCaption = 3, kZStatue = 4 };
constexpr int kDecoyOpacity = 170;

// A step is the statues' fade, the mark's flight and, after a pass, the climb.
constexpr float kStatueFadeSeconds = 0.5f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kLandingTime = kStatueFadeSeconds + kFlightSeconds;
constexpr float kClimbSeconds = 0.5f;
constexpr float kFinalPauseSeconds = 1.5f;

}  // namespace

bool gameEleven::initGameEleven(int64_t stake, int bonusCount) {
    setUpFrame();
    bonus::PrizeTable rungs = bonus::loadStatueTable();
    // Checked before the table is moved into the ladder, because addRewardBoard needs at least one
    // rung to put the held frame on.
    if (rungs.empty()) {
        closeForBadTable(bonus::kStatueTable);
        return false;
    }
    m_ladder = {std::move(rungs), bonus::raisedStake(stake, bonusCount)};
    addRewardBoard();
    for (int tag = 0; tag < bonus::kStatueCount; ++tag) {
        m_statues.push_back(
            addButton(*this, "btn_statuary.png", kStatuePlaces[tag], tag, this, &gameEleven::buttonPressed, kZStatue));
    }
    addSprite(*this, "bk_fail.png", kFailBoardPlace);
    m_enabled = true;
    return true;
}

void gameEleven::addRewardBoard() {
    const ScreenLayout screen = screenLayout();
    Sprite* board = addSprite(*this, "bk_reward.png", {});
    // The board's size is known only once its picture is loaded, so it is created first and then
    // set into the lower right corner of the visible area.
    board->setPosition(screen.margin + Vec2{screen.visible.width - board->width() / 2, board->height() / 2});

    Vec2 rung{board->width() / 2, kLowestRungY};
    for (const int64_t reward : m_ladder.rewards()) {
        Label* label = addLabel(*board, kWhiteFont, amountText(reward) + " credits", rung);
        fitToWidth(*label, kRungTextWidth, kRungTextScale);
        m_rewardLabels.push_back(label);
        rung.y += kRungPitch;
    }

    const Label& lowest = *m_rewardLabels.front();
    m_heldFrame = addSprite(*board, "bk_cur_reward.png", lowest.position() - kHeldFrameDrop);
    // The text is a child of the frame and climbs with it. The added drop cancels the one taken
    // from the frame, putting the text level with the rung's own label.
    m_heldLabel = addLabel(*m_heldFrame, kGoldFont, lowest.text(), m_heldFrame->contentSize().center() + kHeldFrameDrop,
                           lowest.scaleX() + kHeldTextGrowth);
}

bool gameEleven::checkPass() const {
    return m_ladder.passes(randomInt(0, 100));
}

void gameEleven::buttonPressed(Button& sender, TouchPhase phase) {
    if (!m_enabled || !clickThenRelease(phase)) return;
    m_enabled = false;
    const bool passed = checkPass();
    // The ladder moves before anything is animated: flightToFailBoard reads failures() and climb
    // reads level(), both as they stand after this step.
    m_ladder.step(passed);
    revealMarks(sender.tag(), passed);
    if (passed) climb();

    // A fail takes 1.2 seconds and a pass 1.7. The last step adds a pause of 1.5, so the game
    // closes after 2.7 or 3.2 seconds.
    const float stepSeconds = kLandingTime + (passed ? kClimbSeconds : 0);
    if (m_ladder.isOver()) {
        m_win = m_ladder.rewardHeld();
        finishWith(act::wait(stepSeconds + kFinalPauseSeconds));
    } else {
        run(act::sequence({act::wait(stepSeconds),
                           steps(&gameEleven::doAnim, {{Step::StatuesReturn, kStatueFadeSeconds}, {Step::Accept}})}));
    }
}

void gameEleven::revealMarks(int chosen, bool passed) {
    const std::vector<bonus::StatueMark> marks = bonus::dealStatueMarks(chosen, passed);
    const ActionPtr uncovered = act::wait(kStatueFadeSeconds);
    const ActionPtr vanish = act::sequence({uncovered, act::fadeOut(kFlightSeconds), act::removeSelf()});
    for (Button* statue : m_statues) {
        statue->run(act::fadeOut(kStatueFadeSeconds));
        const bool pass = marks[statue->tag()] == bonus::StatueMark::Pass;
        // Marks are added at full size below the statues, so they come into view as the statues
        // fade; that is why their own actions begin with a wait of the same length.
        Sprite* mark = addSprite(*this, pass ? "mark_img_pass.png" : "mark_img_fail.png", statue->position(), kZMark);
        Sprite* caption =
            addSprite(*this, pass ? "mark_lab_pass.png" : "mark_lab_fail.png", statue->position(), kZCaption);
        caption->run(vanish);
        if (statue->tag() == chosen) {
            // A failed mark stays in its socket for the rest of the game, while a passed one is
            // removed on landing. The marks of the other statues are dimmed and fade away.
            mark->run(act::sequence({uncovered, passed ? flightToHeldReward() : flightToFailBoard()}));
        } else {
            mark->setOpacity(kDecoyOpacity);
            caption->setOpacity(kDecoyOpacity);
            mark->run(vanish);
        }
    }
}

ActionPtr gameEleven::flightToFailBoard() {
    // This failure is already counted, so the first one has failures() at 1 and takes socket 0, at
    // 485, 145.
    const Vec2 socket = kFailBoardPlace + kFailSockets[m_ladder.failures() - 1];
    return act::sequence({act::together({act::moveTo(kFlightSeconds, socket), act::scaleTo(kFlightSeconds, 0.7f)}),
                          stepAction(Step::FailSound)});
}

ActionPtr gameEleven::flightToHeldReward() {
    // The held frame is a child of the board but the mark is a child of the game, so the position
    // goes through world coordinates. It is the frame's place before the climb, which starts only
    // when the mark has landed.
    const Vec2 held = toLocal(m_heldFrame->parent()->toWorld(m_heldFrame->position()));
    return act::sequence({act::together({act::moveTo(kFlightSeconds, held), act::scaleTo(kFlightSeconds, 0.3f)}),
                          stepAction(Step::PassSound), act::removeSelf()});
}

void gameEleven::climb() {
    const Label& rung = *m_rewardLabels[m_ladder.level()];
    const float half = kClimbSeconds / 2;
    const ActionPtr swell = act::sequence({act::scaleTo(half, 1.25f), act::scaleTo(half, 1)});
    const ActionPtr rise = act::moveTo(kClimbSeconds, rung.position() - kHeldFrameDrop);
    m_heldFrame->run(act::sequence({act::wait(kLandingTime), act::together({rise, swell})}));
    // The text is squashed to no height in a quarter of a second, changed while it can't be seen,
    // and opened again at the new rung's scale. The width is kept during the squash.
    m_heldLabel->run(
        act::sequence({act::wait(kLandingTime), act::scaleTo(half, Vec2{m_heldLabel->scaleX(), 0}),
                       stepAction(Step::ShowHeldReward), act::scaleTo(half, rung.scaleX() + kHeldTextGrowth)}));
}

void gameEleven::doAnim(Step step) {
    switch (step) {
        // The level is read when the step plays, not when it is queued; touches are still off
        // then, so it is the rung just reached.
        case Step::ShowHeldReward: m_heldLabel->setText(m_rewardLabels[m_ladder.level()]->text()); break;
        case Step::StatuesReturn:
            for (Button* statue : m_statues) statue->run(act::fadeIn(kStatueFadeSeconds));
            break;
        case Step::Accept: m_enabled = true; break;
        case Step::PassSound: playSoundIfOn("sound/double-win-win"); break;
        case Step::FailSound: playSoundIfOn("sound/double-win-fail"); break;
    }
}

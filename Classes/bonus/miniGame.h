#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"

// What the eleven mini-games of games/ share: they cover the paused machine, cannot be left early, show their win and
// pay it once. A game calls setUpFrame() first, decides m_win, and ends with showWinGold().
class miniGame : public engine::Layer {
public:
    // Hides the game behind the celebration of m_win and closes it when that is over. Only the first call counts.
    virtual void showWinGold();
    // Pays m_win, unless the game paid during play, and gives the screen back to the machine.
    void gameOver(float seconds = 0);
    void removeSelf(float seconds = 0) { gameOver(seconds); }

    // What the celebration shows; 0 until it is decided.
    int64_t win() const { return m_win; }
    // Whether it is the player's turn.
    bool isEnabled() const { return m_enabled; }

protected:
    // The number is the machine's; it names the backdrop and the analytics item.
    explicit miniGame(int number) : m_number(number) {}

    // The entry of every game. One whose set-up fails is returned too: it closes itself.
    template <class Game>
    static Game* build(bool (Game::*setUp)(int64_t, int), int64_t stake, int bonusCount) {
        Game* game = Game::create();
        (game->*setUp)(stake, bonusCount);
        return game;
    }

    // Keeps every touch from the machine and adds the backdrop.
    void setUpFrame();
    // In place of the rest of the set-up: logs the table, and closes the game without a win as soon as it is shown.
    void closeForBadTable(const std::string& file);

    // Buttons act as the finger lifts, and only on the player's turn.
    bool accepts(engine::TouchPhase phase) const { return m_enabled && phase == engine::TouchPhase::Ended; }
    // For games that pay as they go. After this the close pays nothing.
    void payNow(int64_t amount);

    template <class Step>
    struct Beat {
        Step step;
        float thenWait = 0;
    };
    // An action that plays steps of the game's show one after another.
    //   steps(&gameTwo::cupAnim, {{Step::LiftChosen, 1}, {Step::CountUp, 2}})
    template <class Game, class Step>
    engine::ActionPtr steps(void (Game::*play)(Step), std::initializer_list<Beat<std::type_identity_t<Step>>> beats) {
        std::vector<engine::ActionPtr> actions;
        for (const Beat<Step>& beat : beats) {
            actions.push_back(
                engine::act::call([game = static_cast<Game*>(this), play, beat] { (game->*play)(beat.step); }));
            if (beat.thenWait > 0) actions.push_back(engine::act::wait(beat.thenWait));
        }
        return engine::act::sequence(actions);
    }
    // Runs the game's closing show, and then the celebration.
    void finishWith(const engine::ActionPtr& show);
    // The last step of a passing effect.
    static void removeNode(engine::Node& target) { target.removeFromParent(); }

    int64_t m_win = 0;
    bool m_enabled = false;
    // How the celebration shows the amount.
    float m_winFadeIn = 0.5f;
    float m_winShift = 0;

private:
    int m_number;
    bool m_paid = false;
    bool m_winShown = false;
};

// Beats a call to action or a prize between the two sizes, for ever or that many times.
engine::ActionPtr pulse(float larger, float normal = 1, unsigned times = engine::kForever);

// Shows the win over the machine. The game stays, unseen, and keeps the touches from it.
void hideBehindWin(engine::Node& game, engine::Node* winDisplay);
// Reports a bonus game's win to analytics; the item names the game.
void reportBonusWin(const std::string& item, int64_t amount);
// The same for the mini-game of that machine.
void reportMiniGameWin(int machine, int64_t amount);
// Releases what a mini-game or the gamble loaded, removes it and lets the reels go on.
void returnToMachine(engine::Node& game);

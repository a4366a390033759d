#pragma once

#include <utility>
#include <vector>

#include "bonus/miniGame.h"
#include "bonus/rules/skiRace.h"

// Frosty Peaks' ski race: the player backs one of five skiers, race after race, until that skier is knocked out.
class gameSix : public miniGame {
public:
    gameSix() : miniGame(6) {}
    static gameSix* create() { return engine::create<gameSix>(); }
    static gameSix* createGameSix(int64_t stake, int bonusCount) {
        return build(&gameSix::initGameSix, stake, bonusCount);
    }
    bool initGameSix(int64_t stake, int bonusCount);

    // The race has no buttons: a skier is picked by a tap on it.
    void buttonOkCancel(engine::Button& /*sender*/, engine::TouchPhase /*phase*/) {}

private:
    void buildCourse();
    void buildTrack(int track);
    void buildPrompt();
    void writePlaceLabels();
    // Tracks count from 1 at the bottom, and are the skiers' tags.
    float trackY(int track) const;
    int placeOf(const engine::Node& skier) const { return m_places[skier.tag() - 1]; }

    void pickSkier(engine::Vec2 point);
    void update321();
    void starAction();
    // How far ahead the two control points lie that give the track's skier a pace of its own.
    std::pair<float, float> getBezierpos(int track) const;
    void actMoveEnd(engine::Sprite& skier);
    void actEndLaster(engine::Sprite& skier);

    // The way back to the start.
    void setFlicker();
    void updateOne();
    void actReadOut(engine::Sprite& skier);
    void actReadEnd(engine::Sprite& skier);

    bonus::SkiRace m_rules;
    bonus::SkiRace::Places m_places{};
    engine::Rect m_course;  // The visible area.
    engine::Sprite* m_chosen = nullptr;
    int m_chosenPlace = 0;
    std::vector<engine::Sprite*> m_skiers;
    std::vector<engine::BitmapLabel*> m_placeLabels;
    engine::Label* m_startLabel = nullptr;
    engine::Label* m_totalLabel = nullptr;
    engine::Node* m_prompt = nullptr;  // Shown on the player's turn.
};

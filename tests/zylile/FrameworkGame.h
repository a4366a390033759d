/*
 * Starts the framework with a one-page game, so that tests can drive it as a player would and then
 * ask what happened. The constructor sets the model and the visible area, starts the app with
 * Logic and runs one frame. Page and Logic write to the static s_events, which a test empties
 * through events(). The framework finds the page by the class name that s_registration enters
 * while the program loads.
 */
#pragma once

#include <gmock/gmock.h>

#include "ZYLILE/core/GameModel.h"
#include "ZYLILE/core/I_ZYL_GameLogic.h"
#include "ZYLILE/core/ZYL_App.h"
#include "ZYLILE/views/Abs_ZYL_UI_View.h"
#include "ZYLILE/views/ZYL_GameLayer.h"
#include "ZYLILE/views/ZYL_Mgr_DynamicView.h"
#include "tests/support/BareEngine.h"
#include "tests/support/LogCapture.h"

// A tiny game that the framework runs, with the shipped assets and "zyl.cfg". It starts on the page "home". Its logic
// and its pages note what happens to them.
class FrameworkGame : public testing::Test, public LogCapture, public BareEngine {
protected:
    using Events = std::vector<std::string>;

    class Page : public Abs_ZYL_UI_View {
    public:
        static Abs_ZYL_UI_View* build(const std::string& name) {
            auto* page = engine::create<Page>();
            page->m_strViewType = "Page";
            page->m_strViewName = name;
            // The name is captured by value, because the handler outlives the argument of build().
            page->listenToTouches({.ended = [name](const engine::Touch&) { s_events.push_back(name + " touched"); }});
            return page;
        }
        void onKeyBack() override { s_events.push_back(m_strViewName + " back"); }
        void hear(const std::string& data) { s_events.push_back(m_strViewName + " heard " + data); }
    };

    class Logic : public I_ZYL_GameLogic {
        void onPause() override { s_events.emplace_back("pause"); }
        void onResume() override { s_events.emplace_back("resume"); }
        void onMessage(ZYL_Message&) override { s_events.emplace_back("message"); }
        // Ticks are only counted, as an entry for each would bury the other events.
        void onTick(float) override { ++s_ticks; }
        std::string getFirstViewName() const override { return "home"; }
        // This must be the name used in s_registration below, or the first page could not be
        // built.
        std::string getFirstViewClass() const override { return "Page"; }
    };

    FrameworkGame() : BareEngine(ROAMWELL_ASSET_DIR) {
        // The notes are static, so those of the test before would otherwise still be there.
        s_events.clear();
        s_ticks = 0;
        auto* model = engine::make<GameModel>();
        model->loadGameCfg(0, 0);
        app.setModel(model);
        // A square of 2048 puts the centre of the scene at (1024, 1024).
        Abs_ZYL_UI_View::m_csVisibleArea = {2048, 2048};
        EXPECT_TRUE(app.startWithLogic(std::make_unique<Logic>()));
        engine.step();
    }

    ZYL_GameLayer& root() const { return *app.rootLayer(); }
    // Reading also empties the list, so each call returns just what was noted since the one
    // before.
    static Events events() { return std::exchange(s_events, {}); }
    static void back() { engine::stage().releaseKey(engine::Key::Back); }

    // The names of the pages that can be seen, from the bottom.
    Events pages() {
        Events names;
        scene().forEachInDrawOrder([&names](engine::Node& node) {
            if (auto* page = dynamic_cast<Page*>(&node); page && page->isShown()) names.push_back(page->m_strViewName);
        });
        return names;
    }

    // Base classes are constructed before members, so the engine already runs when the app is
    // fetched.
    ZYL_App& app = *ZYL_App::getInstance();
    static inline Events s_events;
    static inline int s_ticks = 0;

private:
    // As a game would: while the program loads.
    static inline const ZYL_Mgr_DynamicView s_registration{"Page", Page::build};
};

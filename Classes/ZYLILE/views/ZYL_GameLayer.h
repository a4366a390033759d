#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

class Abs_ZYL_UI_View;
class GamePopupLayer;

enum class ZYL_UI_ScreenOrientation { Portrait, Landscape };

// A view that waits to be built.
struct ZYL_UI_ViewInfo {
    std::string m_strViewClass;
    std::string m_strViewName;
    float m_fDelay = 0;  // Seconds left.
};

// The root of a game that the framework runs: content views, dialogs above them and system dialogs on top. The back
// key closes the top dialog or goes to the top view; a system dialog blocks it.
class ZYL_GameLayer : public engine::Layer {
public:
    ZYL_GameLayer();
    static ZYL_GameLayer* create() { return engine::create<ZYL_GameLayer>(); }
    bool init() override;
    void update(float seconds) override;

    // Resizes the pop-ups; views are left alone.
    void changeSize(int w, int h);
    virtual void switchOrientation(ZYL_UI_ScreenOrientation /*orientation*/) {}

    // Makes the view the only content, and closes all dialogs.
    void addView(Abs_ZYL_UI_View* view);
    // These two do the same once the delay has run down.
    void setContentView(const std::string& viewClass, const std::string& viewName, float delay);
    void addView(const std::string& viewClass, const std::string& viewName, float delay);
    // On top of the content after the delay; at once when there is no content.
    void addContentView(const std::string& viewClass, const std::string& viewName, float delay);

    void addDialog(GamePopupLayer* dialog, bool center);
    // The view is added at once and shown after the delay. Null for a class that is not registered.
    Abs_ZYL_UI_View* addDialogWithViewClass(const std::string& viewClass, const std::string& viewName, float delay);
    void removeDialog(GamePopupLayer* dialog);
    void removeAllDialog();

    // All system dialogs go together, `time` seconds after the last was added; with 0 they stay.
    void addSystemDialog(GamePopupLayer* dialog, float time, bool center);
    void removeSystemDialog();

private:
    void onKeyReleased(engine::Key key);
    void sendBackToContent();
    void removeFromDialogLayer(engine::Node& dialog);

    engine::ColorLayer* m_pContentLayer;
    engine::ColorLayer* m_pDialogLayer;
    engine::ColorLayer* m_pSystemDialogLayer;
    std::vector<ZYL_UI_ViewInfo> m_vReplaceViews;
    std::vector<ZYL_UI_ViewInfo> m_vStackViews;
    float m_fSystemDialogTime = 0;
};

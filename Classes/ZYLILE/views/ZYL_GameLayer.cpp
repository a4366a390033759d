#include "ZYLILE/views/ZYL_GameLayer.h"

#include "ZYLILE/core/ZYL_App.h"
#include "ZYLILE/views/Abs_ZYL_UI_View.h"
#include "ZYLILE/views/GamePopupLayer.h"
#include "ZYLILE/views/ZYL_Mgr_DynamicView.h"
#include "ZYLILE/views/ZYL_UI_Anchor.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"

using engine::ColorLayer;
using engine::logLine;
using engine::Node;
namespace act = engine::act;

namespace {

constexpr engine::Color kClearGrey{192, 192, 192, 0};
constexpr int kZSystemDialogs = 32;

void showPopup(Node& layer, GamePopupLayer* dialog, bool center) {
    if (!dialog) return;
    layer.addChild(dialog);
    layer.setVisible(true);
    if (center) {
        dialog->setAnchor(ZYL_UI_Anchor::CENTER);
        dialog->setPosition(layer.contentSize().center() - dialog->contentSize().center());
    }
    dialog->changeSize(Abs_ZYL_UI_View::m_csVisibleArea.width, Abs_ZYL_UI_View::m_csVisibleArea.height);
}

void emptyAndHide(Node& layer) {
    layer.removeAllChildren();
    layer.setVisible(false);
}

// Runs the delays down and takes out the views that are due, the latest request first.
std::vector<ZYL_UI_ViewInfo> takeDue(std::vector<ZYL_UI_ViewInfo>& waiting, float seconds) {
    std::vector<ZYL_UI_ViewInfo> due;
    for (auto info = waiting.rbegin(); info != waiting.rend(); ++info) {
        info->m_fDelay -= seconds;
        if (info->m_fDelay <= 0) due.push_back(*info);
    }
    std::erase_if(waiting, [](const ZYL_UI_ViewInfo& info) { return info.m_fDelay <= 0; });
    return due;
}

Abs_ZYL_UI_View* build(const ZYL_UI_ViewInfo& info) {
    return ZYL_Mgr_DynamicView::createView(info.m_strViewClass, info.m_strViewName);
}

}  // namespace

ZYL_GameLayer::ZYL_GameLayer()
    : m_pContentLayer(addChild(engine::make<ColorLayer>())),
      m_pDialogLayer(addChild(engine::make<ColorLayer>(kClearGrey))),
      m_pSystemDialogLayer(addChild(engine::make<ColorLayer>(kClearGrey), kZSystemDialogs)) {
    m_pContentLayer->setAnchor(ZYL_UI_Anchor::LEFT_BOTTOM);
    m_pDialogLayer->setVisible(false);
    m_pSystemDialogLayer->setVisible(false);
}

bool ZYL_GameLayer::init() {
    listenToKeys([this](engine::Key key) { onKeyReleased(key); });
    startUpdates();
    return true;
}

void ZYL_GameLayer::update(float seconds) {
    ZYL_Mgr_DynamicView::autoDeleteView();
    if (!m_vReplaceViews.empty()) {
        m_vStackViews.clear();  // They were meant for the content that is about to go.
        for (const ZYL_UI_ViewInfo& info : takeDue(m_vReplaceViews, seconds)) addView(build(info));
        return;
    }
    for (const ZYL_UI_ViewInfo& info : takeDue(m_vStackViews, seconds)) {
        if (Abs_ZYL_UI_View* view = build(info)) m_pContentLayer->addChild(view);
    }
    if (m_fSystemDialogTime > 0) {
        m_fSystemDialogTime -= seconds;
        if (m_fSystemDialogTime <= 0) removeSystemDialog();
    }
}

void ZYL_GameLayer::changeSize(int w, int h) {
    for (const Node* layer : {m_pDialogLayer, m_pSystemDialogLayer}) {
        for (Node* child : std::vector(layer->children())) {
            if (auto* popup = dynamic_cast<GamePopupLayer*>(child)) {
                popup->changeSize(static_cast<float>(w), static_cast<float>(h));
            }
        }
    }
}

void ZYL_GameLayer::addView(Abs_ZYL_UI_View* view) {
    if (!view) return;
    for (const Node* child : m_pContentLayer->children()) ZYL_App::getInstance()->removeNotifyListener(child);
    engine::holdForFrame(*view);  // It may be among the content that goes now.
    m_pContentLayer->removeAllChildren();
    m_pContentLayer->addChild(view);
    removeAllDialog();
}

void ZYL_GameLayer::setContentView(const std::string& viewClass, const std::string& viewName, float delay) {
    m_vReplaceViews.push_back({.m_strViewClass = viewClass, .m_strViewName = viewName, .m_fDelay = delay});
}

void ZYL_GameLayer::addView(const std::string& viewClass, const std::string& viewName, float delay) {
    setContentView(viewClass, viewName, delay);
}

void ZYL_GameLayer::addContentView(const std::string& viewClass, const std::string& viewName, float delay) {
    if (m_pContentLayer->children().empty()) {
        addView(ZYL_Mgr_DynamicView::createView(viewClass, viewName));
    } else {
        m_vStackViews.push_back({.m_strViewClass = viewClass, .m_strViewName = viewName, .m_fDelay = delay});
    }
}

void ZYL_GameLayer::addDialog(GamePopupLayer* dialog, bool center) {
    showPopup(*m_pDialogLayer, dialog, center);
}

Abs_ZYL_UI_View* ZYL_GameLayer::addDialogWithViewClass(const std::string& viewClass, const std::string& viewName,
                                                       float delay) {
    Abs_ZYL_UI_View* view = ZYL_Mgr_DynamicView::createView(viewClass, viewName);
    if (!view) return nullptr;
    m_pDialogLayer->addChild(view);
    if (delay > 0) {
        // Dialogs that are open already stay in sight.
        Node* delayed = m_pDialogLayer->children().size() == 1 ? static_cast<Node*>(m_pDialogLayer) : view;
        delayed->run(act::sequence({act::hide(), act::wait(delay), act::show()}));
    } else {
        m_pDialogLayer->setVisible(true);
    }
    return view;
}

void ZYL_GameLayer::removeDialog(GamePopupLayer* dialog) {
    if (dialog) removeFromDialogLayer(*dialog);
}

void ZYL_GameLayer::removeFromDialogLayer(Node& dialog) {
    if (dialog.parent() == m_pDialogLayer) dialog.removeFromParent();
    if (m_pDialogLayer->children().empty()) m_pDialogLayer->setVisible(false);
}

void ZYL_GameLayer::removeAllDialog() {
    emptyAndHide(*m_pDialogLayer);
}

void ZYL_GameLayer::addSystemDialog(GamePopupLayer* dialog, float time, bool center) {
    showPopup(*m_pSystemDialogLayer, dialog, center);
    m_fSystemDialogTime = time;
}

void ZYL_GameLayer::removeSystemDialog() {
    emptyAndHide(*m_pSystemDialogLayer);
}

void ZYL_GameLayer::onKeyReleased(engine::Key key) {
    const int code = static_cast<int>(key);
    logLine("on key back: %d", code);
    if (key != engine::Key::Back || !m_pSystemDialogLayer->children().empty()) return;
    logLine("on key back: %d", code);

    if (m_pDialogLayer->children().empty()) {
        sendBackToContent();
        return;
    }
    Node& top = *m_pDialogLayer->children().back();
    if (dynamic_cast<GamePopupLayer*>(&top)) logLine("on key back: dlg");
    removeFromDialogLayer(top);
}

void ZYL_GameLayer::sendBackToContent() {
    if (m_pContentLayer->children().empty()) return;
    const bool stacked = m_pContentLayer->children().size() > 1;
    const engine::Ptr<Node> top = m_pContentLayer->children().back();  // A view may well remove itself.
    if (auto* view = dynamic_cast<Abs_ZYL_UI_View*>(top.get())) {
        if (stacked) {
            logLine("on key back: other view: %s", view->m_strViewType.c_str());
        } else {
            logLine("on key back: this view");
        }
        view->onKeyBack();
    } else if (stacked) {
        top->removeFromParent();
    }
}

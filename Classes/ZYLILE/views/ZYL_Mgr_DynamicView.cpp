#include "ZYLILE/views/ZYL_Mgr_DynamicView.h"

#include <algorithm>
#include <map>

#include "ZYLILE/views/Abs_ZYL_UI_View.h"
#include "engine/core/Service.h"

namespace {

using ViewList = std::vector<engine::Ptr<Abs_ZYL_UI_View>>;

struct ViewRegistry {
    ViewList m_vViewList;  // In the order they entered.
};

ViewRegistry& registry() {
    return engine::service<ViewRegistry>();
}

// Not a service: view classes register while the program loads, before there is an engine.
auto& factories() {
    static std::map<std::string, ZYL_Mgr_DynamicView::Factory> m_map_ViewCreateFunc;
    return m_map_ViewCreateFunc;
}

ViewList newestFirst() {
    return {registry().m_vViewList.rbegin(), registry().m_vViewList.rend()};
}

template <class Test>
void unlistIf(Test unwanted) {
    // A dying view may come back here, so none dies until the list is in order again.
    ViewList& views = registry().m_vViewList;
    const auto first = std::stable_partition(views.begin(), views.end(), std::not_fn(unwanted));
    const ViewList keepAlive(first, views.end());
    views.erase(first, views.end());
}

}  // namespace

ZYL_Mgr_DynamicView::ZYL_Mgr_DynamicView(const std::string& viewClass, Factory factory) {
    factories()[viewClass] = factory;
}

ZYL_Mgr_DynamicView ZYL_Mgr_DynamicView::create(const std::string& viewClass, Factory factory) {
    return {viewClass, factory};
}

Abs_ZYL_UI_View* ZYL_Mgr_DynamicView::createView(const std::string& viewClass, const std::string& viewName) {
    const auto entry = factories().find(viewClass);
    return entry != factories().end() && entry->second ? entry->second(viewName) : nullptr;
}

Abs_ZYL_UI_View* ZYL_Mgr_DynamicView::newView(Abs_ZYL_UI_View* view) {
    if (view) registry().m_vViewList.emplace_back(view);
    return view;
}

void ZYL_Mgr_DynamicView::deleteView(const Abs_ZYL_UI_View* view) {
    unlistIf([view](const Abs_ZYL_UI_View* listed) { return listed == view; });
}

void ZYL_Mgr_DynamicView::autoDeleteView() {
    unlistIf([](const Abs_ZYL_UI_View* listed) { return listed->referenceCount() <= 1; });
}

void ZYL_Mgr_DynamicView::autoChangeSize(float w, float h, bool flag, float value) {
    for (const auto& view : newestFirst()) view->changeSize(w, h, flag, value);
}

bool ZYL_Mgr_DynamicView::hasViewWithViewObject(const Abs_ZYL_UI_View* view) {
    return std::ranges::any_of(registry().m_vViewList,
                               [view](const Abs_ZYL_UI_View* listed) { return listed == view; });
}

Abs_ZYL_UI_View* ZYL_Mgr_DynamicView::getViewWithViewType(const std::string& type) {
    if (type.empty()) return nullptr;
    for (const auto& view : newestFirst()) {
        if (view->m_strViewType == type) return view;
    }
    return nullptr;
}

void ZYL_Mgr_DynamicView::release() {
    factories().clear();
    unlistIf([](const Abs_ZYL_UI_View*) { return true; });
}

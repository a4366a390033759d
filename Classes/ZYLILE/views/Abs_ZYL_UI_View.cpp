#include "ZYLILE/views/Abs_ZYL_UI_View.h"

#include "ZYLILE/core/ZYL_App.h"
#include "ZYLILE/views/ZYL_Mgr_DynamicView.h"

bool Abs_ZYL_UI_View::init() {
    setContentSize(m_csVisibleArea);
    startUpdates();
    return true;
}

void Abs_ZYL_UI_View::changeSize(float w, float h, bool /*flag*/, float /*value*/) {
    setContentSize({w, h});
}

void Abs_ZYL_UI_View::onEnter() {
    ZYL_Mgr_DynamicView::newView(this);
}

void Abs_ZYL_UI_View::onExit() {
    ZYL_Mgr_DynamicView::deleteView(this);
    ZYL_App::getInstance()->removeNotifyListener(this);
}

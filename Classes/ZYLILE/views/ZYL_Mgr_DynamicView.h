#pragma once

#include <string>

class Abs_ZYL_UI_View;

// Builds views by class name, and knows which are on the screen. A class may register before the engine starts.
class ZYL_Mgr_DynamicView {
public:
    using Factory = Abs_ZYL_UI_View* (*)(const std::string& viewName);

    // Making one registers the factory, in place of any earlier one of that class. The object need not be kept.
    ZYL_Mgr_DynamicView(const std::string& viewClass, Factory factory);
    static ZYL_Mgr_DynamicView create(const std::string& viewClass, Factory factory);
    // Null for a class that is not registered.
    static Abs_ZYL_UI_View* createView(const std::string& viewClass, const std::string& viewName);

    // Views call these two themselves as they enter and leave. The list holds what it lists.
    static Abs_ZYL_UI_View* newView(Abs_ZYL_UI_View* view);
    static void deleteView(const Abs_ZYL_UI_View* view);
    // Drops the views that only the list still holds.
    static void autoDeleteView();

    static void autoChangeSize(float w, float h, bool flag, float value);
    static bool hasViewWithViewObject(const Abs_ZYL_UI_View* view);
    // Of several, the one that entered last.
    static Abs_ZYL_UI_View* getViewWithViewType(const std::string& type);

    // Forgets all factories and views.
    static void release();
};

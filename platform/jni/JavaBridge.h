#pragma once

#include <string>

#include "online/platBridge.h"

// Joins the game to the Java class GameDispatcher for as long as it lives. Make it on the render thread, after the
// engine and before launch. What Java sent earlier, such as the app's description, is delivered as it is made.
class JavaBridge : public JavaSide {
public:
    JavaBridge();
    ~JavaBridge() override;

    // Dropped silently when there is no such class or method.
    void postMsgFromC(int id, const std::string& payload) override;
};

#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "engine/core/Object.h"

// Base of the purchase, social and friend components.
class DataComponent : public engine::Object {
public:
    // The player's name at the backend.
    static std::string getUserName();
    static std::string JsonGetString(const rapidjson::Value& document);
    // From a to b, both included.
    static int getRandomInt(int a, int b);

    // The screens show their own spinners.
    void showWaitDlg(float /*seconds*/) {}
    void removeWaitDlg() {}

    bool addComponent();
};

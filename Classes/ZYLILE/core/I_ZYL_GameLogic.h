#pragma once

#include <string>

#include "engine/core/Object.h"

// Base of whatever a game posts to its logic object. The framework only passes it on.
class ZYL_Message : public engine::Object {};

// The rules of a game that lets the framework run it; see ZYL_App::startWithLogic.
class I_ZYL_GameLogic {
public:
    virtual ~I_ZYL_GameLogic() = default;

    virtual void onPause() = 0;
    virtual void onResume() = 0;
    // Each pump hands over the waiting messages, then ticks.
    virtual void onMessage(ZYL_Message& message) = 0;
    virtual void onTick(float seconds) = 0;

    virtual std::string getFirstViewName() const = 0;
    virtual std::string getFirstViewClass() const = 0;
};

/*
 * Dims the screen, then adds a spinner on top that turns once every 1.5 seconds without end.
 */
#include "shell/netLoading.h"

#include "engine/scene/Actions.h"
#include "shell/ui.h"

bool netLoading::init() {
    constexpr float kTurnSeconds = 1.5f;
    addDimming(*this);
    engine::Sprite* spinner = addSprite(*this, "juhua.png", screenLayout().center);
    spinner->run(engine::act::forever(engine::act::rotateBy(kTurnSeconds, 360)));
    return true;
}

/*
 * Passes each notification to ZYL_App, whose last argument picks delivery at once or later.
 */
#include "online/notifications.h"

#include "ZYLILE/core/ZYL_App.h"

void notify::now(const char* name, const std::string& data) {
    ZYL_App::getInstance()->postNotify(name, data, true);
}

void notify::later(const char* name, const std::string& data) {
    ZYL_App::getInstance()->postNotify(name, data, false);
}

/*
 * Forwards the user name, JSON text and random number helpers to GameComponent, while addComponent
 * only logs a word and returns true.
 */
#include "online/DataComponent.h"

#include "engine/core/Log.h"
#include "online/GameComponent.h"

std::string DataComponent::getUserName() {
    return GameComponent::getInstance()->getUserName();
}

std::string DataComponent::JsonGetString(const rapidjson::Value& document) {
    return GameComponent::JsonGetString(document);
}

int DataComponent::getRandomInt(int a, int b) {
    return GameComponent::getRandomInt(a, b);
}

bool DataComponent::addComponent() {
    engine::logLine("add");
    return true;
}

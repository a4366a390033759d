/*
 * Loads the shared card sheet in two stages: the texture in the background, then its frames once
 * the texture has arrived.
 */
#include "bonus/pieces/cardSheet.h"

#include <fmt/format.h>

#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "shell/sceneAssets.h"
#include "shell/stageTools.h"

namespace {

constexpr const char* kSheet = "res/cardgame";

}  // namespace

std::string cardFrame(bonus::PlayingCard card) {
    return fmt::format("card{}_{}.png", card.suit, card.rank);
}

void loadCardTexture(engine::Node& game, const std::function<void(engine::Texture*)>& loaded) {
    engine::textureCache().loadAsync(stageTools::sheetTexture(kSheet), game, loaded);
}

bool addCardFrames(const engine::Texture* texture) {
    if (texture) loadMiniGameSheet(kSheet);
    // Looks for the card back itself, so frames that are already cached count as success too.
    return engine::frameCache().find(kCardBackFrame) != nullptr;
}

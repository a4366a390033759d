/*
 * Turns ad decisions into platform requests: showAd asks GameComponent anew on each call and lets
 * the answer choose the networks, while showAdReward sends its own fixed list without asking.
 */
#include "online/gameAD.h"

#include "engine/core/Service.h"
#include "online/GameComponent.h"
#include "online/ZYL_Plat.h"

namespace {

constexpr int kInterstitial = 2;

}  // namespace

gameAD* gameAD::getInstance() {
    return &engine::service<gameAD>();
}

void gameAD::showAd() {
    switch (GameComponent::getInstance()->isNeedPlayAd()) {
        case GameComponent::kNoAd: break;
        case GameComponent::kNetworkAd: ZYL_Plat_Ad::showAd(kInterstitial, "mopub"); break;
        case GameComponent::kHouseAdFirst: ZYL_Plat_Ad::showAd(kInterstitial, "vud,mopub"); break;
    }
}

void gameAD::showAdReward() {
    ZYL_Plat_Ad::showAd(kInterstitial, "chartboost,adcolony");
}

#pragma once

// Asks the platform for ads, as often as the remote switches allow.
class gameAD {
public:
    static gameAD* getInstance();

    // Rolls for an interstitial.
    void showAd();
    void showAdReward();

    // Banners and the readiness of reward ads are not part of this game.
    void postMsgReadyAdReward() {}
    bool isReadyAdReward() const { return false; }
    void showBannerAd() {}
    void hideBannerAd() {}
};

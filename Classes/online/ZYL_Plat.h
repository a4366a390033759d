#pragma once

#include <string>
#include <vector>

// Small platform operations, each one message over the Java bridge.

class ZYL_Plat {
public:
    static void showUrl(const std::string& url);
    static std::string getUUID();
    static void logEvent(const std::string& text);
};

// Remembers, for each app version, how the player answered the rating prompt.
class ZYL_Plat_Review {
public:
    enum Model { kUnanswered = 0, kAskAgain = 2, kRated = 4 };

    // 0: do not ask. 1: not answered yet. 2: closed before, ask again.
    static int canReview();
    static bool canReviewWithInfo(const std::string& info);
    static std::string getLastCommitInfo();
    static void commit_review();
    static void commit_cancelReview(int model);
};

class ZYL_Plat_Ad {
public:
    // `networks` is a list joined by commas.
    static void showAd(int type, const std::string& networks);
    static void hideAd();
    static void postAdReadyStatus(int type, const std::vector<std::string>& networks);
    // These two may be called from any thread.
    static bool getAdReadyStatus(int type, const std::vector<std::string>& networks);
    static void setAdReadyStatus(int type, const std::string& network, bool ready);
};

class ZYL_Plat_Pay {
public:
    static void verifyPay(const std::string& record);
};

void ZYL_Plat_Google_Services_doAction(const std::string& func, const std::string& info);

class ZYL_Plat_Google_Services {
public:
    static void plus();
    static void share(const std::string& info);
    static void follow(const std::string& info);
};

class ZYL_Plat_SNS_Facebook {
public:
    static void doAction_like();
};

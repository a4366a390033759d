#pragma once

#include <string>
#include <vector>

#include "map/popupLayer.h"

namespace engine {
class TableView;
}
struct Friend;

// The friends who also play, and the gifts that pass between them and the player. Every request ends in
// "notify_friend_data" or "notify_http_error".
class friendsLayer : public popupLayer {
public:
    // A row button's tag is its kind plus the friend's index.
    enum Tag {
        kTagInvite = 0,
        kTagClose = 1,
        kTagDialogOk = 2,
        kTagHelp = 10000,
        kTagTake = 20000,
        kTagAsk = 30000,
        kTagSend = 40000,
    };

    static friendsLayer* create() { return engine::create<friendsLayer>(); }
    bool init() override;

    int getFriendSize() const { return static_cast<int>(m_friends.size()); }

    // Each does nothing for a friend who is no longer in the list.
    void getHelp(int index);
    void getTake(int index);
    void askHelpForFriend(int index);
    void sendHelpToFriend(int index);

protected:
    void onExit() override;

private:
    void buttonPressed(engine::Button& sender, engine::TouchPhase phase) override;
    void createFirendList(engine::Node& cell, int index);
    void addRowButtons(engine::Node& strip, const Friend& who, int index);
    void setFriendList();
    Friend* friendAt(int index) const;

    void callBackSuccessed(const std::string& payload);
    void callBackFailed(const std::string& payload);
    void payFirstConnection();
    void showOwnProfile();
    void showDialog(const std::string& text);
    void startNetLoading();
    void removeNetLoading();

    std::vector<Friend*> m_friends;  // FriendComponent owns them.
    engine::TableView* m_table = nullptr;
    engine::Sprite* m_ownFrame = nullptr;
    engine::Sprite* m_ownPicture = nullptr;
    engine::Label* m_ownName = nullptr;
    engine::Node* m_spinner = nullptr;
};

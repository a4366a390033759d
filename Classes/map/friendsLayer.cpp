#include "map/friendsLayer.h"

#include "ZYLILE/core/ZYL_App.h"
#include "ZYLILE/network/ZYL_Mgr_NetImage.h"
#include "engine/core/Log.h"
#include "engine/widgets/MessageBox.h"
#include "engine/widgets/ScrollView.h"
#include "map/giftRewards.h"
#include "online/GameComponent.h"
#include "online/notifications.h"
#include "online/talkData.h"
#include "shell/Dialog.h"
#include "shell/counters.h"
#include "shell/levelData.h"
#include "shell/netLoading.h"

using namespace engine;

namespace {

constexpr int64_t kFirstConnectionReward = 1'000'000;

constexpr Vec2 kOwnPicturePosition{70, 490};
constexpr float kOwnNameWidth = 204;
constexpr float kFriendNameWidth = 158;
constexpr int kNameFontSize = 22;
constexpr float kPictureShare = 0.9f * 0.85f;  // Of its frame.
constexpr float kTableHeight = 320;
constexpr float kRowHeight = 90;
constexpr int kZOverPanel = 10;

Label* addName(Node& parent, const std::string& name, Vec2 left) {
    Label* label = parent.addChild(SystemLabel::create(name, kNameFontSize));
    label->setAnchor({0, 0.5f});
    label->setPosition(left);
    return label;
}

void showPicture(Sprite& picture, const Node& frame, const std::string& url, const std::string& id) {
    ZYL_Mgr_NetImage::createNetImage(url, id + ".jpg", &picture);
    const Size room = frame.boundingBox().size();
    picture.setScale(Vec2{room.width / picture.width(), room.height / picture.height()} * kPictureShare);
}

}  // namespace

bool friendsLayer::init() {
    Sprite& panel = openPanel("friendbg.png", kFullSizePopIn);
    m_ownFrame = addSprite(panel, "headbg1.png", kOwnPicturePosition);
    m_ownPicture = addSprite(panel, "headbg.png", kOwnPicturePosition);
    m_ownName = addName(panel, "user", {120, 470});
    addCloseButton(panel, kTagClose);

    m_table = TableView::create({screenLayout().window.width, kTableHeight},
                                {.rowHeight = kRowHeight,
                                 .rowCount = [this] { return getFriendSize(); },
                                 .fillRow = [this](Node& cell, int row) { createFirendList(cell, row); }});
    m_table->setPosition(28, 120);
    panel.addChild(m_table);
    addTaggedButton(panel, {"invitebut.png", "invitebut_d.png"}, {panel.width() / 2, 60}, kTagInvite);

    startPayingGifts();
    ZYL_App::getInstance()->addNotifyListener(notify::kFriendData, this, &friendsLayer::callBackSuccessed);
    ZYL_App::getInstance()->addNotifyListener(notify::kHttpError, this, &friendsLayer::callBackFailed);
    startNetLoading();
    GameComponent::getInstance()->getFriendListFromFB();
    return true;
}

void friendsLayer::onExit() {
    ZYL_App::getInstance()->removeNotifyListener(this);
}

// ---- The list

Friend* friendsLayer::friendAt(int index) const {
    return index >= 0 && index < getFriendSize() ? m_friends[index] : nullptr;
}

void friendsLayer::setFriendList() {
    GameComponent::getInstance()->getGameFriendList(m_friends);
    m_table->reload();
}

void friendsLayer::createFirendList(Node& cell, int index) {
    const Friend* who = friendAt(index);
    if (!who || who->backendId.empty()) return;

    Sprite* strip = addSprite(cell, "facebooktiao.png", {});
    strip->setAnchor({0, 0});
    Sprite* frame = addSprite(*strip, "headbg1.png", {});
    frame->setPosition(frame->width(), strip->height() / 2);
    showPicture(*addSprite(*frame, "headbg.png", frame->contentSize().center()), *frame, who->picture, who->backendId);
    fitToWidth(*addName(*frame, who->name, {90, frame->height() / 2}), kFriendNameWidth);
    addRowButtons(*strip, *who, index);
}

void friendsLayer::addRowButtons(Node& strip, const Friend& who, int index) {
    const float y = strip.height() / 2;
    if (who.friendAsked == 1 && who.helped == 0) addTaggedButton(strip, "helpbg.png", {330, y}, kTagHelp + index);
    if (who.waitingGifts > 0) {
        Button* take = addTaggedButton(strip, "takebg.png", {430, y}, kTagTake + index);
        if (who.waitingGifts > 1) addSprite(*take, "takemescount.png", {take->width() - 10, take->height() - 8});
    }
    if (who.asked != 1) addTaggedButton(strip, {"askbut.png", "askbut_d.png"}, {560, y}, kTagAsk + index);
    if (who.giftSent != 1) addTaggedButton(strip, {"sendbut.png", "sendbut_d.png"}, {670, y}, kTagSend + index);
}

// ---- Requests

void friendsLayer::buttonPressed(Button& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended) return;
    const int tag = sender.tag();
    if (tag >= kTagSend) {
        sendHelpToFriend(tag - kTagSend);
    } else if (tag >= kTagAsk) {
        askHelpForFriend(tag - kTagAsk);
    } else if (tag >= kTagTake) {
        getTake(tag - kTagTake);
    } else if (tag >= kTagHelp) {
        getHelp(tag - kTagHelp);
    } else if (tag == kTagClose) {
        removeFromParent();
    } else if (tag == kTagInvite) {
        GameComponent::getInstance()->inviteFriend({});
    }
}

void friendsLayer::getHelp(int index) {
    if (GameComponent::getInstance()->helpGiftToFriend(friendAt(index))) startNetLoading();
}

void friendsLayer::getTake(int index) {
    Friend* who = friendAt(index);
    if (!who || who->waitingGifts < 1) return;  // No request would go out, so no answer would end the wait.
    startNetLoading();
    GameComponent::getInstance()->collectGift(who);
}

void friendsLayer::askHelpForFriend(int index) {
    if (GameComponent::getInstance()->askGiftToFriend(friendAt(index))) startNetLoading();
}

void friendsLayer::sendHelpToFriend(int index) {
    if (GameComponent::getInstance()->sendGiftToFriend(friendAt(index))) startNetLoading();
}

void friendsLayer::startNetLoading() {
    if (!m_spinner) m_spinner = addChild(netLoading::create(), kZOverPanel);
}

void friendsLayer::removeNetLoading() {
    if (m_spinner) std::exchange(m_spinner, nullptr)->removeFromParent();
}

// ---- Answers

void friendsLayer::callBackSuccessed(const std::string& payload) {
    m_friends.clear();
    removeNetLoading();
    switch (payload.empty() ? '\0' : payload.front()) {
        case notify::friendData::kFirstList[0]: payFirstConnection(); [[fallthrough]];
        case notify::friendData::kUpdated[0]: showOwnProfile(); break;
        case notify::friendData::kCollected[0]:
            showDialog("You get " + amountText(giftReward(payload).value_or(0)) + " coins");
            break;
        case notify::friendData::kAsked[0]:
        case notify::friendData::kSent[0]:
        case notify::friendData::kHelped[0]: break;
        default: return;
    }
    setFriendList();
}

void friendsLayer::callBackFailed(const std::string& /*payload*/) {
    removeNetLoading();
    showMessageBox("Connect Failed!");
}

void friendsLayer::payFirstConnection() {
    levelData* player = levelData::getInstace();
    if (player->getHaveLoginFB() != 0) return;
    grantCredits(kFirstConnectionReward);
    player->setHaveLoginFB(1);
    reportCreditsGained("FACEBOOK领取金币", kFirstConnectionReward);

    const std::string text = "You get " + amountText(kFirstConnectionReward) + " Credits.";
    logLine("saystr: %s", text.c_str());
    showDialog(text);
}

void friendsLayer::showOwnProfile() {
    const GameComponent* online = GameComponent::getInstance();
    showPicture(*m_ownPicture, *m_ownFrame, online->getFBIcon(), online->getFBId());
    m_ownName->setText(online->getFBName());
    fitToWidth(*m_ownName, kOwnNameWidth);
}

void friendsLayer::showDialog(const std::string& text) {
    Dialog::showNotice(*this, text, kTagDialogOk, kZOverPanel, {.textScale = 0.5f, .idlePulse = true});
}

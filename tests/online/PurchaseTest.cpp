/*
 * Follows a purchase from the order sent to the Java side, through the store's answer, to credit,
 * payment file, upload and verification. Most tests place an order, answer it through
 * storeApproves or storeRefuses, and compare the player's gains, the file, the server's requests
 * and the notifications. Three things have to outlast a restart: open orders, which tell an offer
 * from a shop order of the same pack; credited orders, which stop a second payment; and records
 * the backend has not confirmed. The later tests damage each of these in turn.
 */
#include <fmt/format.h>
#include <rapidjson/document.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "ZYLILE/core/ZYL_Helper.h"
#include "ZYLILE/storage/ZYL_Ext_DataStream.h"
#include "engine/system/Store.h"
#include "map/checkout.h"
#include "online/json.h"
#include "online/openOrders.h"
#include "tests/online/Online.h"

namespace {

// The ex code travels as quoted text and the amount as a number, and gem purchases use "coins" for
// their amount too.
std::string record(const std::string& order, int coins = 100, int ex = 0) {
    return fmt::format(R"({{"coins":{},"ex":"{}","orderID":"{}"}})", coins, ex, order);
}

// An order as the Java side saw it.
struct SentOrder {
    std::string gameOrder;
    int money = 0;
    std::string ex;
};

// The store's answer to it, with the game's id echoed or not.
std::string answerTo(const SentOrder& sent, const std::string& order, bool echo = true) {
    const std::string echoed = echo ? fmt::format(R"(,"gameOrder":"{}")", sent.gameOrder) : "";
    return fmt::format(R"({{"coins":{},"ex":"{}","orderID":"{}"{}}})", sent.money, sent.ex, order, echoed);
}

// The upload is the record with the user added: the closing brace is taken off and put back after
// userName. The text must therefore end in a brace.
std::string uploadOf(std::string text) {
    text.pop_back();
    return text + R"(,"userName":"abc"})";
}

// A four-byte count followed by the records. With no records it is four zero bytes, which differs
// from a missing file.
std::string paymentFile(const std::vector<std::string>& records) {
    std::string bytes = littleEndian(records.size(), 4);
    for (const std::string& text : records) bytes += storedText(text);
    return bytes;
}

class Purchase : public Online {
protected:
    Purchase() { logInAs("abc"); }

    // The first character of the payload is the store's verdict, 0 for approved and 1 for refused;
    // the answer follows it.
    void storeApproves(const std::string& answer) { fromJava(kMsgPurchase, "0" + answer); }
    void storeRefuses(const std::string& answer) { fromJava(kMsgPurchase, "1" + answer); }
    // The order that went to the Java side last.
    SentOrder sentOrder() {
        // Taking empties the list and exactly one message is expected, so call java.take() first
        // if other orders went out since the last look.
        const std::vector<std::string> sent = java.take();
        EXPECT_THAT(sent, ElementsAre(testing::StartsWith("16:")));
        // The expectation above does not stop the test, so an empty list has to be caught before
        // back().
        if (sent.empty()) return {};
        const rapidjson::Document request = json::parseObject(sent.back().substr(std::strlen("16:")));
        return {.gameOrder = json::findText(request, "gameOrder").value_or(""),
                .money = ZYL_Helper::json_readInt(request, "money", 0),
                .ex = json::findText(request, "ex").value_or("")};
    }
    int64_t creditsGained() const { return player().getGold() - m_startCredits; }
    int gemsGained() const { return player().getGems() - m_startGems; }

private:
    // Read before the constructor's body logs in. Gains are counted from here across restarts too,
    // as the player's save lives in the folder that a restart keeps.
    const int64_t m_startCredits = player().getGold();
    const int m_startGems = player().getGems();
};

TEST_F(Purchase, AsksTheChannelsStoreForPacksThatExist) {
    EXPECT_TRUE(game().buyCoin(ResComponent::kCreditPack, 1, 0));
    // These pairs name no pack on sale. They must send nothing either, as the list of messages at
    // the end has room for the two good orders only.
    for (auto [type, pack] : {std::pair{1, 0}, {2, 7}, {3, 1}}) EXPECT_FALSE(game().buyCoin(type, pack, 0));
    restart(200);
    EXPECT_TRUE(game().buyCoin(ResComponent::kGemPack, 6, 0));
    restart(0);
    EXPECT_FALSE(game().buyCoin(ResComponent::kCreditPack, 1, 0));

    // The first id is the fixed start of the clock plus the half second that logging in took. The
    // restart sets the clock back, yet the second id is one higher, because the next id is saved.
    EXPECT_THAT(java.take(),
                ElementsAre(R"(16:{"channel":0, "money":2250000, "id":"com.fennick.slots.handofcoins", "ex":"0",)"
                            R"("rate":1000,"gameOrder":"1700000000500"})",
                            R"(16:{"channel":0, "money":2500, "id":"com.tazu.slots.chestofgems", "ex":"11",)"
                            R"("rate":1000,"gameOrder":"1700000000501"})"))
        << "the ids go on after a restart";
}

TEST_F(Purchase, IsCreditedFiledUploadedAndVerified) {
    const std::string order = record("A", 900'000'000, 5);
    server.answer("userPay", R"({"order":"A"})");
    // Called directly instead of through fromJava, which would settle and hide the moment before
    // the credit.
    plat_receive("16", "0" + order);
    EXPECT_EQ(creditsGained(), 0) << "not on the Java side's thread";

    // One step credits and files the purchase; the upload's answer, which empties the file again,
    // comes later.
    run->step();
    EXPECT_EQ(creditsGained(), 900'000'000);
    EXPECT_EQ(player().getGoldCountSpe(), 900'000'000);
    EXPECT_EQ(fileBytes("payment.txt"), paymentFile({order}));

    settle();
    EXPECT_THAT(server.bodiesOf("userPay"), ElementsAre(uploadOf(order)));
    EXPECT_EQ(fileBytes("payment.txt"), paymentFile({}));
    EXPECT_THAT(java.take(), ElementsAre("19:" + order));

    // Either verdict is passed on to the backend. A missing msg becomes empty text, and a verdict
    // without an orderID is not sent at all.
    fromJava(kMsgPurchaseVerified, R"({"orderID":"A","msg":"fine"})");
    fromJava(kMsgPurchaseNotVerified, R"({"orderID":"B"})");
    fromJava(kMsgPurchaseNotVerified, R"({"msg":"of no order"})");
    EXPECT_THAT(server.bodiesOf("paymentVertify"),
                ElementsAre(R"({"vertifyRet":true,"orderID":"A","vertifyInfo":"fine"})",
                            R"({"vertifyRet":false,"orderID":"B","vertifyInfo":""})"));

    restart(100);
    server.answer("userPay", R"({"order":"B"})");
    storeApproves(record("B"));
    EXPECT_EQ(fileBytes("payment.txt"), paymentFile({}));
    EXPECT_THAT(java.take(), IsEmpty()) << "this channel's store does not verify";
}

TEST_F(Purchase, TheExCodePicksTheGoodsAndReplacesTheLuck) {
    // Codes 5, 1 and -1 pay credits and 6, 8 and 12 pay gems, 100 at a time. The luck is replaced
    // and not added up: after code 6 left 100 spins, code 1 leaves 30.
    const struct {
        int ex;
        int credits, gems;  // Running totals.
        int luckLevel, luckSpins;
    } steps[] = {{5, 100, 0, 5, 2},    {6, 100, 100, 0, 100}, {1, 200, 100, 1, 30},
                 {8, 200, 200, 2, 10}, {12, 200, 300, 2, 10}, {-1, 300, 300, 2, 10}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.ex);
        // The code doubles as the order's id, which keeps the ids distinct; a repeated id would
        // not be credited again.
        storeApproves(record(std::to_string(step.ex), 100, step.ex));
        EXPECT_EQ(creditsGained(), step.credits);
        EXPECT_EQ(gemsGained(), step.gems);
        EXPECT_EQ(player().getWeightLevel(), step.luckLevel);
        EXPECT_EQ(player().getWeightCount(), step.luckSpins);
    }
}

TEST_F(Purchase, TheOfferIsPaidOnlyForTheOrderItPlaced) {
    const auto placeOffer = [](const specialSaleInfo& offer) {
        placeOrder({.packType = ResComponent::kCreditPack, .pack = offer.id, .isSpecialOffer = true});
    };
    const auto placeShopOrder = [](int type, int pack) { placeOrder({.packType = type, .pack = pack}); };
    const specialSaleInfo offer = gameData::getInstance()->getSpecialSale(0);
    ASSERT_EQ(offer.id, 1);

    // A credit pack's ex code is its number less one, and a gem pack's is its number plus five. So
    // pack 4 is answered by 3, gem pack 1 by 6, and the offer's pack 1 by 0.
    placeShopOrder(ResComponent::kCreditPack, 4);
    placeOffer(offer);
    placeShopOrder(ResComponent::kGemPack, 1);
    storeApproves(record("shop credits", 100, 3));
    storeApproves(record("shop gems", 12, 6));
    // Code 4 belongs to no order placed here, so this refusal must leave the offer open.
    fromJava(kMsgPurchase, R"(1{"ex":"4"})");
    EXPECT_EQ(creditsGained(), 100);
    EXPECT_THAT(heard->take(), IsEmpty());

    // The answer says 100, but the offer's own credits are paid, because the open order says it
    // was an offer.
    storeApproves(record("offer", 100, 0));
    EXPECT_EQ(creditsGained(), 100 + offer.credits);
    EXPECT_DOUBLE_EQ(player().getPayMaxValue(), offer.fullPrice);
    EXPECT_EQ(player().getWeightLevel(), 1) << "the luck of the full price";
    EXPECT_FALSE(player().specialSaleBuy);
    EXPECT_THAT(heard->take(), ElementsAre("notify_half_buy:"));

    // The next offer's answer is late, and a shop order of the same pack goes out and is answered meanwhile.
    const specialSaleInfo next = gameData::getInstance()->getSpecialSale(offer.fullPrice);
    java.take();
    placeOffer(next);
    const SentOrder nextOffer = sentOrder();
    placeShopOrder(ResComponent::kCreditPack, next.id);
    const SentOrder shopOrder = sentOrder();
    // Both open orders share one ex code, so only the echoed id can show that this answer belongs
    // to the later one.
    storeApproves(answerTo(shopOrder, "shop after the offer"));
    EXPECT_EQ(creditsGained(), 100 + offer.credits + shopOrder.money);
    EXPECT_THAT(heard->take(), IsEmpty());
    storeApproves(answerTo(nextOffer, "late offer"));
    EXPECT_DOUBLE_EQ(player().getPayMaxValue(), offer.fullPrice + next.fullPrice);
    EXPECT_THAT(heard->take(), ElementsAre("notify_half_buy:"));

    // With no order open, code 0 is an ordinary pack again and pays the 100 it names. That 100 and
    // the first shop pack's make the 200 below.
    storeApproves(record("with no order", 100, 0));
    EXPECT_EQ(creditsGained(), 200 + offer.credits + shopOrder.money + next.credits)
        << "the answer alone says what it pays";
}

// The offer and a shop order of the offer's pack are both out, and the store answers them one by one.
enum OrderStep { kPlaceOffer, kPlaceShop, kRefuseOffer, kRefuseShop, kApproveOffer, kApproveShop };

struct AnswerCase {
    const char* name;
    std::vector<OrderStep> steps;
    bool echo;  // Whether the Java side echoes the game's id.
    bool shopPaid, offerPaid;
    // Counted from 0, with -1 for no restart.
    int restartAfter = -1;  // The step after which the game is ended and started again on its save.
};

// GoogleTest calls this to describe a failing parameter. The step is shown counted from 1.
void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
    if (c.restartAfter >= 0) *out << ", restarted after step " << c.restartAfter + 1;
}

class Answers : public Purchase, public testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, EachPaysWhatItsOwnOrderPromised) {
    const AnswerCase& c = GetParam();
    const specialSaleInfo offer = gameData::getInstance()->getSpecialSale(0);
    std::map<bool, SentOrder> sent;  // By whether the offer placed it.
    const auto answer = [&](bool approve, bool ofOffer) {
        // Refusals carry the same text as approvals, so they too can be matched by id or, without
        // one, by ex code.
        const std::string text = answerTo(sent[ofOffer], ofOffer ? "offer" : "shop", c.echo);
        approve ? storeApproves(text) : storeRefuses(text);
    };
    for (int step = 0; step < std::ssize(c.steps); ++step) {
        switch (c.steps[step]) {
            case kPlaceOffer:
            case kPlaceShop: {
                const bool isOffer = c.steps[step] == kPlaceOffer;
                placeOrder({.packType = ResComponent::kCreditPack, .pack = offer.id, .isSpecialOffer = isOffer});
                sent[isOffer] = sentOrder();
                break;
            }
            case kRefuseOffer: answer(false, true); break;
            case kRefuseShop: answer(false, false); break;
            case kApproveOffer: answer(true, true); break;
            case kApproveShop: answer(true, false); break;
        }
        // A restart replaces heard and loses what it has recorded. That does no harm here, as an
        // offer is paid in a case's last step and no case restarts after that one.
        if (step == c.restartAfter) restart();
    }

    // A shop order pays the amount it was sent with, the offer its own credits. Only the offer
    // raises the amount paid so far.
    EXPECT_EQ(creditsGained(), (c.shopPaid ? sent[false].money : 0) + (c.offerPaid ? offer.credits : 0));
    EXPECT_DOUBLE_EQ(player().getPayMaxValue(), c.offerPaid ? offer.fullPrice : 0);
    EXPECT_EQ(player().getWeightLevel(), c.offerPaid ? 1 : 0) << "the luck of the price the order promised";
    EXPECT_EQ(heard->take(), c.offerPaid ? std::vector<std::string>{"notify_half_buy:"} : std::vector<std::string>{});
}

std::vector<AnswerCase> answerCases() {
    const AnswerCase cases[] = {
        {"OfferRefusedThenShopApproved", {kPlaceOffer, kPlaceShop, kRefuseOffer, kApproveShop}, true, true, false},
        {"ShopRefusedThenOfferApproved", {kPlaceShop, kPlaceOffer, kRefuseShop, kApproveOffer}, true, false, true},
        {"OfferRefusedThenApproved", {kPlaceOffer, kRefuseOffer, kApproveOffer}, true, false, true},
        {"WithoutIdsInTheOrderAsked", {kPlaceOffer, kPlaceShop, kRefuseOffer, kApproveShop}, false, true, false},
        {"WithoutIdsShopRefusedThenOffer", {kPlaceShop, kPlaceOffer, kRefuseShop, kApproveOffer}, false, false, true},
        {"WithoutIdsOfferRefusedThenApproved", {kPlaceOffer, kRefuseOffer, kApproveOffer}, false, false, true},
    };
    std::vector<AnswerCase> all;
    for (const AnswerCase& c : cases) {
        // Repeats a case without a restart and then with one after each step but the last: four
        // steps give four variants, three give three. std::ssize is signed, which the comparison
        // with -1 needs.
        for (int restartAfter = -1; restartAfter < std::ssize(c.steps) - 1; ++restartAfter) {
            all.push_back(c);
            all.back().restartAfter = restartAfter;
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(, Answers, testing::ValuesIn(answerCases()), [](const auto& test) {
    const int restartAfter = test.param.restartAfter;
    // Test names must be unique, so the variants of a case differ by this suffix, as in
    // _RestartAfter1.
    return std::string(test.param.name) + (restartAfter < 0 ? "" : "_RestartAfter" + std::to_string(restartAfter + 1));
});

// The offer stays on screen until its answer comes, so it can be bought again meanwhile.
TEST_F(Purchase, AnOfferBoughtTwiceBeforeItsAnswersIsPaidTwiceAtTheTierItShowed) {
    const specialSaleInfo offer = gameData::getInstance()->getSpecialSale(0);
    // Paying the first order moves the player to the next tier. The second must still pay this
    // offer's credits, so the tier has to come from the order and not from the player.
    ASSERT_NE(gameData::getInstance()->getSpecialSale(offer.fullPrice).id, offer.id) << "the next tier is another pack";
    std::vector<SentOrder> sent;
    for (int i = 0; i < 2; ++i) {
        placeOrder({.packType = ResComponent::kCreditPack, .pack = offer.id, .isSpecialOffer = true});
        sent.push_back(sentOrder());
    }
    for (const SentOrder& order : sent) {
        storeApproves(answerTo(order, order.gameOrder));
        EXPECT_THAT(heard->take(), ElementsAre("notify_half_buy:"));
        restart();
    }
    EXPECT_EQ(creditsGained(), 2 * offer.credits);
    EXPECT_DOUBLE_EQ(player().getPayMaxValue(), 2 * offer.fullPrice);
}

TEST_F(Purchase, AnAnswerThatNamesAnOrderOfAnotherPackLeavesThatOrderOpen) {
    const specialSaleInfo offer = gameData::getInstance()->getSpecialSale(0);
    placeOrder({.packType = ResComponent::kCreditPack, .pack = offer.id, .isSpecialOffer = true});
    const SentOrder offerOrder = sentOrder();
    // The answer names the offer's id but carries a gem pack's code. The code decides what is
    // paid, and the mismatch keeps both the approval and the refusal from closing the offer.
    SentOrder gems = {.gameOrder = offerOrder.gameOrder, .money = 12, .ex = "6"};
    storeApproves(answerTo(gems, "gems"));
    storeRefuses(answerTo(gems, "gems"));
    EXPECT_EQ(gemsGained(), 12) << "paid as the pack it names";
    EXPECT_EQ(creditsGained(), 0);
    EXPECT_THAT(heard->take(), IsEmpty());

    storeApproves(answerTo(offerOrder, "offer"));
    EXPECT_EQ(creditsGained(), offer.credits);
    EXPECT_THAT(heard->take(), ElementsAre("notify_half_buy:"));
}

TEST_F(Purchase, DamagedOpenOrdersAreForgottenWholeAndTheirAnswersPaidAsPacks) {
    const specialSaleInfo offer = gameData::getInstance()->getSpecialSale(0);
    placeOrder({.packType = ResComponent::kCreditPack, .pack = offer.id, .isSpecialOffer = true});
    const SentOrder sent = sentOrder();
    run->step();
    const std::string whole = engine::store().getString("open_orders");
    ASSERT_THAT(whole, testing::HasSubstr(R"("offer":true)"));
    const auto withAnother = [&](const std::string& order) {
        // The saved text ends in "]}", which is cut off and put back after the added order.
        return whole.substr(0, whole.size() - 2) + "," + order + "]}";
    };
    // The one real order and 64 more make 65, which is over the limit.
    OpenOrders tooMany = readOpenOrders(whole).value_or(OpenOrders{});
    for (int i = 0; i < 64; ++i) tooMany.orders.push_back({.id = "x" + std::to_string(i)});

    const struct {
        const char* name;
        std::string saved;
    } cases[] = {
        {"not JSON", whole.substr(0, whole.size() - 1)},
        {"a later order cut short", withAnother(R"({"id":"9","ex":0,"offer":false})")},
        {"a later order of another shape", withAnother(R"({"id":9,"ex":0,"offer":false,"refused":false})")},
        {"more than are kept", toText(tooMany)},
        {"no next id", "{" + whole.substr(whole.find(R"("orders")"))},
        {"a next id with no successor", R"({"next":9223372036854775807)" + whole.substr(whole.find(R"(,"orders")"))},
        {"an offer's tier that is no number",
         withAnother(R"({"id":"9","ex":0,"offer":true,"refused":false,"payMax":"4x"})")},
        {"a tier on a shop order", withAnother(R"({"id":"9","ex":0,"offer":false,"refused":false,"payMax":"0"})")},
    };
    int64_t credits = 0;
    for (const auto& c : cases) {
        engine::store().setString("open_orders", c.saved);
        restart();
        // The case's name serves as the store's order id, since a repeated one would not be
        // credited.
        storeApproves(answerTo(sent, c.name));
        EXPECT_EQ(creditsGained(), credits += sent.money) << c.name;
    }
    EXPECT_EQ(log.count("open orders cannot be read"), std::size(cases));
    EXPECT_THAT(heard->take(), IsEmpty());

    const std::string tier = R"(,"payMax":"0")";
    ASSERT_THAT(whole, testing::HasSubstr(tier));
    // An offer saved without its tier is accepted, unlike one with a bad tier. The plain packs
    // credited above did not raise the amount paid, so the player is still at the tier of this
    // offer.
    engine::store().setString("open_orders", std::string(whole).erase(whole.find(tier), tier.size()));
    restart();
    storeApproves(answerTo(sent, "from a run that did not note the tier"));
    EXPECT_EQ(creditsGained(), credits += offer.credits) << "the offer's tier is then the player's";

    const specialSaleInfo next = gameData::getInstance()->getSpecialSale(player().getPayMaxValue());
    placeOrder({.packType = ResComponent::kCreditPack, .pack = next.id, .isSpecialOffer = true});
    storeApproves(answerTo(sentOrder(), "after"));
    EXPECT_EQ(creditsGained(), credits + next.credits) << "the next order starts a sound list";
}

TEST_F(Purchase, AtMostTheNewestOrdersAreKeptOpen) {
    const specialSaleInfo offer = gameData::getInstance()->getSpecialSale(0);
    placeOrder({.packType = ResComponent::kCreditPack, .pack = offer.id, .isSpecialOffer = true});
    const SentOrder forgotten = sentOrder();
    // Starts at 1 because the offer already takes one place. The list is then exactly full, and
    // the next order pushes the offer out.
    for (size_t i = 1; i < kOpenOrdersKept; ++i) placeOrder({.packType = ResComponent::kGemPack, .pack = 1});
    java.take();
    placeOrder({.packType = ResComponent::kCreditPack, .pack = offer.id, .isSpecialOffer = true});
    const SentOrder kept = sentOrder();
    restart();

    // The order still open is an offer of the same pack, but the echoed id is not its own. The
    // answer must therefore be paid as a plain pack and leave that order alone.
    storeApproves(answerTo(forgotten, "forgotten"));
    EXPECT_EQ(creditsGained(), forgotten.money);
    storeApproves(answerTo(kept, "kept"));
    EXPECT_EQ(creditsGained(), forgotten.money + offer.credits);
    EXPECT_EQ(log.count("open orders cannot be read"), 0);
}

TEST_F(Purchase, ARefusalPaysNothingAndAnUnreadableApprovalIsReported) {
    // A missing record and even an empty payload count as refusals, and each has to clear the flag
    // of a purchase in progress.
    for (const std::string& refusal : {"1" + record("A"), std::string("1"), std::string()}) {
        player().specialSaleBuy = true;
        fromJava(kMsgPurchase, refusal);
        EXPECT_FALSE(player().specialSaleBuy) << refusal;
    }
    player().specialSaleBuy = true;
    // The closing brace is missing. The text is reported to the backend without the leading
    // verdict, and nothing is uploaded as a payment.
    storeApproves(R"({"coins":5)");
    EXPECT_FALSE(player().specialSaleBuy);

    EXPECT_EQ(creditsGained(), 0);
    EXPECT_THAT(server.bodiesOf("userPay"), IsEmpty());
    EXPECT_THAT(server.bodiesOf("errorPayment"), ElementsAre(R"({"userName":"abc","errorInfo":"{\"coins\":5"})"));
}

TEST_F(Purchase, ANegativeAmountTakesNothingAway) {
    storeApproves(R"({"coins":-900000,"ex":"0","orderID":"A"})");
    storeApproves(R"({"coins":-900000,"ex":"6","orderID":"B"})");
    EXPECT_EQ(creditsGained(), 0);
    EXPECT_EQ(gemsGained(), 0);
}

TEST_F(Purchase, ARecordWaitsThroughRestartsUntilTheBackendNamesIt) {
    // The first reply names the right order but with status 500, the second is no JSON, and the
    // third names another order. None of them may remove the record.
    const ScriptedServer::Reply unconfirming[] = {
        {.status = 500, .body = R"({"order":"0"})"}, {.body = "<html>"}, {.body = R"({"order":"another"})"}};
    std::vector<std::string> waiting;
    for (const auto& reply : unconfirming) {
        server.answer("userPay", reply);
        waiting.push_back(record(std::to_string(waiting.size())));
        storeApproves(waiting.back());
        restart();
        logInAs("abc");
        EXPECT_EQ(fileBytes("payment.txt"), paymentFile(waiting));
    }

    restart();
    // This one reply answers the three uploads, yet only record 1 leaves the file: a record goes
    // when the reply to it names that same record.
    server.answer("userPay", R"({"order":"1"})");
    const size_t earlier = server.bodiesOf("userPay").size();
    logInAs("abc");
    const auto uploads = server.bodiesOf("userPay");
    // The requests made before this login are skipped. The waiting records go out newest first.
    EXPECT_THAT(std::vector(uploads.begin() + earlier, uploads.end()),
                ElementsAre(uploadOf(waiting[2]), uploadOf(waiting[1]), uploadOf(waiting[0])));
    EXPECT_EQ(fileBytes("payment.txt"), paymentFile({waiting[0], waiting[2]}));
    // Three purchases of 100, so uploading a record again does not credit it again.
    EXPECT_EQ(creditsGained(), 300);
}

TEST_F(Purchase, AnOrderDeliveredAgainIsCreditedOnce) {
    const std::string order = record("A");
    server.answer("userPay", {.status = 500});
    storeApproves(order);
    // The record is still in the file, so the second delivery is neither credited nor filed twice.
    storeApproves(order);
    EXPECT_EQ(creditsGained(), 100);
    EXPECT_EQ(fileBytes("payment.txt"), paymentFile({order}));
    EXPECT_THAT(java.take(), IsEmpty()) << "the waiting record asks for verification once the backend has it";

    server.answer("userPay", R"({"order":"A"})");
    restart();
    logInAs("abc");
    EXPECT_EQ(fileBytes("payment.txt"), paymentFile({}));
    EXPECT_THAT(java.take(), ElementsAre("19:" + order));

    // The record has left the file by now, so the saved list of credited orders has to recognise
    // the order, in the same run and after a restart.
    for (const bool again : {false, true}) {
        if (again) restart();
        storeApproves(order);
        EXPECT_EQ(creditsGained(), 100) << again;
        EXPECT_EQ(fileBytes("payment.txt"), paymentFile({})) << again;
        EXPECT_THAT(java.take(), ElementsAre("19:" + order)) << "so that the store can close it";
    }
    // One repeat while the record was waiting and two after it was confirmed.
    EXPECT_EQ(log.count("A was credited before"), 3);
}

TEST_F(Purchase, ADamagedListOfCreditedOrdersIsForgottenWholeAndSaidSo) {
    const struct {
        const char* order;
        const char* saved;
    } cases[] = {
        {"B", R"({"orders":["A")"},
        {"C", R"({"orders":"A"})"},
        {"D", R"({"orders":["A",7]})"},
    };
    int64_t credits = 0;
    for (const auto& c : cases) {
        engine::store().setString("credited_orders", c.saved);
        restart();
        // The log runs on through restarts, so only messages after this point say something about
        // the current case.
        const int said = log.count("credited orders cannot be read");
        storeApproves(record(c.order));
        EXPECT_GT(log.count("credited orders cannot be read"), said) << c.saved;
        EXPECT_EQ(creditsGained(), credits += 100) << c.saved;
        EXPECT_EQ(engine::store().getString("credited_orders"), fmt::format(R"({{"orders":["{}"]}})", c.order))
            << "a sound list again, from the first credit on";
    }
}

TEST_F(Purchase, ARecordTooLongForTheFileWaitsInTheStoreUntilTheBackendHasIt) {
    // The note alone is as long as the longest text the file's stream takes, so the whole record
    // is over the limit.
    const std::string overlong = fmt::format(R"({{"coins":100,"ex":"0","orderID":"long","note":"{}"}})",
                                             std::string(ZYL_Ext_DataStream::kMaxCount, 'x'));
    const auto uploads = [&] { return std::ranges::count(server.bodiesOf("userPay"), uploadOf(overlong)); };
    server.answer("userPay", {.status = 500});
    storeApproves(overlong);
    EXPECT_EQ(fileBytes("payment.txt"), paymentFile({}));

    // The first start gets no confirmation and uploads again at the next. That one is confirmed,
    // so the third start has nothing to send; with the upload at the purchase this makes three.
    for (const char* confirmation : {"{}", R"({"order":"long"})", "{}"}) {
        server.answer("userPay", confirmation);
        restart();
        logInAs("abc");
    }
    EXPECT_EQ(uploads(), 3) << "after the purchase and at the two starts before the backend had it";
    EXPECT_EQ(creditsGained(), 100);
}

TEST_F(Purchase, ARecordThatNeverReachedTheFileIsStillUploaded) {
    // A directory of the file's name makes writing the file fail. It is removed again before the
    // restart, so that the waiting record can be filed then.
    std::filesystem::create_directory(folder / "payment.txt");  // In the file's way.
    storeApproves(record("A"));
    std::filesystem::remove(folder / "payment.txt");

    restart();
    logInAs("abc");
    // The server's unscripted reply does not name the order, so the record is uploaded and stays
    // in the file.
    EXPECT_EQ(fileBytes("payment.txt"), paymentFile({record("A")}));
    EXPECT_EQ(creditsGained(), 100);
}

TEST_F(Purchase, ADamagedPaymentFileLosesNothingReadable) {
    const std::string a = storedText(record("A"));
    const std::string b = storedText(record("B"));
    const struct {
        const char* name;
        std::string bytes;
        size_t uploads, reports;
    } cases[] = {
        {"count beyond the data", littleEndian(0x7fffffff, 4) + a + b, 2, 0},
        {"negative count", littleEndian(0xffffffff, 4) + a + b, 2, 0},
        {"cut in a record", littleEndian(2, 4) + a + b.substr(0, 9), 1, 1},
        {"cut in a length", littleEndian(2, 4) + a + b.substr(0, 1), 1, 0},
        {"cut in the count", "\x02", 0, 0},
        {"garbage between", littleEndian(3, 4) + a + storedText("\xff\x01") + b, 2, 1},
    };
    for (const auto& c : cases) {
        restart();
        // Written after the restart and before the login, which reads the file and uploads what it
        // finds.
        folder.write("payment.txt", c.bytes);
        // The server counts over the whole test, so a case is measured by the difference.
        const size_t uploads = server.bodiesOf("userPay").size();
        const size_t reports = server.bodiesOf("errorPayment").size();
        logInAs("abc");
        EXPECT_EQ(server.bodiesOf("userPay").size() - uploads, c.uploads) << c.name;
        EXPECT_EQ(server.bodiesOf("errorPayment").size() - reports, c.reports) << c.name;
    }
    // What the last case leaves: the two good records with a correct count, and no garbage.
    // Records read from the file are uploaded but not credited.
    EXPECT_EQ(fileBytes("payment.txt"), paymentFile({record("A"), record("B")}));
    EXPECT_EQ(creditsGained(), 0);
}

}  // namespace

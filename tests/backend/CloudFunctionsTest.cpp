/*
 * Calls the cloud functions directly, by name and JSON body, over a database file in a temporary
 * folder. The fixture makes two users for each test and swaps their generated names for fixed
 * aliases, so that the expected answers can be written out in full. Restarting rebuilds the
 * functions over the same file, which shows what was really stored. The last tests spoil that file
 * and check that it is set aside and a working one takes its place.
 */
#include "backend/CloudFunctions.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

#include "engine/system/Files.h"
#include "tests/support/TempFolder.h"

using namespace backend;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Has to match the page size of the database, since page index times page size serves as a byte
// offset: 3 * 4096 = 12288.
constexpr size_t kPageBytes = 4096;
constexpr size_t kSocialAccountsPage = 3;  // Counted from 0; it holds neither the users nor the messages.

class Cloud : public testing::Test {
protected:
    // The new object knows only what the old one left on disk.
    void restart() {
        functions.reset();
        functions.emplace(databaseFile);
    }

    // In a body, "$ann" and "$bo" stand for the two users' names; in the answer it is the other way round.
    Reply call(const std::string& function, std::string body) {
        for (const auto& [alias, name] : names) replaceAll(body, alias, name);
        Reply reply = functions->call(function, body);
        for (const auto& [alias, name] : names) replaceAll(reply.json, name, alias);
        return reply;
    }
    std::string answer(const std::string& function, const std::string& body) { return call(function, body).json; }
    std::string friendData(const std::string& user) {
        // Doubled braces are how fmt writes a single one.
        return answer("getFriendData", fmt::format(R"({{"userName":"{}"}})", user));
    }
    void send(const std::string& from, const std::string& to, int kind) {
        const auto body = fmt::format(R"({{"sendName":"{}","getList":["{}"],"messageType":"{}"}})", from, to, kind);
        EXPECT_EQ(call("sendMessage", body).status, 200);
    }

    // The order of these members matters. The path needs the folder, the functions need the path,
    // and newUser() calls the functions to fill the names. Destruction runs backwards, so the
    // database closes before its folder goes.
    TempFolder folder;
    const std::string databaseFile = folder / "backend.db";
    std::optional<CloudFunctions> functions{databaseFile};
    const std::map<std::string, std::string> names{{"$ann", newUser()}, {"$bo", newUser()}};

private:
    static void replaceAll(std::string& text, const std::string& from, const std::string& to) {
        // The search resumes behind the inserted text, so a replacement that contains the searched
        // text cannot loop for ever.
        for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
            text.replace(at, from.size(), to);
        }
    }
    std::string newUser() {
        const std::string json = functions->call("userLogin", R"({"userName":""})").json;
        // Skips the colon and the opening quote. In {"userName":"ab"} the colon is at 11, so the
        // name starts at 13 and ends before the last quote at 15. The name has to be the only
        // value in the answer.
        const size_t start = json.find(':') + 2;
        return json.substr(start, json.rfind('"') - start);
    }
};

TEST_F(Cloud, ASocialAccountStaysWithItsFirstUserWhoIsWelcomedOnce) {
    EXPECT_EQ(answer("userLogin", R"({"userName":"$ann"})"), R"({"userName":"$ann"})");
    // A name that no user has gives an empty object. This one would match every row if it were
    // pasted into the SQL text.
    EXPECT_EQ(answer("userLogin", R"({"userName":"' OR 1=1 --"})"), "{}");

    const std::string ann = R"({"userData":{"userName":"$ann"}})";
    EXPECT_EQ(answer("FaceBook_Login", R"({"userName":"$ann","fbId":"1000"})"), ann);
    EXPECT_EQ(friendData("$ann"), R"({"sendList":{},"message":{"friend-maya|2":1,"friend-theo|1":1}})");
    // Empties the list, so that a second welcome would show up in the check below.
    call("clearFriendData", R"({"userName":"$ann"})");

    // The account already belongs to $ann, so $bo is answered with her name and not his own.
    EXPECT_EQ(answer("FaceBook_Login", R"({"userName":"$bo","fbId":"1000"})"), ann);
    EXPECT_EQ(friendData("$ann"), R"({"sendList":{},"message":{}})");
    // The account 1004 belongs to nobody and is left out of the answer, without failing the rest.
    EXPECT_EQ(answer("getAllFriends", R"({"userName":"$bo","fbList":["1000","1004","1003"]})"),
              R"({"1000":"$ann","1003":"friend-ingrid"})");
}

TEST_F(Cloud, GiftsAndRequestsLastUntilCollectedOrAnswered) {
    send("$ann", "$bo", 1);
    send("$bo", "$ann", 2);
    // Sending the same kind again does not add up: the count below stays 1.
    send("$bo", "$ann", 2);
    restart();
    EXPECT_EQ(friendData("$ann"), R"({"sendList":{"$bo|1":1},"message":{"$bo|2":1}})");
    // The answer of kind 3 takes "$bo|1" off the list of what $ann has sent, and arrives as a
    // message itself.
    send("$bo", "$ann", 3);
    EXPECT_EQ(friendData("$ann"), R"({"sendList":{},"message":{"$bo|2":1,"$bo|3":1}})");

    const std::string collect = R"({"userName":"$ann","key1":"$bo|2","key2":"$bo|3"})";
    EXPECT_EQ(answer("deleteGiftMessage", collect), R"({"key1":"$bo|2","key2":"$bo|3","friendUserName":"$bo"})");
    // The messages are gone by now, so no key is confirmed a second time, yet the call still
    // answers.
    EXPECT_EQ(answer("deleteGiftMessage", collect), R"({"friendUserName":"$bo"})");
}

TEST_F(Cloud, InvitationsAddUp) {
    call("inviteFriend", R"({"userName":"$ann","friendList":["a","b"]})");
    restart();
    // "b" is invited twice but listed once, and "a" has survived the restart.
    EXPECT_EQ(answer("inviteFriend", R"({"userName":"$ann","friendList":["b","c"]})"),
              R"({"inviteList":["a","b","c"]})");
    EXPECT_EQ(answer("getInviteList", R"({"userName":"$bo"})"), R"({"inviteList":[]})");
}

TEST_F(Cloud, AnOrderIsStoredOnceAndConfirmedEveryTime) {
    EXPECT_EQ(answer("userPay", R"({"orderID":"A","userName":"first"})"), R"({"order":"A"})");
    EXPECT_EQ(call("paymentVertify", R"({"vertifyRet":true,"orderID":"A","vertifyInfo":"fine"})").status, 200);
    // The repeated order gets the same confirmation, but the row keeps its first user and its
    // verification.
    EXPECT_EQ(answer("userPay", R"({"orderID":"A","userName":"second"})"), R"({"order":"A"})");
    EXPECT_THAT(Database(databaseFile).run("SELECT id, user, verified FROM orders"),
                ElementsAre(ElementsAre("A", "first", "yes")));
}

TEST_F(Cloud, ABadBodyIsRefusedAndStoresNothing) {
    // Besides broken or incomplete JSON, these are wrong types, extreme nesting, an extreme
    // exponent, unknown names, a message to oneself and an order that was never stored.
    const std::pair<const char*, std::string> cases[] = {
        {"userLogin", ""},
        {"userLogin", "[]"},
        {"userLogin", std::string(500'000, '[')},
        {"userLogin", R"({"userName":"","n":0.000000000000000000001e-2147483639})"},
        {"userLogin", R"({"userName":7})"},
        {"getVersion", "{}"},
        {"getFriendData", R"({"userName":"nobody"})"},
        {"getAllFriends", R"({"userName":"$ann","fbList":[1]})"},
        {"sendMessage", R"({"sendName":"$ann","getList":["$bo"],"messageType":"4"})"},
        {"sendMessage", R"({"sendName":"$ann","getList":["$ann"],"messageType":"2"})"},
        {"sendMessage", R"({"sendName":"$ann","getList":["$bo","nobody"],"messageType":"2"})"},
        {"deleteGiftMessage", R"({"userName":"$ann","key1":"$bo|1","key2":"$bo"})"},
        {"userPay", R"({"userName":"$ann"})"},
        {"paymentVertify", R"({"vertifyRet":true,"orderID":"never paid","vertifyInfo":""})"},
        {"errorPayment", R"({"userName":"$ann"})"},
    };
    for (const auto& [function, body] : cases) {
        // The body is cut short in the message because one of them is 500,000 characters long.
        EXPECT_EQ(call(function, body).status, 400) << function << " " << body.substr(0, 100);
    }
    EXPECT_EQ(call("dropTables", "{}").status, 404);
    // $bo was a valid recipient beside "nobody", so his empty list shows that a refused message is
    // not delivered in part.
    EXPECT_EQ(friendData("$bo"), R"({"sendList":{},"message":{}})");
}

TEST_F(Cloud, ADamagedDatabaseIsSetAside) {
    functions.reset();
    folder.write("backend.db", std::string(4096, 'x'));
    restart();
    // An empty name asks for a new user, which takes a database that can be written.
    EXPECT_THAT(answer("userLogin", R"({"userName":""})"), HasSubstr("userName"));
    EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(folder.path()), [](const auto& file) {
        return file.path().extension().string().starts_with(".damaged");
    }));
}

// Closing the damaged file folds its log into it, unless another program, a backup say, has it open too.
TEST_F(Cloud, ADamagedDatabaseTakesItsLogAlongAndTheNewOneStartsClean) {
    // Closing folds the log so far into the file, so the two users are in it before the message
    // goes to a new log.
    restart();
    send("$ann", "$bo", 2);  // Only in the log.
    // This second connection keeps the log from being folded in when the functions close.
    std::optional<Database> reader(std::in_place, databaseFile);
    functions.reset();
    const std::optional<std::string> log = engine::files::read(databaseFile + "-wal");
    ASSERT_TRUE(log && !log->empty());
    std::string spoiled = engine::files::read(databaseFile).value();
    // Overwrites one page in place, bytes 12288 to 16383, and leaves the file's length as it was.
    folder.write("backend.db", spoiled.replace(kSocialAccountsPage * kPageBytes, kPageBytes, kPageBytes, 'x'));

    restart();
    const std::string aside = functions->damagedFile();
    EXPECT_EQ(aside, databaseFile + ".damaged-1");
    EXPECT_TRUE(engine::files::read(aside + "-wal") == log);
    // The new database has never heard of $ann. Had it picked up the old log, it might.
    EXPECT_EQ(answer("userLogin", R"({"userName":"$ann"})"), "{}");
    // The message was only in the log, so finding it here shows that the log was moved under the
    // name that belongs to the file set aside.
    Database kept(aside);
    EXPECT_THAT(kept.run("SELECT kind FROM messages WHERE sender = ?", {names.at("$ann")}),
                ElementsAre(ElementsAre("2")));
    functions.reset();  // Before the reader, whose closing tidies up under the old names.
    reader.reset();
}

}  // namespace

/*
 * Carries out the game's named calls against a SQLite database and answers in JSON.
 * CloudFunctions::call looks the name up, parses the body, and runs the function in a transaction
 * under a lock that also guards the version reply. The functions share the helpers for users and
 * messages, and report unusable arguments by throwing BadRequest, which becomes status 400. When
 * the database is opened, a damaged file is moved aside and a new one takes its place; tables and
 * sample friends are then filled in where they are missing.
 */
#include "backend/CloudFunctions.h"

#include <map>
#include <optional>

#include "backend/Call.h"
#include "backend/SamplePeople.h"
#include "backend/Secrets.h"
#include "engine/system/Files.h"

namespace backend {
namespace {

constexpr size_t kUserNameDigits = 20;

// Kinds of message between friends.
constexpr std::string_view kRequest = "1";
constexpr std::string_view kGift = "2";
// Takes the place of the request it answers, and is collected like a gift.
constexpr std::string_view kAnswer = "3";

// These run at every start, so a changed column here does not reach a table that already exists.
// The primary keys are what lets INSERT OR IGNORE skip repeats, and the lists of messages and
// invitations are sorted by rowid, which these tables must therefore keep.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS users (name TEXT PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS social_accounts (social_id TEXT PRIMARY KEY, user TEXT)",
    "CREATE TABLE IF NOT EXISTS messages (sender TEXT, receiver TEXT, kind TEXT, PRIMARY KEY (receiver, sender, kind))",
    "CREATE TABLE IF NOT EXISTS invitations (user TEXT, invited TEXT, PRIMARY KEY (user, invited))",
    "CREATE TABLE IF NOT EXISTS orders (id TEXT PRIMARY KEY, user TEXT, record TEXT, verified TEXT, verify_info TEXT)",
    "CREATE TABLE IF NOT EXISTS unreadable_payments (user TEXT, record TEXT)",
};

// The files that SQLite keeps beside a database, by their suffix.
constexpr std::initializer_list<const char*> kCompanions = {"-journal", "-wal", "-shm"};

// ---- Users

bool userExists(Database& database, const std::string& name) {
    return !database.run("SELECT 1 FROM users WHERE name = ?", {name}).empty();
}

// For functions that need an existing user: an unknown name ends the call with status 400, and the
// message says which argument was wrong.
std::string knownUser(const Call& call, const char* member) {
    std::string name = call.arguments.text(member);
    if (!userExists(call.database, name)) throw BadRequest(std::string(member) + " names no user");
    return name;
}

std::string createUser(Database& database) {
    std::string name = randomHex(kUserNameDigits);
    // A plain INSERT on purpose of the key: a name that is already taken fails here instead of
    // being given to a second player.
    database.run("INSERT INTO users VALUES (?)", {name});
    return name;
}

std::optional<std::string> userOfSocialAccount(Database& database, const std::string& socialId) {
    const auto rows = database.run("SELECT user FROM social_accounts WHERE social_id = ?", {socialId});
    if (rows.empty()) return std::nullopt;
    return rows[0][0];
}

void storeMessage(Database& database, std::string_view sender, std::string_view receiver, std::string_view kind) {
    // The key covers receiver, sender and kind, so one friend can have a request and a gift
    // waiting at the same time, but not two gifts.
    database.run("INSERT OR IGNORE INTO messages VALUES (?, ?, ?)", {sender, receiver, kind});
}

void linkSocialAccount(Database& database, std::string_view socialId, std::string_view user) {
    database.run("INSERT OR IGNORE INTO social_accounts VALUES (?, ?)", {socialId, user});
    // socialLogin gets here only while the account has no owner, so messages the player has
    // collected do not return with later logins.
    if (socialId == kSampleAccount.socialId) {
        storeMessage(database, kGenerousFriend.userName, user, kGift);
        storeMessage(database, kNeedyFriend.userName, user, kRequest);
    }
}

// An unknown name gets an answer without one, which makes the game ask for a new user.
void userLogin(const Call& call) {
    const std::string name = call.arguments.text("userName");
    if (name.empty()) {
        call.answer.add("userName", createUser(call.database));
    } else if (userExists(call.database, name)) {
        call.answer.add("userName", name);
    }
}

// A social account stays with the user who first connected it.
void socialLogin(const Call& call) {
    std::string name = call.arguments.text("userName");
    const std::string socialId = call.arguments.text("fbId");
    if (const auto owner = userOfSocialAccount(call.database, socialId)) {
        // The owner replaces whatever name the game sent, so a player who connects on a second
        // device gets the first user back.
        name = *owner;
    } else {
        if (!userExists(call.database, name)) name = createUser(call.database);
        // An empty id is not linked; otherwise later logins without an id would all be answered
        // with the user of the first.
        if (!socialId.empty()) linkSocialAccount(call.database, socialId, name);
    }
    call.answer.beginObject("userData");
    call.answer.add("userName", name);
    call.answer.endObject();
}

void getVersion(const Call& call) {
    call.arguments.text("platform");  // Required, though every platform gets the same answer.
    call.answer.beginObject("gameConfig");
    call.answer.add("gameVersion", call.version.gameVersion);
    call.answer.add("forceUpdate", call.version.forceUpdate);
    call.answer.endObject();
    call.answer.beginObject("funSwitch");
    call.answer.add("rateOpen", call.version.rateOpen);
    call.answer.add("rateCoin", call.version.rateCoin);
    call.answer.add("ad", call.version.ad);
    call.answer.add("adPercent", call.version.adPercent);
    call.answer.endObject();
}

// ---- Friends

void getAllFriends(const Call& call) {
    // Called for its check alone; the name itself is not needed.
    knownUser(call, "userName");
    for (const std::string& socialId : call.arguments.texts("fbList")) {
        // Ids that belong to no user are left out of the answer, so it can be shorter than the
        // list that was sent.
        if (const auto user = userOfSocialAccount(call.database, socialId)) call.answer.add(socialId, *user);
    }
}

void answerFriendData(const Call& call, const std::string& user) {
    const auto addList = [&](const char* name, const char* query) {
        call.answer.beginObject(name);
        // Each message becomes a member named after the other side and the kind. When A has sent B
        // a gift, A's sendList holds "B|2" and B's message list holds "A|2", each with the value
        // 1. deleteGiftMessage takes these same keys back.
        for (const Database::Row& row : call.database.run(query, {user})) call.answer.add(row[0] + "|" + row[1], 1);
        call.answer.endObject();
    };
    addList("sendList", "SELECT receiver, kind FROM messages WHERE sender = ? ORDER BY rowid");
    addList("message", "SELECT sender, kind FROM messages WHERE receiver = ? ORDER BY rowid");
}

void getFriendData(const Call& call) {
    answerFriendData(call, knownUser(call, "userName"));
}

bool deleteMessage(Database& database, std::string_view sender, std::string_view receiver, std::string_view kind) {
    // RETURNING yields a row for a deleted message, so an empty result means that there was none.
    const char* query = "DELETE FROM messages WHERE sender = ? AND receiver = ? AND kind = ? RETURNING 1";
    return !database.run(query, {sender, receiver, kind}).empty();
}

// A message is listed for both sides until it is collected or answered; sending it again adds nothing.
void sendMessage(const Call& call) {
    const std::string user = knownUser(call, "sendName");
    const std::string kind = call.arguments.text("messageType");
    if (kind != kRequest && kind != kGift && kind != kAnswer) throw BadRequest("messageType must be 1, 2 or 3");

    for (const std::string& other : call.arguments.texts("getList")) {
        if (other == user || !userExists(call.database, other)) throw BadRequest("getList names no friend");
        // The request went the other way, so the friend is its sender and this user its receiver.
        if (kind == kAnswer) deleteMessage(call.database, other, user, kRequest);
        storeMessage(call.database, user, other, kind);
    }
    // The answer holds both lists as they stand after the sending, in the form getFriendData
    // gives.
    answerFriendData(call, user);
}

// Only keys that really held a gift come back: the game pays for each one.
void deleteGiftMessage(const Call& call) {
    const std::string user = knownUser(call, "userName");
    std::string sender;
    for (const char* member : {"key1", "key2"}) {
        const std::string key = call.arguments.text(member);
        const size_t bar = key.rfind('|');
        // "A|2" splits into the sender A and the kind 2. A key without a bar gets an empty kind
        // and is refused below, so the bar is known to exist where the sender is cut out.
        const std::string kind = bar == std::string::npos ? "" : key.substr(bar + 1);
        if (kind != kGift && kind != kAnswer) throw BadRequest(std::string(member) + " names no gift");
        sender = key.substr(0, bar);
        // The deletion decides whether the key comes back: if key1 and key2 are the same, the
        // second finds nothing and is left out.
        if (deleteMessage(call.database, sender, user, kind)) call.answer.add(member, key);
    }
    // The loop overwrites the sender, so this is the one from key2.
    call.answer.add("friendUserName", sender);
}

void clearFriendData(const Call& call) {
    const std::string user = knownUser(call, "userName");
    // Covers both directions, so the messages also vanish from the friends' lists. The user and
    // any linked social account stay.
    call.database.run("DELETE FROM messages WHERE ? IN (sender, receiver)", {user});
    call.database.run("DELETE FROM invitations WHERE user = ?", {user});
}

void getInviteList(const Call& call) {
    const std::string user = knownUser(call, "userName");
    std::vector<std::string> ids;
    for (const auto& row : call.database.run("SELECT invited FROM invitations WHERE user = ? ORDER BY rowid", {user})) {
        ids.push_back(row[0]);
    }
    call.answer.add("inviteList", ids);
}

void inviteFriend(const Call& call) {
    const std::string user = knownUser(call, "userName");
    for (const std::string& id : call.arguments.texts("friendList")) {
        // The ids are not looked up among the users, since someone invited need not have one yet.
        // Inviting the same id again changes nothing.
        call.database.run("INSERT OR IGNORE INTO invitations VALUES (?, ?)", {user, id});
    }
    // Answers with the whole list, earlier invitations included.
    getInviteList(call);
}

// ---- Payments. Any user name is taken: a purchase can be made before the first login gets through.

void userPay(const Call& call) {
    const std::string order = call.arguments.text("orderID");
    // A repeated order keeps its first record and is still confirmed, so the game can send it
    // again. The verification columns stay null until paymentVertify fills them.
    call.database.run("INSERT OR IGNORE INTO orders (id, user, record) VALUES (?, ?, ?)",
                      {order, call.arguments.text("userName"), call.arguments.body()});
    call.answer.add("order", order);
}

void paymentVertify(const Call& call) {
    const std::string order = call.arguments.text("orderID");
    const auto updated = call.database.run(
        "UPDATE orders SET verified = ?, verify_info = ? WHERE id = ? RETURNING 1",
        {call.arguments.flag("vertifyRet") ? "yes" : "no", call.arguments.text("vertifyInfo"), order});
    // No returned row means that the update met no order, which would otherwise pass unnoticed.
    if (updated.empty()) throw BadRequest("orderID names no order");
    call.answer.add("order", order);
}

void errorPayment(const Call& call) {
    // This table has no key, so a repeated report is stored again.
    call.database.run("INSERT INTO unreadable_payments VALUES (?, ?)",
                      {call.arguments.text("userName"), call.arguments.text("errorInfo")});
}

using Function = void (*)(const Call&);

Function findFunction(const std::string& name) {
    // The names are what callers send and must match letter for letter, unusual spellings
    // included. The map is built at the first call and then reused.
    static const std::map<std::string, Function> functions = {
        {"userLogin", userLogin},
        {"FaceBook_Login", socialLogin},
        {"getVersion", getVersion},
        {"getAllFriends", getAllFriends},
        {"getFriendData", getFriendData},
        {"sendMessage", sendMessage},
        {"deleteGiftMessage", deleteGiftMessage},
        {"clearFriendData", clearFriendData},
        {"getInviteList", getInviteList},
        {"inviteFriend", inviteFriend},
        {"userPay", userPay},
        {"paymentVertify", paymentVertify},
        {"errorPayment", errorPayment},
    };
    const auto found = functions.find(name);
    return found == functions.end() ? nullptr : found->second;
}

Database openAndPrepare(const std::filesystem::path& file) {
    Database database(file);
    // Or a bad page would fail the calls that need it, at every start from now on.
    const std::string verdict = database.run("PRAGMA integrity_check(1)").at(0).at(0);
    // The check gives the single text "ok" for a sound file and otherwise a description of the
    // first problem, which travels on in the exception.
    if (verdict != "ok") throw Database::Damaged(verdict);
    database.transaction([&] {
        for (const char* table : kSchema) database.run(table);
        for (const SamplePerson& person : kSampleFriends) {
            database.run("INSERT OR IGNORE INTO users VALUES (?)", {person.userName});
            linkSocialAccount(database, person.socialId, person.userName);
        }
    });
    return database;
}

Database openOrReplace(const std::filesystem::path& file, std::filesystem::path& setAside) {
    try {
        // Only damage leads to a replacement; any other failure goes on to the caller and leaves
        // the file where it is. The Database inside openAndPrepare is destroyed before the handler
        // below moves the file.
        return openAndPrepare(file);
    } catch (const Database::Damaged&) {
        std::error_code error;
        // Its journal, log and log index go with it: the copy then opens with all it stored, and the new file
        // shares none of them.
        setAside = engine::files::setAside(std::filesystem::absolute(file), error, kCompanions);
        // Without the move, the second opening would meet the same damaged file again.
        if (error) throw std::runtime_error("database: the damaged file cannot be moved: " + error.message());
        return openAndPrepare(file);
    }
}

}  // namespace

Reply Reply::error(int status, const std::string& message) {
    Answer answer;
    answer.add("error", message);
    return {status, answer.finish()};
}

// m_damagedFile is filled while m_database is being initialised, so it has to be declared before
// m_database in the class; otherwise its own initialisation would come later.
CloudFunctions::CloudFunctions(const std::filesystem::path& databaseFile)
    : m_database(openOrReplace(databaseFile, m_damagedFile)) {}

Reply CloudFunctions::call(const std::string& function, const std::string& body) {
    const Function run = findFunction(function);
    if (!run) return Reply::error(404, "no such function");
    try {
        // Parsed before the lock is taken, so a malformed body does not hold up other calls.
        const Arguments arguments(body);
        Answer answer;
        const std::lock_guard lock(m_mutex);
        m_database.transaction([&] { run({arguments, answer, m_database, m_version}); });
        // When the function throws, this half-written answer is dropped and the error reply starts
        // a new one.
        return {200, answer.finish()};
    } catch (const BadRequest& error) {
        // BadRequest is itself a runtime_error, so its handler has to come first, or bad arguments
        // would be answered with 500.
        return Reply::error(400, error.what());
    } catch (const std::runtime_error& error) {
        return Reply::error(500, error.what());
    }
}

void CloudFunctions::setVersionReply(const VersionReply& reply) {
    // The same lock as in call, so getVersion cannot read a reply that is half replaced.
    const std::lock_guard lock(m_mutex);
    m_version = reply;
}

}  // namespace backend

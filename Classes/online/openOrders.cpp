/*
 * Keeps the list of purchases that await the store's answer, and turns it into JSON text and back.
 * An order enters through addOpenOrder, which numbers it from the list's own counter, and leaves
 * when settleOpenOrder approves it or when newer orders push it out. All functions work on the
 * list they are given and save nothing, so storing the text after a change is up to the caller.
 */
#include "online/openOrders.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <limits>

#include "ZYLILE/core/ZYL_Helper.h"
#include "shell/Tools.h"

namespace {

// These keys are the saved format, shared by readOrder and toText. Renaming one makes saved lists
// unreadable, or loses their pay max value.
constexpr char kNextId[] = "next";
constexpr char kOrders[] = "orders";
constexpr char kId[] = "id";
constexpr char kExCode[] = "ex";
constexpr char kFromOffer[] = "offer";
constexpr char kRefused[] = "refused";
constexpr char kOfferPayMax[] = "payMax";

// One bad order makes readOpenOrders reject the whole text. Members with other names are ignored.
std::optional<OpenOrder> readOrder(const rapidjson::Value& value) {
    if (!value.IsObject()) return std::nullopt;
    const rapidjson::Value* id = ZYL_Helper::json_find(value, kId);
    const rapidjson::Value* exCode = ZYL_Helper::json_find(value, kExCode);
    const rapidjson::Value* fromOffer = ZYL_Helper::json_find(value, kFromOffer);
    const rapidjson::Value* refused = ZYL_Helper::json_find(value, kRefused);
    const rapidjson::Value* payMax = ZYL_Helper::json_find(value, kOfferPayMax);
    if (!id || !id->IsString() || id->GetStringLength() == 0 || !exCode || !exCode->IsInt() || !fromOffer ||
        !fromOffer->IsBool() || !refused || !refused->IsBool()) {
        return std::nullopt;
    }
    std::optional<double> offerPayMax;
    // An order may lack this value, but one that is present must be a text holding a number of 0
    // or more, on an order of the offer. On any other order it makes the entry invalid.
    if (payMax) {
        offerPayMax = payMax->IsString() ? Tools::parse_double(payMax->GetString()) : std::nullopt;
        if (!fromOffer->GetBool() || !offerPayMax || *offerPayMax < 0) {
            return std::nullopt;
        }
    }
    return OpenOrder{.id = std::string(id->GetString(), id->GetStringLength()),
                     .exCode = exCode->GetInt(),
                     .fromOffer = fromOffer->GetBool(),
                     .offerPayMax = offerPayMax,
                     .refused = refused->GetBool()};
}

}  // namespace

std::optional<OpenOrders> readOpenOrders(const std::string& text) {
    rapidjson::Document document;
    if (!ZYL_Helper::json_readFromString(text, document) || !document.IsObject()) return std::nullopt;
    const rapidjson::Value* nextId = ZYL_Helper::json_find(document, kNextId);
    const rapidjson::Value* orders = ZYL_Helper::json_find(document, kOrders);
    // The next id must have a successor too.
    if (!nextId || !nextId->IsInt64() || nextId->GetInt64() < 1 ||
        nextId->GetInt64() == std::numeric_limits<int64_t>::max() || !orders || !orders->IsArray() ||
        orders->Size() > kOpenOrdersKept) {
        return std::nullopt;
    }
    OpenOrders open{.nextId = nextId->GetInt64(), .orders = {}};
    for (const rapidjson::Value& value : orders->GetArray()) {
        std::optional<OpenOrder> order = readOrder(value);
        if (!order) return std::nullopt;
        open.orders.push_back(std::move(*order));
    }
    return open;
}

std::string toText(const OpenOrders& open) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartObject();
    writer.Key(kNextId);
    writer.Int64(open.nextId);
    writer.Key(kOrders);
    writer.StartArray();
    for (const OpenOrder& order : open.orders) {
        writer.StartObject();
        writer.Key(kId);
        writer.String(order.id.data(), static_cast<rapidjson::SizeType>(order.id.size()));
        writer.Key(kExCode);
        writer.Int(order.exCode);
        writer.Key(kFromOffer);
        writer.Bool(order.fromOffer);
        writer.Key(kRefused);
        writer.Bool(order.refused);
        if (order.offerPayMax) {
            writer.Key(kOfferPayMax);
            writer.String(Tools::double_to_str(*order.offerPayMax).c_str());  // As the player's own is saved.
        }
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

const OpenOrder& addOpenOrder(OpenOrders& open, int exCode, std::optional<double> offerPayMax, int64_t nowMillis) {
    // With nextId 5 and a clock of 1000, the id is 1000 and nextId becomes 1001. A second order in
    // the same millisecond then gets 1001, and a clock set back changes nothing, as the larger
    // nextId wins.
    const int64_t id = std::max(open.nextId, nowMillis);
    open.nextId = id + 1;
    if (open.orders.size() >= kOpenOrdersKept) {
        // Leaves room for the new order: of 64 orders the newest 63 stay and the first is erased.
        open.orders.erase(open.orders.begin(), open.orders.end() - (kOpenOrdersKept - 1));
    }
    // The reference points into the vector, so it holds only until the list next changes.
    return open.orders.emplace_back(OpenOrder{
        .id = std::to_string(id), .exCode = exCode, .fromOffer = offerPayMax.has_value(), .offerPayMax = offerPayMax});
}

std::optional<OpenOrder> settleOpenOrder(OpenOrders& open, const std::optional<std::string>& id,
                                         std::optional<int> exCode, bool approved) {
    auto& orders = open.orders;
    // An answer that names no pack fits any order.
    const auto ofPack = [&](const OpenOrder& o) { return !exCode || o.exCode == *exCode; };
    auto order = orders.end();
    if (id) {
        // An order of another pack is not the one this answer pays, and waits for its own.
        order = std::ranges::find(orders, *id, &OpenOrder::id);
        // There is no second search by pack here: an answer with an unknown id settles nothing.
        if (order != orders.end() && !ofPack(*order)) order = orders.end();
    } else if (exCode) {
        // The list runs from oldest to newest, so the first hit is the oldest.
        order = std::ranges::find_if(orders, [&](const OpenOrder& o) { return ofPack(o) && !o.refused; });
        // With none other of its pack open, an approval is that of an order refused before, such as a pending payment.
        if (order == orders.end() && approved) order = std::ranges::find_if(orders, ofPack);
    }
    if (order == orders.end()) return std::nullopt;

    // Copied first, because erase invalidates the iterator. After a refusal the copy still has the
    // earlier refused flag, which tells a first refusal from a repeated one.
    const OpenOrder settled = *order;
    if (approved) {
        orders.erase(order);
    } else {
        order->refused = true;
    }
    return settled;
}

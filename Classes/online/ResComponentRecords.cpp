#include <rapidjson/document.h>

#include <algorithm>

#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/core/Log.h"
#include "engine/system/Store.h"
#include "online/CustomNet.h"
#include "online/RecordReader.h"
#include "online/ResComponent.h"
#include "online/ZYL_Plat.h"
#include "online/json.h"
#include "online/platBridge.h"

namespace {

constexpr char kPaymentFile[] = "payment.txt";
constexpr bool kScrambled = false;

// Holds the records of credited purchases until the file has them too: several, when the disk is full, and for good
// those too long for the file, until the backend has them.
constexpr char kUnfiledRecordKey[] = "unfiled_payment";
constexpr char kUnfiledSeparator[] = "\x1E";  // JSON cannot hold it.

// The orders credited last, newest last. The store delivers a purchase again until it hears that it is finished, which
// is long after its record has left the file.
constexpr char kCreditedOrdersKey[] = "credited_orders";
constexpr char kCreditedOrdersMember[] = "orders";
constexpr size_t kCreditedOrdersKept = 64;

bool fitsInFile(const std::string& record) {
    return record.size() <= ZYL_Ext_DataStream::kMaxCount;
}

std::optional<std::string> orderOf(const std::string& record) {
    return json::findText(json::parseObject(record), "orderID");
}

std::vector<std::string> unfiledRecords() {
    const std::string unfiled = engine::store().getString(kUnfiledRecordKey);
    return unfiled.empty() ? std::vector<std::string>{} : plat_split(unfiled, kUnfiledSeparator);
}

// A damaged list is forgotten whole, and said so: it can no longer tell which orders were credited.
std::vector<std::string> creditedOrders() {
    const std::string saved = engine::store().getString(kCreditedOrdersKey);
    if (saved.empty()) return {};
    std::optional<std::vector<std::string>> orders = json::findTexts(json::parseObject(saved), kCreditedOrdersMember);
    if (!orders) engine::logLine("the credited orders cannot be read and are forgotten: %s", saved.c_str());
    return std::move(orders).value_or(std::vector<std::string>{});
}

void noteCredited(const std::string& order) {
    std::vector<std::string> orders = creditedOrders();
    orders.push_back(order);
    if (orders.size() > kCreditedOrdersKept) orders.erase(orders.begin(), orders.end() - kCreditedOrdersKept);
    engine::store().setString(kCreditedOrdersKey, json::toText(json::object({{kCreditedOrdersMember, orders}})));
}

}  // namespace

std::vector<std::string>::const_iterator ResComponent::findRecord(const std::string& order) const {
    return std::ranges::find_if(m_records, [&](const std::string& record) { return orderOf(record) == order; });
}

bool ResComponent::isWaiting(const std::string& order) const {
    return findRecord(order) != m_records.end();
}

bool ResComponent::wasCredited(const std::string& order) const {
    if (order.empty()) return false;  // Names no order.
    // A record still waiting in the file may come from before the list was kept.
    const std::vector<std::string> credited = creditedOrders();
    return std::ranges::find(credited, order) != credited.end() || isWaiting(order);
}

// Nothing is paid. The store hears that the order is finished as after its first delivery, once the backend has it.
void ResComponent::refuseRepeat(const std::string& record, const std::string& order) {
    engine::logLine("order %s was credited before, not again", order.c_str());
    if (!isWaiting(order)) finishOrder(record);
}

void ResComponent::finishOrder(const std::string& record) {
    if (BaseDefine::verifiesPurchases(BaseDefine::currentChannel())) ZYL_Plat_Pay::verifyPay(record);
}

// The store and the file cannot be written in one step, and a filed record is never credited. So the record first goes
// into the store, in the same commit as what it paid: a kill at any moment leaves both or neither.
// The same holds for the order's id, so that a kill cannot leave it credited but not known as such.
void ResComponent::commitPurchase(const std::string& record) {
    std::vector<std::string> unfiled = unfiledRecords();
    unfiled.push_back(record);
    keepUnfiled(unfiled);
    if (const auto order = orderOf(record); order && !order->empty()) noteCredited(*order);
    engine::store().flush();
    addPaymentRecord(record);
}

void ResComponent::keepUnfiled(const std::vector<std::string>& records) {
    engine::store().setString(kUnfiledRecordKey, ZYL_Helper::string_join(records, kUnfiledSeparator));
}

void ResComponent::recoverUnfiledRecords() {
    const std::vector<std::string> unfiled = unfiledRecords();
    if (unfiled.empty()) return;
    for (const std::string& record : unfiled) {
        if (std::ranges::find(m_records, record) == m_records.end()) m_records.push_back(record);
    }
    savePayment();
}

void ResComponent::addPaymentRecord(const std::string& record) {
    m_records.push_back(record);
    savePayment();
    startUpdatePayment();
}

void ResComponent::savePayment() {
    // An overlong record is uploaded from memory only, rather than spoiling the file for the others.
    ZYL_Ext_DataStream stream;
    stream.write_int32(static_cast<int>(std::ranges::count_if(m_records, fitsInFile)));
    for (const std::string& record : m_records) {
        if (fitsInFile(record)) stream.write_utf8(record);
    }
    const bool saved = stream.save(kPaymentFile, kScrambled);
    if (saved) {
        std::vector<std::string> overlong;
        std::ranges::remove_copy_if(m_records, std::back_inserter(overlong), fitsInFile);
        keepUnfiled(overlong);
    }
    engine::logLine("save ret=%d,payment filepath:%s", saved, ZYL_IO::file_get_writePath(kPaymentFile).c_str());
}

void ResComponent::loadPaymentRecord() {
    RecordReader file(kPaymentFile, kScrambled);
    file.readInt();  // The count. The data is the better witness: a damaged count must not hide a record.
    while (!file.atEnd()) {
        std::string record = file.readText();
        if (!record.empty()) m_records.push_back(std::move(record));
    }
    recoverUnfiledRecords();
    startUpdatePayment();
}

void ResComponent::startUpdatePayment() {
    if (!m_records.empty()) updatePaymentRecord();
}

void ResComponent::updatePaymentRecord() {
    if (m_records.empty()) return;
    engine::logLine("开始向服务器同步支付信息");

    const size_t countBefore = m_records.size();
    for (auto record = m_records.end(); record != m_records.begin();) {
        --record;
        rapidjson::Document request = json::parseObject(*record);
        if (request.IsObject()) {
            json::add(request, {"userName", getUserName()});
            CustomNet::getInstance()->httpSend("userPay", JsonGetString(request),
                                               std::bind_front(&ResComponent::NET_buyCoin, this));
        } else {
            sendErrorPayment(*record);
            record = m_records.erase(record);
        }
    }
    if (m_records.size() != countBefore) savePayment();
}

void ResComponent::NET_buyCoin(bool ok, const std::string& reply) {
    if (!ok) {
        engine::logLine("update server payment record failue");
        return;
    }
    engine::logLine("update server payment record success--%s", reply.c_str());
    const auto order = json::findText(json::parseObject(reply), "order");
    if (!order) return;

    const auto confirmed = findRecord(*order);
    if (confirmed != m_records.end()) {
        engine::logLine("-------已经把一个订单储存了，现在再去验证:%s", order->c_str());
        finishOrder(*confirmed);
        m_records.erase(confirmed);
    }
    savePayment();
}

void ResComponent::paymentVertify(bool verified, const std::string& payload) {
    engine::logLine("-------收到验证信息:%s", payload.c_str());
    const rapidjson::Document verdict = json::parseObject(payload);
    const auto order = json::findText(verdict, "orderID");
    if (!order) return;

    const std::string info = json::findText(verdict, "msg").value_or("");
    const auto request = json::object({{"vertifyRet", verified}, {"orderID", *order}, {"vertifyInfo", info}});
    CustomNet::getInstance()->httpSend("paymentVertify", JsonGetString(request),
                                       std::bind_front(&ResComponent::NET_paymentVertify, this));
}

void ResComponent::NET_paymentVertify(bool, const std::string& reply) {
    engine::logLine("-------收到验证Server端的回调:%s", reply.c_str());
}

void ResComponent::sendErrorPayment(const std::string& record) {
    const auto request = json::object({{"userName", getUserName()}, {"errorInfo", record}});
    CustomNet::getInstance()->httpSend("errorPayment", JsonGetString(request),
                                       std::bind_front(&ResComponent::NET_sendErrorPayment, this));
}

/*
 * Builds and reads small JSON objects on top of rapidjson. Writing goes from Member pairs through
 * add into a document, and toText or quote makes the string. Reading starts at parseObject, and
 * the find functions treat a member of the wrong type like a missing one.
 */
#include "online/json.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "ZYLILE/core/ZYL_Helper.h"

namespace json {
namespace {

using rapidjson::Value;

// Visits the variant in a Member. Texts are copied into the document's allocator, so the document
// does not depend on the caller's strings.
struct ToValue {
    rapidjson::Document::AllocatorType& allocator;

    Value operator()(bool flag) const { return Value(flag); }
    Value operator()(const std::string& text) const {
        return {text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator};
    }
    Value operator()(const std::vector<std::string>& texts) const {
        Value array(rapidjson::kArrayType);
        for (const std::string& text : texts) array.PushBack((*this)(text), allocator);
        return array;
    }
};

}  // namespace

rapidjson::Document object(std::initializer_list<Member> members) {
    rapidjson::Document document(rapidjson::kObjectType);
    for (const Member& member : members) add(document, member);
    return document;
}

void add(rapidjson::Document& object, const Member& member) {
    auto& allocator = object.GetAllocator();
    // AddMember does not look for an existing member, so adding a name twice leaves both in the
    // object.
    object.AddMember(Value(member.name, allocator), std::visit(ToValue{allocator}, member.value), allocator);
}

std::string toText(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

std::string quote(const std::string& text) {
    // This Value only points at the text, which outlives the call. For a"b the result is "a\"b",
    // outer marks included.
    return toText(Value(text.data(), static_cast<rapidjson::SizeType>(text.size())));
}

rapidjson::Document parseObject(const std::string& text) {
    rapidjson::Document document;
    // Valid JSON that is no object, such as [1], also ends as null, so callers need just one
    // IsObject test.
    if (!ZYL_Helper::json_readFromString(text, document) || !document.IsObject()) document.SetNull();
    return document;
}

std::optional<std::string> findText(const Value& object, const char* name) {
    const Value* value = ZYL_Helper::json_find(object, name);
    if (!value || !value->IsString()) return std::nullopt;
    return std::string(value->GetString(), value->GetStringLength());
}

std::optional<std::vector<std::string>> findTexts(const Value& object, const char* name) {
    const Value* array = ZYL_Helper::json_find(object, name);
    if (!array || !array->IsArray()) return std::nullopt;
    std::vector<std::string> texts;
    for (const Value& value : array->GetArray()) {
        // All or nothing: ["a", 1] yields no list, while [] yields an empty one, so callers can
        // tell damage from emptiness.
        if (!value.IsString()) return std::nullopt;
        texts.emplace_back(value.GetString(), value.GetStringLength());
    }
    return texts;
}

// The result points into the given object and must not outlive it.
const Value* findObject(const Value& object, const char* name) {
    const Value* value = ZYL_Helper::json_find(object, name);
    return value && value->IsObject() ? value : nullptr;
}

}  // namespace json

/*
 * Parses JSON texts and files, and reads single values from them without failing on unexpected
 * content. Parse errors are logged and returned as false. The read functions work in two stages:
 * json_find looks up the member, then the matching get function checks its kind, and either stage
 * can end in the caller's fallback.
 */
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "ZYLILE/core/ZYL_Helper.h"
#include "ZYLILE/storage/ZYL_IO.h"
#include "engine/core/Log.h"
#include "engine/core/parseJson.h"

namespace {

// Null when the text parses.
const char* parse(const std::string& text, rapidjson::Document& document) {
    // The message is a constant string of RapidJSON, so the pointer needs no freeing and does not
    // depend on the document.
    return engine::parseJson(text, document) ? nullptr : rapidjson::GetParseError_En(document.GetParseError());
}

}  // namespace

bool ZYL_Helper::json_readFromFile(const std::string& path, rapidjson::Document& document, bool) {
    const std::string text = ZYL_IO::file_get_contents(path);
    const char* error = parse(text, document);
    if (!error) return true;
    engine::logLine("parse json file[%s] GetParseError %s\n", path.c_str(), error);
    // Logs the whole text of the file, after the line that gives the reason.
    engine::logLine("file[%s] \n", text.c_str());
    return false;
}

bool ZYL_Helper::json_readFromString(const std::string& text, rapidjson::Document& document, bool) {
    const char* error = parse(text, document);
    if (!error) return true;
    engine::logLine("parse json stringbuffer[%s] GetParseError %s\n", text.c_str(), error);
    return false;
}

// Walks the members in order, so the first of two equal names wins. The pointer leads into the
// caller's document and lasts no longer than that value does.
const rapidjson::Value* ZYL_Helper::json_find(const rapidjson::Value& object, std::string_view key) {
    if (!object.IsObject()) return nullptr;
    for (const auto& member : object.GetObject()) {
        // Compares by length, since a string_view key need not end in a zero byte.
        if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == key) return &member.value;
    }
    return nullptr;
}

int ZYL_Helper::json_getInt(const rapidjson::Value& value, int fallback) {
    // No conversion takes place: 3.0 and 3000000000 both give the fallback, the latter because it
    // exceeds int.
    return value.IsInt() ? value.GetInt() : fallback;
}

bool ZYL_Helper::json_getBool(const rapidjson::Value& value, bool fallback) {
    return value.IsBool() ? value.GetBool() : fallback;
}

std::string ZYL_Helper::json_getString(const rapidjson::Value& value, const std::string& fallback) {
    return value.IsString() ? value.GetString() : fallback;
}

float ZYL_Helper::json_getFloat(const rapidjson::Value& value, float fallback) {
    // Whole numbers count too, so 2 is read as 2.0.
    return value.IsNumber() ? value.GetFloat() : fallback;
}

int ZYL_Helper::json_readInt(const rapidjson::Value& object, std::string_view key, int fallback) {
    const rapidjson::Value* value = json_find(object, key);
    return value ? json_getInt(*value, fallback) : fallback;
}

bool ZYL_Helper::json_readBool(const rapidjson::Value& object, std::string_view key, bool fallback) {
    const rapidjson::Value* value = json_find(object, key);
    return value ? json_getBool(*value, fallback) : fallback;
}

std::string ZYL_Helper::json_readString(const rapidjson::Value& object, std::string_view key,
                                        const std::string& fallback) {
    const rapidjson::Value* value = json_find(object, key);
    return value ? json_getString(*value, fallback) : fallback;
}

float ZYL_Helper::json_readFloat(const rapidjson::Value& object, std::string_view key, float fallback) {
    const rapidjson::Value* value = json_find(object, key);
    return value ? json_getFloat(*value, fallback) : fallback;
}

/*
 * Reads the deployment settings from a JSON file and refuses anything it does not fully
 * understand. Every check goes through require, which throws a message that names the setting but
 * not its value. The read method adds the path to that message, so the helpers need not know which
 * file they are reading.
 */
#include "platform/desktop/DeploymentFile.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "ZYLILE/core/ZYL_Helper.h"
#include "engine/core/parseJson.h"
#include "engine/system/Files.h"

namespace {

using rapidjson::Value;

void require(bool ok, const std::string& problem) {
    if (!ok) throw std::runtime_error(problem);
}

// Settings end up in addresses and header lines, so a line break in one is a mistake or worse.
std::string readText(const std::string& name, const Value* value) {
    // A null pointer stands for a setting that is absent, so a channel without an appId or apiKey
    // fails here too.
    require(value && value->IsString(), fmt::format(R"("{}" must be a text)", name));
    std::string text(value->GetString(), value->GetStringLength());
    // Taken as unsigned, the bytes of UTF-8 letters are 128 or more and pass; as signed chars they
    // would be negative and fail.
    const bool printable = std::ranges::all_of(text, [](unsigned char letter) { return letter >= ' '; });
    require(printable, fmt::format(R"("{}" holds a control character)", name));
    return text;
}

std::map<int, Deployment::Keys> readChannels(const Value& channels) {
    require(channels.IsObject(), R"("channels" must be an object)");
    std::map<int, Deployment::Keys> keys;
    for (const auto& [name, channel] : channels.GetObject()) {
        const int number = ZYL_Helper::string_atoi(name.GetString(), -1);
        // The fallback of -1 and any negative number are both refused here.
        require(number >= 0, R"(the names in "channels" must be numbers)");
        keys[number] = {readText("appId", ZYL_Helper::json_find(channel, "appId")),
                        readText("apiKey", ZYL_Helper::json_find(channel, "apiKey"))};
    }
    return keys;
}

DeploymentFile parse(const std::string& text) {
    // Not through ZYL_Helper, which logs a text that does not parse, keys and all.
    rapidjson::Document document;
    const bool parsed = engine::parseJson(text, document);
    require(parsed,
            fmt::format("at byte {}: {}", document.GetErrorOffset(), GetParseError_En(document.GetParseError())));
    require(document.IsObject(), "it must hold a JSON object");

    DeploymentFile file;
    // Maps each text setting to the member it fills. A name found neither here nor as "channels"
    // is an error, so a misspelt setting does not go unnoticed.
    const std::map<std::string, std::string*> texts = {
        {"testHost", &file.game.testHost},  {"backendHost", &file.game.backendHost},
        {"caFile", &file.game.caFile},      {"supportAddress", &file.game.supportAddress},
        {"downloadUrl", &file.downloadUrl},
    };
    for (const auto& [key, value] : std::as_const(document).GetObject()) {
        const std::string name = key.GetString();
        if (name == "channels") {
            file.game.keys = readChannels(value);
        } else {
            require(texts.contains(name), fmt::format(R"(there is no setting "{}")", name));
            *texts.at(name) = readText(name, &value);
        }
    }
    // The two sides must differ: a host with no channels gives true and true and fails, while
    // neither of them gives false and true and passes. An empty "channels" object counts as none.
    require(file.namesBackend() != file.game.keys.empty(), R"(a host and "channels" must be given together)");
    return file;
}

}  // namespace

DeploymentFile DeploymentFile::read(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return {};
    try {
        const auto text = engine::files::read(path);
        require(text.has_value(), "it cannot be read");
        DeploymentFile file = parse(*text);
        // A relative name is taken from the settings file's folder, and an absolute one replaces
        // that folder in the join. An empty name is left alone, or it would turn into the folder
        // itself.
        if (!file.game.caFile.empty()) file.game.caFile = path.parent_path() / file.game.caFile;
        return file;
    } catch (const std::runtime_error& problem) {
        throw std::runtime_error(fmt::format("{} is not usable: {}", path.string(), problem.what()));
    }
}

/*
 * Resolves file names, reads files whole and moves damaged ones out of the way. Relative names go
 * under the asset folder; names that start with a slash, such as those built on writableFolder,
 * pass through fullPath unchanged. setFolders must run before the rest.
 */
#include "engine/system/Files.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

// Set before any other thread starts.
std::string assetRoot;
std::string writableRoot;

std::string asFolder(const std::string& path) {
    // The empty last part leaves a trailing slash, so fullPath can simply append: "data" run from
    // /game gives /game/data/.
    return (std::filesystem::absolute(path.empty() ? "." : path) / "").lexically_normal().string();
}

}  // namespace

void setFolders(const std::string& assets, const std::string& writable) {
    assetRoot = asFolder(assets);
    writableRoot = asFolder(writable);
}

std::string writableFolder() {
    return writableRoot;
}

std::string fullPath(const std::string& name) {
    return name.empty() || name.starts_with('/') ? name : assetRoot + name;
}

bool exists(const std::string& name) {
    std::error_code error;
    return std::filesystem::exists(fullPath(name), error);
}

std::optional<std::string> read(const std::string& name) {
    const std::string path = fullPath(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return {};
    std::string bytes(size, '\0');
    // An empty file gives an empty string, which differs from the empty optional of a failed read.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

std::optional<std::string> readAsset(const std::string& name) {
    auto bytes = read(name);
    if (!bytes) reportBadAsset(name, "missing or unreadable");
    return bytes;
}

std::string setAside(const std::string& name, std::error_code& error, std::initializer_list<const char*> companions) {
    const std::string path = fullPath(name);
    std::string aside;
    // Takes the first free number: with save.damaged-1 present, save goes to save.damaged-2.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
        aside = path + ".damaged-" + std::to_string(number);
    }
    // After one failure the later moves do nothing, so a companion that cannot be moved keeps the
    // main file in place.
    const auto move = [&](const std::string& suffix) {
        if (!error && std::filesystem::exists(path + suffix, error)) {
            std::filesystem::rename(path + suffix, aside + suffix, error);
        }
    };
    for (const char* suffix : companions) move(suffix);  // A journal goes before the file it belongs to.
    move("");
    return error ? "" : aside;
}

}  // namespace engine::files

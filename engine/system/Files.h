#pragma once

#include <optional>
#include <string>

// A relative name is looked up among the assets; an absolute one is taken as it is. Any thread.
namespace engine::files {

void setFolders(const std::string& assets, const std::string& writable);
// Absolute, and ending in "/".
std::string writableFolder();
std::string fullPath(const std::string& name);
bool exists(const std::string& name);
// Empty when the file cannot be read. Logs nothing.
[[nodiscard]] std::optional<std::string> read(const std::string& name);
// Like read, and reports the asset when that fails.
[[nodiscard]] std::optional<std::string> readAsset(const std::string& name);

}  // namespace engine::files

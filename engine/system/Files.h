#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <system_error>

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
// Moves a damaged file out of the way, to the first name "<name>.damaged-N" that is free, and its companions (its name
// and a suffix) to that name and the same suffix. Returns the new name, or "" and the error.
std::string setAside(const std::string& name, std::error_code& error,
                     std::initializer_list<const char*> companions = {});

}  // namespace engine::files

/*
 * Maps names into the writable folder, and reads, writes and removes files. `file_get_writePath`
 * is the gate: it refuses a name by returning "", and `writeFile` and the folder calls go through
 * it. Modes starting with "w" normally fill a draft that is then renamed, while others write in
 * place. The traces skip that mapping.
 */
#include "ZYLILE/storage/ZYL_IO.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <filesystem>

#include "ZYLILE/storage/ZYL_File.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxTraceLength = 4092;
constexpr const char* kLineBreaks = "\r\n";

// The added slashes let one search catch ".." at either end as well: "a/.." becomes "/a/../",
// while "a..b" passes.
bool isUnsafeName(const std::string& name) {
    // The C library would stop at a NUL and see another name than the one checked here.
    return ("/" + name + "/").find("/../") != std::string::npos || name.find('\0') != std::string::npos;
}

bool writeAll(const ZYL_File& file, std::string_view bytes) {
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

bool writeInPlace(const std::string& path, std::string_view bytes, const std::string& mode) {
    ZYL_File file(path, mode);
    // `fwrite` may have done no more than fill a buffer, so the write counts once closing has
    // succeeded.
    return writeAll(file, bytes) && file.close();
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    // The draft sits beside the target because a rename cannot cross file systems.
    const std::string draft = path + ".new";
    ZYL_File file(draft, "wb");
    if (!file) return false;
    // The bytes must be on the disk before the name points at them.
    const bool written = writeAll(file, bytes) && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (written && file.close() && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

bool writeFile(const std::string& name, std::string_view bytes, const std::string& mode) {
    const std::string path = ZYL_IO::file_get_writePath(name);
    std::error_code ignored;
    // A device or a pipe is written to, never replaced.
    const bool replaces = mode.starts_with('w') && !fs::is_other(path, ignored);
    if (!path.empty() && (replaces ? replaceFile(path, bytes) : writeInPlace(path, bytes, mode))) return true;
    engine::logLine("Write data to file(%s) failed!", name.c_str());
    return false;
}

}  // namespace

std::string ZYL_IO::file_get_writePath(const std::string& name) {
    if (name.empty() || isUnsafeName(name)) return {};
    if (name.starts_with('/')) return name;
    // The name is joined on without a slash, so the folder has to end in one. "./a.txt" loses its
    // first two characters.
    return engine::files::writableFolder() + name.substr(name.starts_with("./") ? 2 : 0);
}

std::string ZYL_IO::file_get_cfgPath(const std::string& name) {
    // The prefix goes on before the check: "../a" is refused as "game_cfg/../a", "/a" stays inside
    // the folder, and "" gives the folder itself.
    return file_get_writePath("game_cfg/" + name);
}

std::string ZYL_IO::file_get_resPath(const std::string& name) {
    return file_get_writePath("game_res/" + name);
}

std::string ZYL_IO::file_get_tmpPath(const std::string& name) {
    return file_get_writePath("game_tmp/" + name);
}

std::string ZYL_IO::file_get_absolutePath(const std::string& name) {
    return engine::files::fullPath(name);
}

bool ZYL_IO::file_exists(const std::string& path) {
    if (engine::files::exists(path)) return true;
    engine::logLine("not find file[%s]", path.c_str());
    return false;
}

std::string ZYL_IO::file_get_contents(const std::string& path, int offset, int length) {
    const std::string bytes = engine::files::read(path).value_or("");
    if (bytes.empty()) engine::logLine("Get data from file(%s) failed!", path.c_str());
    // `substr` throws for a start beyond the end, hence the test. An offset of -1 counts as 0.
    // From "abcdef", offset 2 and length 3 give "cde".
    if (offset < -1 || offset > std::ssize(bytes)) return {};
    return bytes.substr(std::max(offset, 0), length < 0 ? std::string::npos : length);
}

bool ZYL_IO::file_get_lines(const std::string& path, std::vector<std::string>& lines) {
    const std::string text = file_get_contents(path);
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find_first_of(kLineBreaks, start);
        lines.push_back(text.substr(start, end - start));
        // After the last break `end` is npos, so the line takes the rest and this search ends the
        // loop. "a\r\n\r\nb" gives a and b; a break at the very start gives one empty line.
        start = text.find_first_not_of(kLineBreaks, end);
    }
    return !text.empty();
}

bool ZYL_IO::file_put_contents(const std::string& path, const std::string& text, const std::string& mode) {
    return writeFile(path, text, mode);
}

bool ZYL_IO::file_put_contents(const std::string& path, const char* data, int length, const std::string& mode) {
    return data && length >= 0 && writeFile(path, {data, static_cast<size_t>(length)}, mode);
}

void ZYL_IO::dir_create_writeDir(const std::string& path) {
    std::error_code ignored;  // The write that follows reports it.
    fs::create_directory(file_get_writePath(path), ignored);
}

void ZYL_IO::dir_remove_writeDir(const std::string& path) {
    const std::string folder = file_get_writePath(path);
    std::error_code ignored;
    // A refused name has an empty path, which is no directory, so nothing is removed.
    if (fs::is_directory(folder, ignored)) fs::remove_all(folder, ignored);
}

void ZYL_IO::file_log(const std::string& path, const std::string& text, const char* format, ...) {
    // One byte more than the limit, for the closing NUL. A longer line is cut, and the newline is
    // added after the cut.
    std::array<char, kMaxTraceLength + 1> line{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    file_trace(path, text, (std::string(line.data()) + '\n').c_str());
}

void ZYL_IO::file_trace(const std::string& path, const std::string& /*text*/, const char* line) {
    // "logs/a.txt" is cut down to "a.txt", and "logs/" to nothing, which writes no trace.
    const std::string name = path.starts_with('/') ? path : fs::path(path).filename().string();
    if (line && !name.empty()) writeInPlace(name, line, "a+");
}

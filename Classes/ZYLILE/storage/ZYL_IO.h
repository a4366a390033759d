#pragma once

#include <string>
#include <vector>

// Files. Writes map their path into the writable folder; reads go through the engine's lookup, so a file of the
// writable folder is read by its full path.
class ZYL_IO {
public:
    ZYL_IO() = delete;

    // The name inside the writable folder; an absolute path stands for itself. "" for an empty name, and for one that
    // climbs through "..".
    static std::string file_get_writePath(const std::string& name);
    static std::string file_get_cfgPath(const std::string& name);  // In "game_cfg/".
    static std::string file_get_resPath(const std::string& name);  // In "game_res/".
    static std::string file_get_tmpPath(const std::string& name);  // In "game_tmp/".
    static std::string file_get_absolutePath(const std::string& name);
    // Logs a miss.
    static bool file_exists(const std::string& path);

    // A negative length reads to the end. A missing or empty file is logged and gives "".
    static std::string file_get_contents(const std::string& path, int offset = 0, int length = -1);
    // Appends the lines; a run of CR and LF is one break. False for a missing or empty file.
    static bool file_get_lines(const std::string& path, std::vector<std::string>& lines);

    // `mode` is that of fopen. A "w" mode replaces the file in one step, so a kill leaves the old or the new one.
    // A failure is logged.
    static bool file_put_contents(const std::string& path, const std::string& text, const std::string& mode);
    static bool file_put_contents(const std::string& path, const char* data, int length, const std::string& mode);

    // Creates only the last folder of the path.
    static void dir_create_writeDir(const std::string& path);
    static void dir_remove_writeDir(const std::string& path);

    // Debug traces. A path that is not absolute names a file of the process's current folder.
    [[gnu::format(printf, 3, 4)]] static void file_log(const std::string& path, const std::string& text,
                                                       const char* format, ...);
    static void file_trace(const std::string& path, const std::string& text, const char* line);
};

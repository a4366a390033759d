#pragma once

#include <cstdio>
#include <memory>
#include <string>

// An open C file that closes itself.
class ZYL_File {
public:
    ZYL_File() = default;
    ZYL_File(const std::string& path, const std::string& mode) : m_file(std::fopen(path.c_str(), mode.c_str())) {}

    explicit operator bool() const { return m_file != nullptr; }
    std::FILE* get() const { return m_file.get(); }

    // False when it was not open, or when buffered bytes did not fit on the disk.
    bool close() { return m_file && std::fclose(m_file.release()) == 0; }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, Closer> m_file;
};

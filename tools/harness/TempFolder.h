/*
 * Gives its owner a folder of its own on disk for as long as the object lives, with help to build
 * paths and write files in it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder() : path_((std::filesystem::temp_directory_path() / "roamwell-XXXXXX").string()) {
        // mkdtemp replaces the X's in place, so path_ then holds the real name.
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    // With two owners, the first to go would delete the other's files.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code remove_all reports a failure instead of throwing from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // Returns the file's full path.
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = *this / name;
        // The name may hold subfolders, which ofstream would not create.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

private:
    std::string path_;
};

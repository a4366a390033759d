#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

struct SkeletonData;

// The loaded ".ExportJson" files, found by the name inside them.
class SkeletonLibrary {
public:
    // Loading a file that is loaded already costs nothing. False, and reported, when it is unusable.
    bool load(const std::string& file);
    // Also releases the file's own sheet. Skeletons that exist keep playing.
    void remove(const std::string& file);
    std::shared_ptr<const SkeletonData> find(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const SkeletonData>> files_;
};

SkeletonLibrary& skeletonLibrary();

}  // namespace engine

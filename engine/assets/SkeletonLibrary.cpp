/*
 * Loads skeleton files, ties their pictures to frames in the frame cache and keeps the result by
 * file path. Parsing comes first because the data names the sheet, and the sheet has to be added
 * before the pictures look up their frames. A load that fails stores nothing, so the next call
 * tries again.
 */
#include "engine/assets/SkeletonLibrary.h"

#include "engine/assets/FrameCache.h"
#include "engine/assets/SkeletonData.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/system/Files.h"

namespace engine {

bool SkeletonLibrary::load(const std::string& file) {
    if (files_.contains(file)) return true;
    const auto json = files::readAsset(file);
    auto data = json ? SkeletonData::parse(*json) : std::nullopt;
    if (!data) {
        reportBadAsset(file, "not a skeletal animation");
        return false;
    }
    if (!data->sheet.empty() && !frameCache().addSheet(data->sheet + ".plist")) return false;

    for (Movement& movement : data->movements) {
        for (Bone& bone : movement.bones) {
            for (Bone::Picture& picture : bone.pictures) picture.frame = frameCache().get(picture.name);
        }
    }
    files_[file] = std::make_shared<SkeletonData>(std::move(*data));
    return true;
}

void SkeletonLibrary::remove(const std::string& file) {
    // Taking the entry out of the map keeps its data alive until the sheet's name has been used
    // below.
    const auto entry = files_.extract(file);
    if (!entry || entry.mapped()->sheet.empty()) return;
    frameCache().removeSheet(entry.mapped()->sheet + ".plist");
    textureCache().remove(entry.mapped()->sheet + ".pvr.ccz");
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::find(const std::string& name) const {
    for (const auto& [file, data] : files_) {
        // Where two files carry the same inner name, the one whose path sorts first wins.
        if (data->name == name) return data;
    }
    return nullptr;
}

SkeletonLibrary& skeletonLibrary() {
    return service<SkeletonLibrary>();
}

}  // namespace engine

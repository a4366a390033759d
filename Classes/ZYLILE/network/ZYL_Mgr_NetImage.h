#pragma once

#include <string>

namespace engine {
class ImageView;
class Sprite;
struct Image;
}  // namespace engine

// Pictures from the network, cached in "game_tmp/". A cached picture shows at once; otherwise the target keeps what it
// shows until the download arrives. `cacheName` must be a plain file name, or nothing happens.
class ZYL_Mgr_NetImage {
public:
    ZYL_Mgr_NetImage() = delete;

    // Returns the sprite, which keeps its size.
    static engine::Sprite* createNetImage(const std::string& url, const std::string& cacheName, engine::Sprite* sprite);
    // A new sprite that shows `defaultImage` meanwhile; null when that file cannot be loaded.
    static engine::Sprite* createNetImage(const std::string& url, const std::string& cacheName,
                                          const std::string& defaultImage);
    // The picture takes the view's place in its layout.
    static void upNetLayoutImage(const std::string& url, const std::string& cacheName, engine::ImageView* view);

    // Null unless the file holds a PNG or JPEG picture.
    static engine::Sprite* createLocalImage(const std::string& path);
    // Swaps the view for the sprite, scaled to the view's width. A view outside a layout stays.
    static void updataUIImageView(engine::Sprite* sprite, engine::ImageView* view);
};

// The place for a round mask on avatars; for now they stay square.
inline engine::Image* s_circle_image(engine::Image* image) {
    return image;
}

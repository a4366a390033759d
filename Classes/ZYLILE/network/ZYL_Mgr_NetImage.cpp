#include "ZYLILE/network/ZYL_Mgr_NetImage.h"

#include "ZYLILE/storage/ZYL_IO.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "engine/system/Http.h"
#include "engine/widgets/Layout.h"

using engine::ImageView;
using engine::logLine;
using engine::Sprite;

namespace {

constexpr int kTimeoutSeconds = 30;

// Where one picture is cached and who waits for it.
class ZYL_NetImage_Info : public engine::Object {
public:
    ZYL_NetImage_Info(std::string path, Sprite* sprite, ImageView* view)
        : m_path(std::move(path)), m_sprite(sprite), m_view(view) {}

    void show(Sprite& picture) const {
        if (m_sprite) m_sprite->setTexture(picture.frame()->texture());
        if (m_view) ZYL_Mgr_NetImage::updataUIImageView(&picture, m_view);
    }

    void httpRequestComplete(const engine::HttpResponse& response) const {
        logLine("%s completed", response.tag.c_str());
        logLine("response code: %ld", response.status);
        if (!response.succeeded) {
            logLine("response failed");
            logLine("error buffer: %s", response.error.c_str());
            return;
        }
        Sprite* picture = Sprite::fromImageBytes(response.body);
        if (!picture) {
            logLine("response is no picture");
            return;
        }
        logLine("path: %s", m_path.c_str());
        ZYL_IO::dir_create_writeDir(ZYL_IO::file_get_tmpPath(""));
        ZYL_IO::file_put_contents(m_path, response.body, "wb+");
        if (isInUse(m_sprite) || isInUse(m_view)) show(*picture);
    }

private:
    static bool isInUse(const Sprite* target) { return target && target->referenceCount() > 1; }

    std::string m_path;
    engine::Ptr<Sprite> m_sprite;
    engine::Ptr<ImageView> m_view;
};

// Cache names are made from ids that a server sends.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

void showOrFetch(const std::string& url, const std::string& cacheName, Sprite* sprite, ImageView* view) {
    if (!isPlainFileName(cacheName)) return;
    const std::string path = ZYL_IO::file_get_tmpPath(cacheName);
    const auto info = engine::makePtr<ZYL_NetImage_Info>(path, sprite, view);
    if (Sprite* cached = ZYL_IO::file_exists(path) ? ZYL_Mgr_NetImage::createLocalImage(path) : nullptr) {
        info->show(*cached);
        return;
    }
    engine::HttpClient& client = engine::httpClient();  // It speaks only http and https.
    client.options.connectTimeoutSeconds = kTimeoutSeconds;
    client.options.readTimeoutSeconds = kTimeoutSeconds;
    client.send({.url = url, .tag = "GET IMAGE"},
                [info](const engine::HttpResponse& response) { info->httpRequestComplete(response); });
}

}  // namespace

Sprite* ZYL_Mgr_NetImage::createNetImage(const std::string& url, const std::string& cacheName, Sprite* sprite) {
    if (sprite) showOrFetch(url, cacheName, sprite, nullptr);
    return sprite;
}

Sprite* ZYL_Mgr_NetImage::createNetImage(const std::string& url, const std::string& cacheName,
                                         const std::string& defaultImage) {
    Sprite* sprite = Sprite::fromFile(defaultImage);
    return sprite->hasPicture() ? createNetImage(url, cacheName, sprite) : nullptr;
}

void ZYL_Mgr_NetImage::upNetLayoutImage(const std::string& url, const std::string& cacheName, ImageView* view) {
    if (view) showOrFetch(url, cacheName, nullptr, view);
}

Sprite* ZYL_Mgr_NetImage::createLocalImage(const std::string& path) {
    const auto bytes = engine::files::read(path);
    return bytes ? Sprite::fromImageBytes(*bytes) : nullptr;
}

void ZYL_Mgr_NetImage::updataUIImageView(Sprite* sprite, ImageView* view) {
    if (!sprite || !view) return;
    sprite->setAnchor(view->anchor());
    sprite->setPosition(view->position());
    if (sprite->width() > 0) sprite->setScale(view->width() / sprite->width());
    if (auto* layout = dynamic_cast<engine::Layout*>(view->parent())) {
        layout->addChild(sprite, view->zOrder());
        view->removeFromParent();
        layout->arrange();
    }
}

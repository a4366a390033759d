/*
 * Unpacks textures whose pixel rows are compressed in separate bands. parse checks the header,
 * turns the band lengths into offsets, removes the key and compares the checksum, and only then
 * hands out an object. inflate later spreads the bands over several threads that write into one
 * image, relying on the offsets and sizes that parse has checked.
 */
#include "engine/assets/PackedTexture.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <future>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied straight from the file");

constexpr std::string_view kMagic = "RWTX";
constexpr size_t kInflateThreads = 4;

// 0 once the bytes have run out, which no field may be.
uint32_t takeNumber(std::string_view& bytes) {
    uint32_t number = 0;
    if (bytes.size() >= sizeof number) std::memcpy(&number, bytes.data(), sizeof number);
    bytes.remove_prefix(std::min(bytes.size(), sizeof number));
    return number;
}

// XORs the bytes with the key, repeated every 16 bytes. For 20 bytes the string grows to 36, the
// blocks at 0 and 16 are changed, and the padding is dropped again.
void removeKey(std::string& bytes, const PackedTexture::Key& key) {
    const auto keyBytes = std::bit_cast<std::array<char, sizeof key>>(key);
    const size_t size = bytes.size();
    // Whole blocks, so that the compiler can take each in one step. The header that was cut off left room for this.
    bytes.resize(size + keyBytes.size());
    for (char* block = bytes.data(); block < bytes.data() + size; block += keyBytes.size()) {
        for (size_t i = 0; i < keyBytes.size(); ++i) block[i] ^= keyBytes[i];
    }
    bytes.resize(size);
}

}  // namespace

std::optional<PackedTexture> PackedTexture::parse(std::string file, const Key& key) {
    std::string_view bytes = file;
    if (!bytes.starts_with(kMagic)) return {};
    bytes.remove_prefix(kMagic.size());

    PackedTexture texture;
    // A minimum of 1 for the band rows keeps the loop over the bands moving; the upper limit
    // bounds the pixels that inflate allocates.
    for (uint32_t* field : {&texture.width_, &texture.height_, &texture.bandRows_}) {
        *field = takeNumber(bytes);
        if (*field < 1 || *field > Image::kMaxSide) return {};
    }
    const uint32_t checksum = takeNumber(bytes);
    // Running sums of the compressed lengths: a height of 100 in bands of 40 rows reads three
    // lengths and ends with four offsets.
    texture.bandStarts_ = {0};
    for (uint32_t row = 0; row < texture.height_; row += texture.bandRows_) {
        texture.bandStarts_.push_back(texture.bandStarts_.back() + takeNumber(bytes));
    }
    // The lengths must account for exactly the bytes that are left, which keeps every band's range
    // inside `streams_`.
    if (bytes.empty() || bytes.size() != texture.bandStarts_.back()) return {};

    // `bytes` looks into `file`, so it must not be used after this.
    file.erase(0, file.size() - bytes.size());
    removeKey(file, key);
    // The checksum covers the bytes without the key, so it can only be compared after removeKey.
    if (crc32_z(0, reinterpret_cast<const Bytef*>(file.data()), file.size()) != checksum) return {};
    texture.streams_ = std::move(file);
    return texture;
}

std::optional<Image> PackedTexture::inflate() const {
    const size_t rowBytes = size_t{width_} * 4;
    Image image{static_cast<int>(width_), static_cast<int>(height_), std::vector<uint8_t>(rowBytes * height_)};

    // Each share takes every fourth band: of ten bands, share 1 inflates 1, 5 and 9. Bands cover
    // separate rows, so the threads need no lock.
    const auto inflateShare = [&](size_t firstBand) {
        for (size_t band = firstBand; band + 1 < bandStarts_.size(); band += kInflateThreads) {
            const size_t firstRow = band * bandRows_;
            // The last band may be shorter: with 100 rows in bands of 40 it holds 20.
            const uLongf expected = std::min<size_t>(bandRows_, height_ - firstRow) * rowBytes;
            uLongf inflated = expected;
            const int result = uncompress(&image.pixels[firstRow * rowBytes], &inflated,
                                          reinterpret_cast<const Bytef*>(streams_.data()) + bandStarts_[band],
                                          bandStarts_[band + 1] - bandStarts_[band]);
            // A stream that ends early can still give Z_OK, so the size is compared too.
            if (result != Z_OK || inflated != expected) return false;
        }
        return true;
    };
    std::vector<std::future<bool>> shares;
    for (size_t i = 0; i < kInflateThreads; ++i) shares.push_back(std::async(std::launch::async, inflateShare, i));
    // all_of stops at the first failure, but futures from std::async wait in their destructors.
    // `shares` is destroyed before `image`, so no thread writes into freed pixels.
    if (!std::ranges::all_of(shares, [](auto& share) { return share.get(); })) return {};
    return image;
}

}  // namespace engine

/*
 * Packs numbers, texts and arrays into one byte string and unpacks them again. Single values go
 * through `put` and `take`, counted records through `putArray` and `takeArray`. Nothing in the
 * bytes tells a type, so a reader has to repeat the writer's sequence of calls. `load` and `parse`
 * replace the content; `save` and `wrap` hand out a copy, scrambled on request, and `m_incomplete`
 * bars both once a record was refused.
 */
#include "ZYLILE/storage/ZYL_Ext_DataStream.h"

#include <algorithm>
#include <bit>

#include "ZYLILE/core/ZYL_Helper.h"
#include "ZYLILE/storage/ZYL_IO.h"
#include "engine/core/Log.h"

namespace {

enum Whence { kFromStart = 0, kFromPosition = 1, kFromLastByte = 2 };
constexpr int kWholeText = -1;

}  // namespace

template <class T>
void ZYL_Ext_DataStream::put(T value) {
    // Goes through the unsigned type of the same width, so the short -2 becomes 65534 and is
    // stored as FE FF, low byte first on any machine.
    const uint64_t bits = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = 0; i < sizeof(T); ++i) m_bytes += static_cast<char>(bits >> (8 * i));
}

template <class T>
T ZYL_Ext_DataStream::take() {
    // A value is read whole or not at all: with 3 bytes left an int gives 0 and the position
    // stays, so a short read next still gets real bytes.
    if (m_position + sizeof(T) > m_bytes.size()) return 0;
    uint64_t bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits |= uint64_t{static_cast<uint8_t>(m_bytes[m_position++])} << (8 * i);
    return static_cast<T>(bits);
}

template <class T>
bool ZYL_Ext_DataStream::putArray(const T* data, size_t count) {
    // Checked before anything is appended, so a refused array leaves no stray count behind: 65535
    // elements pass, 65536 do not.
    if (count > kMaxCount) {
        engine::logLine("data stream: %zu elements do not fit a 16-bit count", count);
        m_incomplete = true;
        return false;
    }
    put(static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i) put(data[i]);
    return true;
}

template <class Container>
Container ZYL_Ext_DataStream::takeArray() {
    // Round brackets matter: braces would make a vector of two elements. The stored count fixes
    // the size even if the data ends early, so a text with a count of 5 and 2 bytes left gets two
    // real bytes and three zeros.
    Container values(take<uint16_t>(), 0);
    for (auto& value : values) value = take<typename Container::value_type>();
    return values;
}

template <class T>
void ZYL_Ext_DataStream::takeArray(T* out, unsigned int* count) {
    // Tested before reading, so a null pointer leaves the position where it was. `count` is an
    // output and sets no limit.
    if (!out || !count) return;
    const auto values = takeArray<std::vector<T>>();
    std::ranges::copy(values, out);
    *count = static_cast<unsigned int>(values.size());
}

void ZYL_Ext_DataStream::write_int8(signed char value) {
    put(value);
}
void ZYL_Ext_DataStream::write_int16(short value) {
    put(value);
}
void ZYL_Ext_DataStream::write_int32(int value) {
    put(value);
}
void ZYL_Ext_DataStream::write_int64(long long value) {
    put(value);
}
void ZYL_Ext_DataStream::write_float32(float value) {
    put(std::bit_cast<uint32_t>(value));
}
bool ZYL_Ext_DataStream::write_utf8(const std::string& text) {
    // The count is in bytes, not characters.
    return putArray(text.data(), text.size());
}

void ZYL_Ext_DataStream::writeBytes(const unsigned char* data, unsigned int size) {
    if (data) m_bytes.append(data, data + size);
}

bool ZYL_Ext_DataStream::write(const unsigned char* data, unsigned int count) {
    // A null pointer returns false without setting `m_incomplete`, so it does not block a later
    // `save`.
    return data && putArray(data, count);
}
bool ZYL_Ext_DataStream::write(const unsigned short* data, unsigned int count) {
    return data && putArray(data, count);
}
bool ZYL_Ext_DataStream::write(const unsigned int* data, unsigned int count) {
    return data && putArray(data, count);
}
bool ZYL_Ext_DataStream::write(const std::vector<signed char>& values) {
    return putArray(values.data(), values.size());
}
bool ZYL_Ext_DataStream::write(const std::vector<short>& values) {
    return putArray(values.data(), values.size());
}
bool ZYL_Ext_DataStream::write(const std::vector<int>& values) {
    return putArray(values.data(), values.size());
}

void ZYL_Ext_DataStream::write(const long* time) {
    if (time) write_utf8(ZYL_Helper::time_ttos(time));
}

signed char ZYL_Ext_DataStream::read_int8() {
    return take<signed char>();
}
short ZYL_Ext_DataStream::read_int16() {
    return take<short>();
}
int ZYL_Ext_DataStream::read_int32() {
    return take<int>();
}
long long ZYL_Ext_DataStream::read_int64() {
    return take<long long>();
}
float ZYL_Ext_DataStream::read_float32() {
    return std::bit_cast<float>(take<uint32_t>());
}
std::string ZYL_Ext_DataStream::read_utf8() {
    return takeArray<std::string>();
}

void ZYL_Ext_DataStream::readBytes(unsigned char* out, unsigned int size) {
    if (out) std::generate_n(out, size, [this] { return take<unsigned char>(); });
}

void ZYL_Ext_DataStream::read(unsigned char* out, unsigned int* count) {
    takeArray(out, count);
}
void ZYL_Ext_DataStream::read(unsigned short* out, unsigned int* count) {
    takeArray(out, count);
}
void ZYL_Ext_DataStream::read(unsigned int* out, unsigned int* count) {
    takeArray(out, count);
}

void ZYL_Ext_DataStream::read(std::vector<signed char>& values) {
    std::ranges::copy(read_array_int8(), std::back_inserter(values));
}

void ZYL_Ext_DataStream::read(std::vector<short>& values) {
    std::ranges::copy(read_array_int16(), std::back_inserter(values));
}

void ZYL_Ext_DataStream::read(std::vector<int>& values) {
    std::ranges::copy(read_array_int32(), std::back_inserter(values));
}

std::vector<signed char> ZYL_Ext_DataStream::read_array_int8() {
    return takeArray<std::vector<signed char>>();
}
std::vector<short> ZYL_Ext_DataStream::read_array_int16() {
    return takeArray<std::vector<short>>();
}
std::vector<int> ZYL_Ext_DataStream::read_array_int32() {
    return takeArray<std::vector<int>>();
}

void ZYL_Ext_DataStream::read(long* time) {
    // With a null pointer the text is not consumed, and the next read would start at its count.
    if (time) ZYL_Helper::time_stot(read_utf8(), time);
}

bool ZYL_Ext_DataStream::load(const std::string& path, bool scrambled) {
    parse(ZYL_IO::file_get_contents(path), scrambled);
    return !m_bytes.empty();
}

bool ZYL_Ext_DataStream::save(const std::string& path, bool scrambled) const {
    std::string bytes;
    if (!wrap(bytes, scrambled)) {
        engine::logLine("data stream: not saving %s, a record is missing", path.c_str());
        return false;
    }
    // An empty stream counts as success and leaves an existing file untouched.
    return bytes.empty() || ZYL_IO::file_put_contents(path, bytes, "wb");
}

bool ZYL_Ext_DataStream::parse(const std::string& text, bool scrambled) {
    clear();
    m_bytes = text;
    if (scrambled) ZYL_Helper::decryption(m_bytes, kWholeText);
    return true;
}

bool ZYL_Ext_DataStream::wrap(std::string& out, bool scrambled) const {
    // Comes before the empty test, because a stream whose one write was refused is empty too.
    if (m_incomplete) return false;
    if (m_bytes.empty()) return true;
    out = m_bytes;
    if (scrambled) ZYL_Helper::encryption(out, kWholeText);
    return true;
}

void ZYL_Ext_DataStream::clear() {
    *this = {};
}

void ZYL_Ext_DataStream::seek(int offset, int whence) {
    // Worked out in 64 bits so that a large offset cannot overflow before the clamp. In a 10-byte
    // stream `whence` 2 gives 9 for offset 0 and 10, the end, for offset 1; in an empty one offset
    // 0 gives -1, clamped to 0.
    const int64_t length = getLength();
    auto position = static_cast<int64_t>(m_position);
    switch (whence) {
        case kFromStart: position = offset; break;
        case kFromPosition: position += offset; break;
        case kFromLastByte: position = length - 1 + offset; break;
        default: break;
    }
    m_position = static_cast<size_t>(std::clamp<int64_t>(position, 0, length));
}

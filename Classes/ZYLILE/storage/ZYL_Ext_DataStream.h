#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A little-endian byte stream. Writes append; reads advance a position of their own and give zeros past the end.
//
// Texts and arrays carry a 16-bit count. One that is too long is refused: its write returns false, and so do `save`
// and `wrap` until the stream is emptied, because every record after the gap would be misread.
class ZYL_Ext_DataStream {
public:
    static constexpr size_t kMaxCount = 65535;

    void write_int8(signed char value);
    void write_int16(short value);
    void write_int32(int value);
    void write_int64(long long value);
    void write_float32(float value);
    bool write_utf8(const std::string& text);
    // Without a count.
    void writeBytes(const unsigned char* data, unsigned int size);
    // Counted arrays. A null pointer writes nothing, not even the count.
    bool write(const unsigned char* data, unsigned int count);
    bool write(const unsigned short* data, unsigned int count);
    bool write(const unsigned int* data, unsigned int count);
    bool write(const std::vector<signed char>& values);
    bool write(const std::vector<short>& values);
    bool write(const std::vector<int>& values);
    // As local date and time text.
    void write(const long* time);

    signed char read_int8();
    short read_int16();
    int read_int32();
    long long read_int64();
    float read_float32();
    std::string read_utf8();
    void readBytes(unsigned char* out, unsigned int size);
    // `out` needs room for kMaxCount elements.
    void read(unsigned char* out, unsigned int* count);
    void read(unsigned short* out, unsigned int* count);
    void read(unsigned int* out, unsigned int* count);
    // These append.
    void read(std::vector<signed char>& values);
    void read(std::vector<short>& values);
    void read(std::vector<int>& values);
    std::vector<signed char> read_array_int8();
    std::vector<short> read_array_int16();
    std::vector<int> read_array_int32();
    void read(long* time);

    // Takes a file of the writable folder by its full path. False, and an empty stream, for a missing or empty file.
    bool load(const std::string& path, bool scrambled);
    // A relative path lands in the writable folder. An empty stream writes nothing.
    bool save(const std::string& path, bool scrambled) const;
    bool parse(const std::string& text, bool scrambled);
    // An empty stream leaves `out` as it is.
    bool wrap(std::string& out, bool scrambled) const;

    void clear();
    // `whence` is 0 for the start, 1 for the read position and 2 for the last byte (not for the end).
    void seek(int offset, int whence);
    [[nodiscard]] unsigned int getLength() const { return static_cast<unsigned int>(m_bytes.size()); }

private:
    template <class T>
    void put(T value);
    template <class T>
    T take();
    template <class T>
    bool putArray(const T* data, size_t count);
    template <class T>
    void takeArray(T* out, unsigned int* count);
    template <class Container>
    Container takeArray();

    std::string m_bytes;
    size_t m_position = 0;
    bool m_incomplete = false;  // A write was refused.
};

#pragma once

#include <algorithm>
#include <string>

#include "ZYLILE/storage/ZYL_Ext_DataStream.h"
#include "ZYLILE/storage/ZYL_IO.h"

// Reads a record file of the writable folder and notices where its data ends, which the stream alone does not.
class RecordReader {
public:
    RecordReader(const std::string& name, bool scrambled) {
        m_stream.load(ZYL_IO::file_get_writePath(name), scrambled);
    }

    bool atEnd() const { return m_consumed >= m_stream.getLength(); }
    // Some read so far wanted more than the file holds.
    bool ranOut() const { return m_consumed > m_stream.getLength(); }

    int readInt() {
        m_consumed += sizeof(int32_t);
        return m_stream.read_int32();
    }

    // Of a text that is cut off, the part that is there.
    std::string readText() {
        std::string text = m_stream.read_utf8();
        m_consumed += sizeof(uint16_t) + text.size();
        if (ranOut()) text.resize(text.size() - std::min(text.size(), m_consumed - m_stream.getLength()));
        return text;
    }

private:
    ZYL_Ext_DataStream m_stream;
    size_t m_consumed = 0;
};

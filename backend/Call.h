#pragma once

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

class Database;
struct VersionReply;

struct BadRequest : std::runtime_error {
    using runtime_error::runtime_error;
};

// The JSON object that a call brought. A member that is missing or of another type throws BadRequest.
class Arguments {
public:
    explicit Arguments(const std::string& body);

    const std::string& body() const { return m_body; }
    bool flag(const char* name) const;
    std::string text(const char* name) const;
    std::vector<std::string> texts(const char* name) const;

private:
    const rapidjson::Value& member(const char* name, bool (rapidjson::Value::*hasType)() const) const;

    std::string m_body;
    rapidjson::Document m_document;
};

// The JSON object that a call answers with, written member by member.
class Answer {
public:
    Answer() { m_writer.StartObject(); }

    void add(std::string_view name, std::string_view text);
    void add(std::string_view name, int number);
    void add(std::string_view name, const std::vector<std::string>& texts);
    void beginObject(std::string_view name);
    void endObject() { m_writer.EndObject(); }

    std::string finish();

private:
    void write(std::string_view text);

    rapidjson::StringBuffer m_buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};

// What one cloud function works with.
struct Call {
    const Arguments& arguments;
    Answer& answer;
    Database& database;
    const VersionReply& version;
};

}  // namespace backend

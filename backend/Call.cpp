/*
 * Reads a call's JSON arguments and writes its JSON answer. Arguments parses the body once, and
 * its getters find their values through member, which checks presence and type before anything is
 * read. Answer streams straight into its buffer, so members appear in the order they are added,
 * and each beginObject needs its endObject before finish.
 */
#include "backend/Call.h"

#include "engine/core/parseJson.h"

namespace backend {

Arguments::Arguments(const std::string& body) : m_body(body) {
    if (!engine::parseJson(body, m_document) || !m_document.IsObject())
        throw BadRequest("the body is not a JSON object");
}

bool Arguments::flag(const char* name) const {
    return member(name, &rapidjson::Value::IsBool).GetBool();
}

std::string Arguments::text(const char* name) const {
    const rapidjson::Value& value = member(name, &rapidjson::Value::IsString);
    // The length is passed along, because a JSON text may contain a zero character.
    return {value.GetString(), value.GetStringLength()};
}

std::vector<std::string> Arguments::texts(const char* name) const {
    std::vector<std::string> texts;
    for (const rapidjson::Value& value : member(name, &rapidjson::Value::IsArray).GetArray()) {
        if (!value.IsString()) throw BadRequest(std::string(name) + " must hold texts only");
        texts.emplace_back(value.GetString(), value.GetStringLength());
    }
    return texts;
}

const rapidjson::Value& Arguments::member(const char* name, bool (rapidjson::Value::*hasType)() const) const {
    // FindMember requires an object, which the constructor has made sure of.
    const auto found = m_document.FindMember(name);
    if (found == m_document.MemberEnd() || !(found->value.*hasType)()) {
        throw BadRequest(std::string(name) + " is missing or of the wrong type");
    }
    return found->value;
}

void Answer::add(std::string_view name, std::string_view text) {
    write(name);
    write(text);
}

void Answer::add(std::string_view name, int number) {
    write(name);
    m_writer.Int(number);
}

void Answer::add(std::string_view name, const std::vector<std::string>& texts) {
    write(name);
    m_writer.StartArray();
    for (const std::string& text : texts) write(text);
    m_writer.EndArray();
}

void Answer::beginObject(std::string_view name) {
    write(name);
    m_writer.StartObject();
}

std::string Answer::finish() {
    // Closes the object that the constructor opened, so finish belongs once, after the last
    // member.
    m_writer.EndObject();
    return {m_buffer.GetString(), m_buffer.GetSize()};
}

void Answer::write(std::string_view text) {
    m_writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

}  // namespace backend

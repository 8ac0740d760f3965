#pragma once

#include <nlohmann/json.hpp>
#include <optional>

/// Reads and writes the records named with RECORD_MEMBERS. It is slow to compile: include it only in sources.
namespace RecordJson {

using Json = nlohmann::ordered_json;

template <class Record> std::string Write(const Record& record) {
    return Json(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Nothing for a text that is not JSON or has a member of the wrong type.
template <class Record> std::optional<Record> Parse(std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_structured()) return std::nullopt;
    try {
        return json.get<Record>();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace RecordJson

#define RECORD_WRITE_MEMBER(member) json[#member] = record.member;
#define RECORD_READ_MEMBER(member) record.member = json.value(#member, record.member);

/// Names the members of a record that are saved, in order.
#define RECORD_MEMBERS(Record, ...)                                                 \
    inline void to_json(RecordJson::Json& json, const Record& record) {             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(RECORD_WRITE_MEMBER, __VA_ARGS__)) \
    }                                                                               \
    inline void from_json(const RecordJson::Json& json, Record& record) {           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(RECORD_READ_MEMBER, __VA_ARGS__))  \
    }

#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/log.h"

namespace engine {

/// JSON form of a record's public fields. A record lists its fields once, in declaration
/// order, through a visitor:
///
///   struct Settings {
///     bool MusicEnable = true;
///     int Level = 1;
///     template <typename V> void Fields(V& v) { v("MusicEnable", MusicEnable); v("Level", Level);
///     }
///   };
///
/// Field types: bool, integers, enums (as integers), float, double, std::string, nested
/// records and std::vector of any of these.
namespace json_record {

namespace detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
nlohmann::ordered_json Write(const T& value);

template <typename R>
nlohmann::ordered_json WriteRecord(const R& record) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  auto visit = [&](const char* name, const auto& field) { out[name] = Write(field); };
  const_cast<R&>(record).Fields(visit);
  return out;
}

template <typename T>
nlohmann::ordered_json Write(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (IsVector<T>::value) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& item : value) array.push_back(Write(item));
    return array;
  } else {
    return WriteRecord(value);
  }
}

/// Reads `json` into `value`; false when the JSON has the wrong shape for the field.
template <typename T>
bool Read(const nlohmann::json& json, T& value);

template <typename R>
bool ReadRecord(const nlohmann::json& json, R& record) {
  if (!json.is_object()) return false;
  bool ok = true;
  auto visit = [&](const char* name, auto& field) {
    auto it = json.find(name);
    if (it != json.end() && !Read(*it, field)) ok = false;
  };
  record.Fields(visit);
  return ok;
}

template <typename T>
bool Read(const nlohmann::json& json, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return false;
    value = json.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!json.is_number_integer()) return false;
    const auto wide = json.get<long long>();
    if (wide < static_cast<long long>(std::numeric_limits<T>::min()) ||
        (wide > 0 && static_cast<unsigned long long>(wide) >
                         static_cast<unsigned long long>(std::numeric_limits<T>::max())))
      return false;
    value = static_cast<T>(wide);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return false;
    value = json.get<T>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!Read(json, raw)) return false;
    value = static_cast<T>(raw);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return false;
    value = json.get<std::string>();
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return false;
    T items(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      if (!Read(json[i], items[i])) return false;
    }
    value = std::move(items);
  } else {
    return ReadRecord(json, value);
  }
  return true;
}

}  // namespace detail

/// The first `max_bytes` bytes of `text`, shortened further so no UTF-8 character is cut in
/// half (an excerpt for a log line, which must stay valid UTF-8).
inline std::string Excerpt(const std::string& text, size_t max_bytes = 80) {
  if (text.size() <= max_bytes) return text;
  size_t end = max_bytes;
  // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

/// The record as a JSON object text, members in declaration order. Invalid UTF-8 in a text
/// field is written as U+FFFD instead of throwing.
template <typename R>
std::string ToJson(const R& record) {
  return detail::WriteRecord(record).dump(-1, ' ', false,
                                          nlohmann::ordered_json::error_handler_t::replace);
}

/// Reads every member of `text` that has the right shape into `record`, one by one, and
/// leaves the others as they were: what can be saved of a record that FromJsonOverwrite()
/// refuses. Returns the names of the members read; empty when `text` is not a JSON object.
template <typename R>
std::vector<std::string> SalvageMembers(const std::string& text, R& record) {
  std::vector<std::string> read;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_object()) return read;
  auto visit = [&](const char* name, auto& field) {
    auto it = json.find(name);
    if (it == json.end()) return;
    auto value = field;
    if (detail::Read(*it, value)) {
      field = std::move(value);
      read.emplace_back(name);
    }
  };
  record.Fields(visit);
  return read;
}

/// Overwrites the members present in `text`; absent members keep their values and unknown
/// members are ignored. Text that is not valid JSON, or a member of the wrong type, changes
/// nothing and logs a warning. Returns whether the record was overwritten.
template <typename R>
bool FromJsonOverwrite(const std::string& text, R& record) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  R updated = record;
  if (json.is_discarded() || !detail::ReadRecord(json, updated)) {
    Log::Warning("JSON parse error: cannot overwrite the record from '" + Excerpt(text) + "'");
    return false;
  }
  record = std::move(updated);
  return true;
}

}  // namespace json_record
}  // namespace engine

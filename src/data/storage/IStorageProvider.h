#pragma once

// Typed key-value storage over a preference store that knows only three kinds of value
// (32-bit integers, 32-bit floats, strings). The caller names any value type and a fixed
// encoding maps it onto one kind, so a key read back with the type it was written with
// yields the value written:
//
//     storage.SetValue("settings.vibration", true);            // integer 1
//     storage.SetValue("com.tovera.data.user_data_version", std::uint64_t{3});  // text "3"
//     storage.SetValue("rate_us_data", std::optional<RateUsData>{});           // text "null"
//     storage.Flush();                                          // only now on disk
//     bool on = storage.GetValue<bool>("settings.vibration", true);
//
// Encodings: strings as themselves; bool as 1/0 (reads true only for 1); 8- and 16-bit
// integers and int32 as integers, read back cut to their width; float as float; double
// as 17-digit invariant text; 64-bit integers as decimal text; anything else (date-times,
// records, enumerations, lists) as compact JSON through nlohmann's to_json/from_json
// (written as nlohmann::ordered_json where the type supports it, so members keep the
// order its to_json gives them; otherwise as nlohmann::json).
// Writing an optional writes its value, or "null" when empty; a null pointer (smart or
// C string) and std::nullopt too. The store never deletes a key on a write. Optionals
// are not read through this interface: read the underlying type and build the optional
// (see QuendaPrefsManager).
//
// A stored text that does not parse as the requested type throws FormatException (or
// OverflowException for a number out of range) naming the key; nothing is caught.
//
// The public interface is HasKey, SetValue, GetValue, DeleteEntry, Flush; implementations
// supply the three kinds through the protected hooks.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "data/storage/InvariantNumberText.h"
#include "engine/core/Exceptions.h"
#include "engine/core/JsonNesting.h"

namespace Data {

namespace StorageTraits {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsPointer : std::false_type {};
template <class T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsPointer<std::unique_ptr<T, D>> : std::true_type {};

enum class Row { String, Boolean, UInt8, Int8, Int16, UInt16, Int32, Float, Double, Int64, UInt64, Json };

// The row of the encoding table a type belongs to.
template <class T>
constexpr Row RowOf() {
    if constexpr (std::is_same_v<T, std::string>) return Row::String;
    else if constexpr (std::is_same_v<T, bool>) return Row::Boolean;
    else if constexpr (std::is_same_v<T, unsigned char>) return Row::UInt8;
    else if constexpr (std::is_same_v<T, signed char>) return Row::Int8;
    else if constexpr (std::is_same_v<T, short>) return Row::Int16;
    else if constexpr (std::is_same_v<T, unsigned short>) return Row::UInt16;
    else if constexpr (std::is_same_v<T, int>) return Row::Int32;
    else if constexpr (std::is_same_v<T, float>) return Row::Float;
    else if constexpr (std::is_same_v<T, double>) return Row::Double;
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8) return Row::Int64;
    else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 8) return Row::UInt64;
    else return Row::Json;
}

}  // namespace StorageTraits

class IStorageProvider {
public:
    virtual ~IStorageProvider() = default;

    // True when the store holds the key, whatever its kind.
    virtual bool HasKey(const std::string& key) = 0;

    // Writes with the encoding of the value's actual type; on disk only after Flush.
    template <class T>
    void SetValue(const std::string& key, const T& value) {
        using V = std::remove_cvref_t<T>;
        using StorageTraits::Row;
        if constexpr (std::is_pointer_v<V> && std::is_convertible_v<const V&, std::string_view>) {
            // A C string may be a null pointer, which is no text at all.
            if (value) WriteString(key, std::string(value));
            else WriteString(key, "null");
        } else if constexpr (std::is_convertible_v<const V&, std::string_view> && !std::is_same_v<V, std::nullptr_t>) {
            WriteString(key, std::string(std::string_view(value)));
        } else if constexpr (std::is_same_v<V, std::nullopt_t> || std::is_same_v<V, std::nullptr_t>) {
            WriteString(key, "null");
        } else if constexpr (StorageTraits::IsOptional<V>::value || StorageTraits::IsPointer<V>::value) {
            // The test is on the value: a held value takes its own row, nothing is "null".
            if (value) SetValue(key, *value);
            else WriteString(key, "null");
        } else {
            constexpr Row row = StorageTraits::RowOf<V>();
            if constexpr (row == Row::Boolean) WriteInt(key, value ? 1 : 0);
            else if constexpr (row == Row::UInt8 || row == Row::Int8 || row == Row::Int16 || row == Row::UInt16 ||
                               row == Row::Int32)
                WriteInt(key, static_cast<std::int32_t>(value));
            else if constexpr (row == Row::Float) WriteFloat(key, value);
            else if constexpr (row == Row::Double) WriteString(key, InvariantNumberText::FormatDouble(value));
            else if constexpr (row == Row::Int64) WriteString(key, InvariantNumberText::FormatInt64(value));
            else if constexpr (row == Row::UInt64) WriteString(key, InvariantNumberText::FormatUInt64(value));
            else if constexpr (std::is_constructible_v<nlohmann::ordered_json, const V&>)
                WriteString(key, nlohmann::ordered_json(value).dump());
            else WriteString(key, nlohmann::json(value).dump());
        }
    }

    // The value under the key decoded as T; a missing key gives defaultValue.
    template <class T>
    T GetValue(const std::string& key, const T& defaultValue = T{}) {
        static_assert(!StorageTraits::IsOptional<T>::value,
                      "Read the optional's underlying type and build the optional from HasKey");
        using StorageTraits::Row;
        constexpr Row row = StorageTraits::RowOf<T>();
        if constexpr (row == Row::String) {
            return ReadString(key, defaultValue);
        } else if constexpr (row == Row::Boolean) {
            return ReadInt(key, defaultValue ? 1 : 0) == 1;
        } else if constexpr (row == Row::UInt8 || row == Row::Int8 || row == Row::Int16 || row == Row::UInt16 ||
                             row == Row::Int32) {
            // Narrower types keep only their low bits, as a cast does.
            return static_cast<T>(ReadInt(key, static_cast<std::int32_t>(defaultValue)));
        } else if constexpr (row == Row::Float) {
            return ReadFloat(key, defaultValue);
        } else if constexpr (row == Row::Double) {
            return ParseStored(key, InvariantNumberText::FormatDouble(defaultValue), &InvariantNumberText::ParseDouble);
        } else if constexpr (row == Row::Int64) {
            return static_cast<T>(
                ParseStored(key, InvariantNumberText::FormatInt64(defaultValue), &InvariantNumberText::ParseInt64));
        } else if constexpr (row == Row::UInt64) {
            return static_cast<T>(
                ParseStored(key, InvariantNumberText::FormatUInt64(defaultValue), &InvariantNumberText::ParseUInt64));
        } else {
            const std::string text = ReadString(key, std::string());
            if (text.empty()) return defaultValue;
            if (const auto problem = Engine::JsonNesting::Problem(text))
                throw Engine::FormatException("Preference \"" + key + "\" does not hold JSON of the requested type: " + *problem);
            try {
                return nlohmann::json::parse(text).template get<T>();
            } catch (const nlohmann::json::exception& error) {
                throw Engine::FormatException("Preference \"" + key +
                                              "\" does not hold JSON of the requested type: " + error.what());
            }
        }
    }

    virtual void DeleteEntry(const std::string& key) = 0;

    // Writes every pending change of the underlying store to disk.
    virtual void Flush() = 0;

protected:
    // The three kinds of the underlying store; a missing key reads as the default.
    virtual std::int32_t ReadInt(const std::string& key, std::int32_t defaultValue) = 0;
    virtual void WriteInt(const std::string& key, std::int32_t value) = 0;
    virtual float ReadFloat(const std::string& key, float defaultValue) = 0;
    virtual void WriteFloat(const std::string& key, float value) = 0;
    virtual std::string ReadString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void WriteString(const std::string& key, const std::string& value) = 0;

private:
    template <class Parse>
    auto ParseStored(const std::string& key, const std::string& defaultText, Parse parse) {
        const std::string text = ReadString(key, defaultText);
        try {
            return parse(text);
        } catch (const Engine::OverflowException& error) {
            throw Engine::OverflowException("Preference \"" + key + "\": " + error.what());
        } catch (const Engine::FormatException& error) {
            throw Engine::FormatException("Preference \"" + key + "\": " + error.what());
        }
    }
};

}  // namespace Data

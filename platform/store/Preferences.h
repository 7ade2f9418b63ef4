// The player's preferences store: typed key-value pairs whose writes become durable at the next Flush.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace store {

// The stored type of a key. A read with another type than the key was stored with yields the default.
enum class eValueType { Int, Float, Double, Bool, String };

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual double GetDouble(std::string_view key, double defaultValue = 0.0) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetDouble(std::string_view key, double value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    // The type a key is stored with; nullopt for a missing key.
    virtual std::optional<eValueType> StoredType(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes every staged change in one transaction. On failure the staged changes stay in memory
    // for the next flush and false is returned.
    virtual bool Flush() = 0;
};

}  // namespace store

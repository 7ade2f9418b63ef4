// The typed values of a preferences store and the changes staged since its last flush. Every store
// shares these rules; a subclass only decides how Flush makes the staged changes durable.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/store/Preferences.h"
#include "platform/store/PrefsValue.h"

namespace store {

class StagedPreferences : public Preferences {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    double GetDouble(std::string_view key, double defaultValue = 0.0) const override;
    bool GetBool(std::string_view key, bool defaultValue = false) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetDouble(std::string_view key, double value) override;
    void SetBool(std::string_view key, bool value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    std::optional<eValueType> StoredType(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

protected:
    // Hashes std::string and std::string_view alike, so a lookup by view never builds a string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    struct Entry {
        PrefsValue value;
        bool staged = false;
    };
    using EntryMap = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    bool HasStagedChanges() const { return _hasStagedChanges; }
    // Whether DeleteAll was called since the last flush; it applies before the staged deletes and values.
    bool StagedDeleteAll() const { return _stagedDeleteAll; }
    const KeySet& StagedDeletes() const { return _stagedDeletes; }
    // Calls visit(key, value) for every value set since the last flush.
    void ForEachStagedValue(const std::function<void(const std::string&, const PrefsValue&)>& visit) const;
    // The staged changes became durable.
    void MarkFlushed();

    // Puts a value that is already durable, without staging it.
    void LoadValue(std::string key, PrefsValue value);
    const EntryMap& Entries() const { return _entries; }
    // Replaces every value with durable ones and forgets what was staged.
    void ResetTo(EntryMap entries);
    // Receives, once per key, the note that a key was read as another type than it is stored with: a
    // damaged value, which reads as the caller's default. The memory store used by tests has no log.
    virtual void ReportDamage(const std::string& /*note*/) const {}

private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    template <class T>
    void Set(std::string_view key, T value);
    Entry& StageEntry(std::string_view key);
    void ReportTypeMismatch(const std::string& key, const PrefsValue& stored, eValueType asked) const;

    EntryMap _entries;
    KeySet _stagedDeletes;
    bool _stagedDeleteAll = false;
    bool _hasStagedChanges = false;
    // Keys whose type mismatch was reported already: a read-out may ask several times a second.
    mutable KeySet _reportedMismatches;
};

}  // namespace store

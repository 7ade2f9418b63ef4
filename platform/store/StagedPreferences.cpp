/*
 * Keeps the typed values in a hash map and records what has changed since the last flush. Setters
 * mark their entry as staged, while deletes are kept apart in a key set or, for DeleteAll, a flag.
 * Reads see staged values at once, as there is only one map. A subclass writes the wipe, the
 * deletes and the staged values in that order, then calls MarkFlushed. Loaded values come in
 * through LoadValue or ResetTo and are not staged.
 */
#include "platform/store/StagedPreferences.h"

namespace store {

// The stored type must match exactly; nothing is converted. After SetInt("v", 3), GetFloat("v",
// 1.5f) reports a mismatch and returns 1.5.
template <class T>
T StagedPreferences::Get(std::string_view key, T defaultValue) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&it->second.value);
    if (value == nullptr) {
        ReportTypeMismatch(it->first, it->second.value, TypeOf(PrefsValue(std::in_place_type<T>)));
        return defaultValue;
    }
    return *value;
}

void StagedPreferences::ReportTypeMismatch(const std::string& key, const PrefsValue& stored,
                                           eValueType asked) const {
    // insert().second is true only for a key not seen before, which limits the note to one per
    // key. The set is not cleared by a flush or a delete.
    if (_reportedMismatches.insert(key).second) {
        ReportDamage("key '" + key + "' is stored as " + std::string(TypeName(TypeOf(stored))) +
                     " but read as " + std::string(TypeName(asked)) + "; it reads as the default");
    }
}

int StagedPreferences::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

float StagedPreferences::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

double StagedPreferences::GetDouble(std::string_view key, double defaultValue) const {
    return Get(key, defaultValue);
}

bool StagedPreferences::GetBool(std::string_view key, bool defaultValue) const {
    return Get(key, defaultValue);
}

std::string StagedPreferences::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        return std::string(defaultValue);
    }
    const std::string* value = std::get_if<std::string>(&it->second.value);
    if (value == nullptr) {
        ReportTypeMismatch(it->first, it->second.value, eValueType::String);
        return std::string(defaultValue);
    }
    return *value;
}

// A new entry holds int 0 until the caller stores its value, so each caller must do so at once. A
// staged delete of the same key is left in place, which is harmless because values are written
// after deletes.
StagedPreferences::Entry& StagedPreferences::StageEntry(std::string_view key) {
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        it = _entries.emplace(std::string(key), Entry{}).first;
    }
    it->second.staged = true;
    _hasStagedChanges = true;
    return it->second;
}

template <class T>
void StagedPreferences::Set(std::string_view key, T value) {
    // emplace with an explicit T replaces whatever was there, so a set may change the key's type
    // and no implicit conversion can pick another one.
    StageEntry(key).value.template emplace<T>(value);
}

void StagedPreferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void StagedPreferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void StagedPreferences::SetDouble(std::string_view key, double value) {
    Set(key, value);
}
void StagedPreferences::SetBool(std::string_view key, bool value) {
    Set(key, value);
}

void StagedPreferences::SetString(std::string_view key, std::string_view value) {
    PrefsValue& stored = StageEntry(key).value;
    // Assigning into the string already there reuses its buffer: rewriting a text of the same length
    // does not allocate.
    if (auto* text = std::get_if<std::string>(&stored)) {
        text->assign(value);
    } else {
        stored.emplace<std::string>(value);
    }
}

bool StagedPreferences::HasKey(std::string_view key) const {
    return _entries.find(key) != _entries.end();
}

std::optional<eValueType> StagedPreferences::StoredType(std::string_view key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? std::nullopt : std::optional(TypeOf(it->second.value));
}

void StagedPreferences::DeleteKey(std::string_view key) {
    auto it = _entries.find(key);
    if (it != _entries.end()) {
        _entries.erase(it);
    }
    // Staged even when the key is not in memory: a stored row that could not be read is still deletable.
    if (!_stagedDeleteAll) {
        _stagedDeletes.emplace(key);
    }
    _hasStagedChanges = true;
}

void StagedPreferences::DeleteAll() {
    _entries.clear();
    // The wipe makes earlier single deletes redundant. Values set after this call are staged as
    // usual and survive the flush.
    _stagedDeletes.clear();
    _stagedDeleteAll = true;
    _hasStagedChanges = true;
}

// Visits in hash order, handing out references into the map; `visit` must not add or remove
// entries.
void StagedPreferences::ForEachStagedValue(
    const std::function<void(const std::string&, const PrefsValue&)>& visit) const {
    for (const auto& [key, entry] : _entries) {
        if (entry.staged) {
            visit(key, entry.value);
        }
    }
}

void StagedPreferences::MarkFlushed() {
    for (auto& [key, entry] : _entries) {
        entry.staged = false;
    }
    _stagedDeletes.clear();
    _stagedDeleteAll = false;
    _hasStagedChanges = false;
}

void StagedPreferences::LoadValue(std::string key, PrefsValue value) {
    // Replaces an existing entry along with its staged flag, so loading over an unflushed change
    // would drop that change.
    _entries.insert_or_assign(std::move(key), Entry{std::move(value), false});
}

void StagedPreferences::ResetTo(EntryMap entries) {
    _entries = std::move(entries);
    // Also clears any staged flags that came in with the new entries.
    MarkFlushed();
}

}  // namespace store

// The latest entries a recorder keeps: at least KEEP and at most twice as many, the oldest dropped
// KEEP at a time, so that recording costs O(1) on average and a run of any length stays flat in memory.
// Tests read what the last steps recorded; totals that must stay exact are counted beside the window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace headless {

template <typename T>
class RecentWindow {
public:
    static constexpr size_t KEEP = 4096;

    void Add(T value) {
        if (_items.size() >= 2 * KEEP) {
            _items.erase(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(KEEP));
        }
        _items.push_back(std::move(value));
        ++_total;
    }
    // Oldest first.
    const std::vector<T>& Items() const { return _items; }
    // Everything ever added, dropped entries included.
    uint64_t Total() const { return _total; }
    void Clear() {
        _items.clear();
        _total = 0;
    }

private:
    std::vector<T> _items;
    uint64_t _total = 0;
};

}  // namespace headless

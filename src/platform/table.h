/*
 * Gives a fixed array and a vector the same index check: their [] operators pass through
 * checkedIndex, which returns a usable index or throws. Iterators and data() go round the check.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace detail {
[[noreturn]] void throwBadIndex(long long index, std::size_t size);

// A negative index turns into a huge unsigned number, so one comparison catches both ends: -1
// becomes the largest std::size_t. In a constant expression a bad index fails to compile, as
// throwBadIndex is not constexpr.
constexpr std::size_t checkedIndex(long long index, std::size_t size) {
    if (static_cast<std::size_t>(index) >= size) throwBadIndex(index, size);
    return static_cast<std::size_t>(index);
}
} // namespace detail

/// A fixed table that starts zeroed. A bad index throws std::out_of_range in every build.
template <class T, int N> struct Table {
    T items[N]{};

    constexpr T& operator[](long long index) { return items[detail::checkedIndex(index, N)]; }
    constexpr const T& operator[](long long index) const { return items[detail::checkedIndex(index, N)]; }
    static constexpr int size() { return N; }
    static constexpr bool has(long long index) { return index >= 0 && index < N; }
    constexpr void fill(const T& value) {
        for (T& item : items) item = value;
    }

    constexpr T* data() { return items; }
    constexpr const T* data() const { return items; }
    constexpr T* begin() { return items; }
    constexpr T* end() { return items + N; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + N; }
    bool operator==(const Table&) const = default;
};

/// A std::vector whose indices are checked like a Table's.
template <class T> class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    // Not explicit, so that a plain vector converts to a List by itself.
    List(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    // Hides the vector's own operator, which is not virtual: through a std::vector reference,
    // indexing is unchecked. decltype(auto) passes on just what the vector returns, including the
    // proxy of a vector of bool.
    decltype(auto) operator[](long long index) {
        return std::vector<T>::operator[](detail::checkedIndex(index, this->size()));
    }
    decltype(auto) operator[](long long index) const {
        return std::vector<T>::operator[](detail::checkedIndex(index, this->size()));
    }
    int count() const { return static_cast<int>(this->size()); }
    bool has(long long index) const { return index >= 0 && index < count(); }
};

using Bytes = List<std::uint8_t>;

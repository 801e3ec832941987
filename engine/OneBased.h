#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

// A fixed array indexed 1..N, so that code over decks, piles and slots reads like the rules
// it implements. Debug and sanitize builds stop at once on an index outside 1..N.
template <typename T, std::size_t N> class OneBased {
public:
    constexpr OneBased() = default;
    constexpr explicit OneBased(const std::array<T, N>& items)
        : items_(items) {}

    static constexpr std::size_t size() { return N; }

    constexpr T& operator[](std::size_t index) {
        check(index);
        return items_[index - 1];
    }
    constexpr const T& operator[](std::size_t index) const {
        check(index);
        return items_[index - 1];
    }

    constexpr auto begin() { return items_.begin(); }
    constexpr auto end() { return items_.end(); }
    constexpr auto begin() const { return items_.begin(); }
    constexpr auto end() const { return items_.end(); }

    friend constexpr bool operator==(const OneBased&, const OneBased&) = default;

private:
    static constexpr void check([[maybe_unused]] std::size_t index) {
#ifndef NDEBUG
        if (index < 1 || index > N) {
            std::fprintf(stderr, "OneBased: index %zu outside 1..%zu\n", index, N);
            std::abort();
        }
#endif
    }

    std::array<T, N> items_{};
};

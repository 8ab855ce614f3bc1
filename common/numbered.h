#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <utility>

namespace zulvara {

/// An array whose elements are numbered 1 to Count, as cells and rows are. Any other number throws std::out_of_range.
template <typename T, int Count>
class Numbered {
public:
    Numbered() = default;

    /// Builds element n in place as `make(n)`, so that the elements need not be movable.
    explicit Numbered(const std::invocable<int> auto& make)
        : Numbered(make, std::make_integer_sequence<int, Count>{}) {}

    T& operator[](int number) { return elements_.at(static_cast<std::size_t>(number) - 1); }
    const T& operator[](int number) const { return elements_.at(static_cast<std::size_t>(number) - 1); }

private:
    template <int... Index>
    Numbered(const auto& make, std::integer_sequence<int, Index...> /*indices*/) : elements_{make(Index + 1)...} {}

    std::array<T, Count> elements_{};
};

}  // namespace zulvara

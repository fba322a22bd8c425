#pragma once
// Included ahead of every file of the browser build: the standard library that ships with the
// WebAssembly compiler lacks a few C++20 pieces the code uses; they are given here from compiler
// built-ins, with the standard's meaning, and only where the library has none.
#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <type_traits>
namespace std {
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

// The range algorithms arrived in that library one release later; the few the code uses are
// given over whole ranges (no projections), as the standard defines them there.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
#include <algorithm>
#include <iterator>
namespace std::ranges {
inline constexpr auto find = [](auto&& r, const auto& value) { return std::find(std::begin(r), std::end(r), value); };
inline constexpr auto find_if = [](auto&& r, auto pred) { return std::find_if(std::begin(r), std::end(r), pred); };
inline constexpr auto any_of = [](auto&& r, auto pred) { return std::any_of(std::begin(r), std::end(r), pred); };
inline constexpr auto all_of = [](auto&& r, auto pred) { return std::all_of(std::begin(r), std::end(r), pred); };
inline constexpr auto none_of = [](auto&& r, auto pred) { return std::none_of(std::begin(r), std::end(r), pred); };
inline constexpr auto count = [](auto&& r, const auto& value) { return std::count(std::begin(r), std::end(r), value); };
inline constexpr auto count_if = [](auto&& r, auto pred) { return std::count_if(std::begin(r), std::end(r), pred); };
}  // namespace std::ranges
#endif

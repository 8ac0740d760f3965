#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Names for the computer's people.
namespace NameGenerator {

inline constexpr int DefaultLength = 7;

std::string GetName(int length = DefaultLength);
inline std::string CutName(std::string_view name, int length = DefaultLength) {
    return std::string(name.substr(0, length));
}
/// All of them, cut to the default length.
std::vector<std::string> ListClone();

}  // namespace NameGenerator

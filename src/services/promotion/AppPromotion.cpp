/*
 * Turns the server's JSON into a list of promoted apps with bounded, checked fields. Parse walks
 * the App array and reads members through small helpers, which answer a bad value with zero or
 * empty text instead of failing. Only a bad package name or type drops a whole entry.
 */
#include "services/promotion/AppPromotion.h"

#include "engine/base/Utf8.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

constexpr std::size_t LongestPackageName = 200;
constexpr std::size_t LongestLabel = 80;
constexpr std::size_t MostApps = 100;

std::string TextOf(const json& entry, const char* member) {
    const auto found = entry.find(member);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
}

int NumberOf(const json& entry, const char* member) {
    const auto found = entry.find(member);
    // The range is tested as a double before narrowing, so 3000000000 gives 0 and does not wrap to
    // a negative int.
    const bool fits = found != entry.end() && found->is_number_integer() && std::abs(found->get<double>()) <= INT32_MAX;
    return fits ? found->get<int>() : 0;
}

std::string LabelOf(const json& entry, const char* member) {
    // Cutting after decoding counts characters, not bytes, so a multi-byte character is never
    // split.
    auto label = Engine::Utf8::Decode(TextOf(entry, member)).substr(0, LongestLabel);
    std::ranges::replace_if(
        label, [](char32_t c) { return c < ' '; }, ' ');
    return Engine::Utf8::Encode(label);
}

std::string LinkOf(const json& entry, const char* member, std::initializer_list<std::string_view> schemes) {
    const std::string link = TextOf(entry, member);
    const bool isPlain = std::ranges::all_of(link, [](unsigned char c) { return c > ' ' && c < 0x7f; });
    return isPlain && std::ranges::any_of(schemes, [&](auto scheme) { return link.starts_with(scheme); }) ? link : "";
}

bool IsDottedIdentifier(std::string_view name) {
    const auto isAllowed = [](unsigned char c) { return c < 0x7f && (std::isalnum(c) || c == '_' || c == '.'); };
    // "a.b" passes; "ab", ".a", "a." and "a..b" do not. Empty text fails for want of a dot.
    return name.size() <= LongestPackageName && std::ranges::all_of(name, isAllowed) && name.find('.') != name.npos &&
           !name.starts_with('.') && !name.ends_with('.') && name.find("..") == name.npos;
}

}  // namespace

std::optional<AppPromotion> AppPromotion::Parse(std::string_view text) {
    // The parser and the destructor do not recurse, and nothing here copies a value, so depth does no harm.
    const json reply = json::parse(text, nullptr, false);
    // Text that does not parse yields a discarded value, which is no object either.
    if (!reply.is_object()) return {};
    AppPromotion promotion;
    const auto apps = reply.find("App");
    // An object without a list is still a valid answer, with no apps.
    if (apps == reply.end() || !apps->is_array()) return promotion;

    for (const json& entry : *apps) {
        const int type = NumberOf(entry, "Type");
        const std::string package = TextOf(entry, "PackageName");
        // An entry that is not an object has no members to find, so its package is empty and it is
        // skipped. The type must be checked before the cast below; a missing one counts as 0,
        // Image.
        if (!IsDottedIdentifier(package) || type < 0 || type > int(CreativeType::Video)) continue;
        promotion.App.push_back({NumberOf(entry, "Version"), NumberOf(entry, "Id"), package, LabelOf(entry, "Name"),
                                 LabelOf(entry, "Description"),
                                 LinkOf(entry, "Url", {"http://", "https://", "market://"}),
                                 LinkOf(entry, "Creative", {"http://", "https://"}), CreativeType(type)});
        if (promotion.App.size() == MostApps) break;
    }
    return promotion;
}

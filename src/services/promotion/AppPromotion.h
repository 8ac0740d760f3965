#pragma once

#include <optional>
#include <string>
#include <vector>

enum class CreativeType { Image, Gif, Video };

/// One promoted app. Parsing has made every field safe to use as it stands.
struct PromotionConfig {
    int Version = 0;  ///< Of the creative.
    int Id = 0;
    std::string PackageName;  ///< A dotted identifier, so it is harmless as a file name and is no key of the game's.
    std::string Name;
    std::string Description;
    std::string Url;       ///< http, https or market; else empty.
    std::string Creative;  ///< http or https; else empty.
    CreativeType Type = CreativeType::Image;

    bool operator==(const PromotionConfig&) const = default;
};

/// The list of other apps that the promotion server sends.
struct AppPromotion {
    std::vector<PromotionConfig> App;

    /// Anyone on the network can forge the text, so this is the one way in for live, cached and default lists.
    /// Nothing unless it is a JSON object; members of the wrong type keep their defaults, and unsafe entries are
    /// dropped.
    static std::optional<AppPromotion> Parse(std::string_view json);
};

/*
 * Joins the lists of all the clip files into one, on first use, and finds clips in it by name or
 * by family with a plain scan from the front.
 */
#include "content/art/clips/Clips.h"

#include <stdexcept>

namespace Clips {

const List& All() {
    static const List all = [] {
        List joined;
        for (auto file : {
                 Boxing,
                 Champions,
                 Everyday,
                 Gym,
                 Lifting,
                 Pumping,
                 Racing,
                 Reactions,
                 Slapping,
                 Sparring,
                 Sumo,
                 Date,
             }) {
            for (const auto& clip : file()) joined.push_back(clip);
        }
        return joined;
    }();
    return all;
}

// If two clips shared a name, the one earlier in All() would be returned.
Engine::ClipRef Named(std::string_view name) {
    for (const auto& clip : All())
        if (clip->name == name) return clip;
    throw std::invalid_argument("No clip is named " + std::string(name));
}

List Family(std::string_view family) {
    // The dot keeps families apart: "Slap" must not take in the clips of "SlapStance".
    std::string prefix = std::string(family) + '.';
    List variants;
    for (const auto& clip : All())
        if (clip->name.starts_with(prefix)) variants.push_back(clip);
    if (variants.empty()) throw std::invalid_argument("No clip's name starts with " + prefix);
    return variants;
}

}  // namespace Clips

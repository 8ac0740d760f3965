#pragma once

#include "content/art/people/Anatomy.h"
#include "content/art/people/Outfit.h"

#include <algorithm>
#include <array>
#include <vector>

/// What the parts of a body share while they are sculpted.
namespace People::Anatomy {

struct Budget {
    int trunk, head, hand;  ///< Triangles.
    int shoeSides;
    float error;  ///< In shoulder heights.
};
inline constexpr std::array<Budget, DetailCount> Budgets{{{5800, 1000, 520, 14, 0},
                                                          {3600, 650, 330, 12, 0.0027f},
                                                          {2300, 420, 200, 9, 0.0042f},
                                                          {1000, 200, 90, 6, 0.012f},
                                                          {210, 64, 12, 4, 0.031f}}};

/// Collects the bones that pull on a vertex.
class Pulls {
public:
    struct Link {
        int bone;
        float takesOver;  ///< The share that it takes from all the bones before it.
    };

    /// Spreads `share` along a chain of bones.
    Pulls& Chain(float share, int root, std::initializer_list<Link> links = {}) {
        for (auto link = std::rbegin(links); link != std::rend(links); ++link) {
            pulls.emplace_back(share * link->takesOver, link->bone);
            share *= 1 - link->takesOver;
        }
        pulls.emplace_back(share, root);
        return *this;
    }

    Engine::SkinWeights Strongest() {
        Engine::SkinWeights skin;
        pulls.resize(std::max(pulls.size(), skin.bones.size()));
        std::ranges::sort(pulls, std::greater());
        float total = pulls[0].first + pulls[1].first + pulls[2].first + pulls[3].first;
        for (std::size_t i = 0; i < skin.bones.size(); ++i) {
            skin.weights[i] = pulls[i].first / total;
            skin.bones[i] = std::uint8_t(pulls[i].second);
        }
        return skin;
    }

private:
    std::vector<std::pair<float, int>> pulls;
};

inline Engine::MeshData Painted(Engine::MeshData mesh, Outfit::Swatch swatch) {
    for (Engine::Vertex& vertex : mesh.vertices) vertex.uv = Outfit::Uv(swatch);
    return mesh;
}

inline Engine::MeshData FixedTo(int bone, Engine::MeshData mesh) {
    mesh.skin.assign(mesh.vertices.size(), Pulls().Chain(1, bone).Strongest());
    return mesh;
}

/// Both hands and both shoes, or bare feet, skinned to the wrists and ankles.
void AddHandsAndShoes(const Body& body, int level, Engine::MeshData& mesh);

}  // namespace People::Anatomy

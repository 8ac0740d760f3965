#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// The root of a user interface. What is below it is drawn in sibling order, later over earlier.
class Canvas final : public Widget {
public:
    enum class Space {
        Screen,  ///< Fills the screen. One inside another keeps its rectangle and only changes the order.
        World    ///< Stands in the scene, read by a camera that looks along its +z; scale the object to size it.
    };

    int sortingOrder = 0;  ///< Higher screen canvases lie on top.
    bool facesCamera = false;

    explicit Canvas(Space space = Space::Screen, int sortingOrder = 0) : sortingOrder(sortingOrder), space(space) {}

    bool IsInWorld() const { return space == Space::World; }
    /// The live screen canvases, bottom first.
    static std::vector<Ref<Canvas>> OnScreen();
    /// Fits canvases to the screen and the camera and runs the layouts; the World calls it once a step.
    static void LayOutAll();

private:
    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fit();

    Space space;
};

/// Fades or locks everything below it.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;  ///< Off, touches pass through all of it.
};

/// Shows, and lets a finger reach, only what is inside its rectangle.
class Mask final : public Widget {};

}  // namespace Engine

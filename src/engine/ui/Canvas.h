#pragma once

#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

class Camera;
class Graphic;

/// The root of a user interface. What is below it is drawn in sibling order, later over earlier.
class Canvas final : public Widget {
public:
    enum class Space {
        Screen,  ///< Fills the screen. One inside another keeps its rectangle and only changes the order.
        World    ///< Stands in the scene, read by a camera that looks along its +z; scale the object to size it.
    };

    int sortingOrder = 0;  ///< Higher screen canvases lie on top.
    bool facesCamera = false;
    /// One in the world that faces the camera slides sideways, what it draws wholly out from under the live
    /// obstructions of the screen and in from its sides, so that neither the controls at the edges nor the edges
    /// themselves hide any of it, though never so far that it no longer stands over its own point: farther under an
    /// obstruction, it fades out where it is instead, and already on its way there, so that it is gone by the time it
    /// arrives. Once faded, it shows again only where it can keep clear with room to spare. While its own point is
    /// off the screen, it slides wholly off. Under an obstruction that drifts, it fades where it stands. Enabled, it
    /// starts shown or faded as it stands, rather than fade out for a moment under what hides it.
    bool keepsClear = false;
    /// One in the world that stays apart rises over any other that does and that is nearer the camera, where the two
    /// would meet on the screen, so that the names over a crowd stack rather than cover one another.
    bool staysApart = false;
    /// Above 0, one in the world fades out within this many metres of the camera, as a name tag does when its walker
    /// passes close by, rather than filling the screen.
    float fadesWithin = 0;
    /// Above 0, one in the world fades out while its first label would show its letters smaller than this, in the
    /// screen's units, as a name over someone far off does rather than show as a smudge that nobody can read.
    float fadesBelow = 0;
    /// One in the world is drawn over the scene rather than into it, so that nothing that passes between it and the
    /// camera hides it, as a name over a crowd that balloons drift over.
    bool showsThrough = false;
    /// Above 0, one in the world grows about its own point wherever the camera would see each of its units smaller
    /// than this many units of a screen canvas, so that the text on one far off reads as well as on one near by.
    float leastScale = 0;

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
    /// Back where it stood before KeepClear or KeepApart moved it, unless something else has moved it since.
    void GoHome();
    /// Whether its point was clear of the obstructions.
    bool KeepClear(const Camera& camera);
    /// Whether what it draws can keep clear of what the obstructions that stand cover and in from the sides of the
    /// screen, and the move that does so, and whether it then stands clear of those that drift.
    static bool KeepOut(const Rect& drawn, const std::vector<Rect>& covered, const std::vector<Rect>& drifting,
                        Vec2& move);
    static void KeepApart(const Camera& camera);
    void Fade(const Camera& camera, bool isClear);
    void KeepLegible();
    /// How many units of the screen one of its own units shows as, where the camera sees it now.
    float ShownPerUnit() const;
    /// How large its first label's letters show on the screen, in the screen's units.
    float LetterSize() const;

    Space space;
    Vec3 home{0};    ///< Where GoHome last found it, in its parent,
    Vec3 placed{0};  ///< and where KeepClear and KeepApart put it.
    float shownClear = -1;
    Rect lastDrawn{};    ///< Where KeepClear found what it draws in the last step, before it moved it.
    Vec3 madeScale{0};   ///< Its scale before KeepLegible grew it,
    Vec3 grownScale{0};  ///< and the scale that it gave it, unless something else has scaled it since.
};

/// Fades what is below it, meshes and world canvases alike, out while its face would show cut, partly past a side of
/// the screen, under or hard against a live obstruction, or behind another that shows nearer the camera, and in again
/// once all of it is clear: a signpost or a shop's name, which cannot move aside, so reads whole or not at all,
/// however near or far the camera stands and whatever the screen's shape. As its face moves across the screen, it
/// looks ahead by as long as it takes to fade out, so that it is gone by the time it would reach what would cut it.
class ShowsWhole final : public Component {
public:
    /// In its object's space. Left empty, it is the text of the first label below, or else the object's own frame.
    Rect face{};
    /// At the end of a step, once the camera has moved and the screen is laid out; LayOutAll calls it.
    static void JudgeAll();
    /// From 0, wholly faded, to 1.
    float Shown() const { return shown; }
    /// Where its face stands on the screen; empty while it is behind the camera.
    Rect FaceOnScreen(const Camera& camera) const;

    /// The least gap between its face and an obstruction, so that it never sits crammed against a button.
    static constexpr float Clearance = 8;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Whether all of this area of the screen is clear, of the sides, the obstructions and `nearer`.
    bool IsClear(const Rect& area, const std::vector<Rect>& nearer) const;
    void Show(float alpha);

    float shown = -1;  ///< Below 0 until first judged, so that it starts as it stands.
    Rect lastFace{};   ///< Where its face stood when last judged.
};

/// The box round what the graphics below `root` draw on the screen, each label only as wide and high as its text,
/// leaving out those fainter than `faintest`.
Rect Drawn(const Object& root, float faintest = 0);

/// The graphics of the screen's canvases that draw on this point, bottom first as they are drawn, each label only
/// where its text is, leaving out those fainter than `faintest` as they show, faded by the groups above them, and those
/// that a mask cuts away from it.
std::vector<Ref<Graphic>> DrawnAt(Vec2 point, float faintest = 0);

/// Marks a widget of the screen, such as a column of buttons at its edge, that world canvases which keep clear slide
/// out from under toward the middle.
class Obstruction final : public Widget {
public:
    /// One that drifts about the screen, as a bubble that wanders over the scene, is nothing to slide out from under,
    /// as it moves on: a world canvas that keeps clear fades out under it instead, and already before it arrives.
    /// Nothing else gives way to it, and it is measured as it stands, unsettled, and where it is going.
    bool drifts = false;

    /// Its own rectangle on the screen and that of all that is drawn below it, such as a hint beside one of its
    /// buttons, unless faintly. An edge that draws back by less than `Settle` stays where it was, so that what keeps
    /// clear of a hint that pulses holds still rather than sway with it. One that drifts covers too where it will
    /// be by the time what fades under it has faded, if it goes on as it went since the last step.
    /// It is measured once a step and once again after each layout of the screen, however many ask.
    Rect Covered();
    /// The screen has been laid out anew: what each covers is measured again when next asked.
    static void Remeasure() { ++layouts; }
    /// Whether a live one that stands covers any of this area of the screen.
    static bool AnyCovers(const Rect& area);
    /// What each live one that stands covers, for whatever weighs many places against them at once.
    static std::vector<Rect> AllCovered();
    /// What each live one that drifts covers.
    static std::vector<Rect> AllDrifting();
    /// Whether a live one that stands draws on any of this area as it now stands, unless faintly, each label only
    /// where its text is.
    static bool AnyDraws(const Rect& area);

    static constexpr float Settle = 32;
    static constexpr float FaintAlpha = 0.7f;

private:
    void OnEnable() override;
    void OnDisable() override;

    static std::vector<Rect> AllThat(bool drift);

    Rect settled;
    Rect at{}, before{};  ///< Of one that drifts, where it stood as last measured, and in the step before.
    static inline std::int64_t layouts = 0;
    std::pair<std::int64_t, std::int64_t> measured{-1, -1};  ///< The step and the layout in which it was measured.
};

/// Fades or locks everything below it.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;  ///< Off, touches pass through all of it.
};

/// Scales its object evenly with a screen taller than 16:9, up to `most`, so that something that cannot show more
/// at 4:3 at least reads larger there.
class GrowsWithHeight final : public Widget {
public:
    float most = 1.5f;

private:
    void OnEnable() override { Grow(); }
    void LateUpdate() override { Grow(); }
    void Grow();
};

/// Shows, and lets a finger reach, only what is inside its rectangle.
class Mask final : public Widget {};

}  // namespace Engine

#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"

class TweenAnimation;
struct CityBuilderMap;

/// One map's tile in the carousel.
class MapSelectElementUI final : public Engine::Widget {
public:
    Engine::Ref<Engine::Image> iconDisplay;
    Engine::Ref<Engine::Label> nameDisplay;
    Engine::Ref<TweenAnimation> selectAnimation;
    bool unlocked = false;

    void SetUp(const CityBuilderMap& map);
    void Lock();
    void Unlock();
    void Select();
    void Deselect();

private:
    void OnDisable() override;
};

/// A scroll view that does not coast, and tells when a finger takes hold of it and lets go.
class MapCarousel final : public Engine::ScrollView, public Engine::IPointerHandler {
public:
    Engine::Event<> onPressed, onReleased;

    MapCarousel() { direction = Direction::Horizontal; }

private:
    void OnPointerDown(const Engine::PointerEvent& /*event*/) override { onPressed(); }
    void OnPointerUp(const Engine::PointerEvent& /*event*/) override { onReleased(); }
    void OnEndDrag(const Engine::PointerEvent& event) override;
};

/// The choice of map. It starts switched on, and closes itself once it has bound its buttons.
class MapSelectUI final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> returnBtn, openBtn, selectBtn;
    Engine::Ref<Engine::Label> selectMsg;
    Engine::TemplateOf<MapSelectElementUI> elementPrefab;
    Engine::Ref<MapCarousel> scrollRect;  ///< Its content has a row layout, and is anchored by its left edge.

    void Open();
    void Close() { SetActive(false); }
    void SelectMap();
    void UnlockMap(int index) { elements.at(index)->Unlock(); }
    void SnapToNearestElement();
    /// Clamped to the tiles that there are.
    void SnapToElement(int index);

private:
    void Start() override;
    void Init();
    void OnPressed();
    void UpdateSelectStatus();

    std::vector<Engine::Ref<MapSelectElementUI>> elements;
    float stride = 1;    ///< From one tile to the next.
    int currentMap = 0;  ///< The tile in focus.
    Engine::Tween snapTween;
};

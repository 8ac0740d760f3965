/*
 * Lays the maps out as a row of tiles and keeps one in focus, which the select button enters if it
 * is unlocked. Init builds the tiles and computes `stride`, on which the positions rest: tile i is
 * centred when the content's x is -i * stride. A press stops the snap and drops the focus; the
 * release rounds to the nearest tile and focuses that.
 */
#include "modes/city/MapSelectUI.h"

#include "core/effects/TweenAnimation.h"
#include "engine/ui/Layout.h"
#include "modes/city/CityBuilderMapManager.h"

using namespace Engine;

void MapSelectElementUI::SetUp(const CityBuilderMap& map) {
    iconDisplay->sprite = map.icon;
    nameDisplay->text = map.name;
}

void MapSelectElementUI::Lock() {
    unlocked = false;
    iconDisplay->color = Black;
}

void MapSelectElementUI::Unlock() {
    unlocked = true;
    iconDisplay->color = White;
}

void MapSelectElementUI::Select() { selectAnimation->Play(); }

void MapSelectElementUI::Deselect() { selectAnimation->PlayBackwards(); }

void MapSelectElementUI::OnDisable() { selectAnimation->Rewind(); }

void MapCarousel::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    // Cleared after the base has ended the drag, so that no leftover speed works against the snap.
    velocity = 0;
}

void MapSelectUI::Start() {
    returnBtn->onClick.Add(this, &MapSelectUI::Close);
    openBtn->onClick.Add(this, &MapSelectUI::Open);
    selectBtn->onClick.Add(this, &MapSelectUI::SelectMap);
    scrollRect->onPressed.Add(this, &MapSelectUI::OnPressed);
    scrollRect->onReleased.Add(this, &MapSelectUI::SnapToNearestElement);
    Init();
    // Comes last, since Open needs the tiles and the stride that Init prepares.
    Close();
}

void MapSelectUI::Init() {
    RectTransform& content = *scrollRect->content;
    for (const CityBuilderMap& map : CityBuilderMapManager::Instance()->maps) {
        auto tile = elementPrefab.Instantiate(&content);
        tile->SetUp(map);
        // The first map is open even without a save, or a new player could enter none.
        elements.empty() || map.HasSave() ? tile->Unlock() : tile->Lock();
        elements.push_back(tile);
    }

    // With one tile in the middle, a quarter of each neighbour shows.
    const Vec2 tile = elements.at(0)->Frame().Size();
    const float count = float(elements.size());
    // A view 800 wide with tiles of 400 gives 400 - 300 = 100. The padding below is then 200, so
    // the first tile spans 200 to 600 and the next begins at 700, showing 100 of its 400.
    const float spacing = scrollRect->Frame().Size().x * 0.5f - tile.x * 0.75f;
    Layout& row = *content.Get<Layout>();
    row.spacing.x = spacing;
    row.padding.x = std::trunc(spacing + tile.x * 0.25f);
    // Room for the tiles, the gaps between them and the padding at both ends: three such tiles
    // need 400 * 3.5 + 100 * 4 = 1800.
    content.SetSize({tile.x * (count + 0.5f) + spacing * (count + 1), tile.y});
    stride = tile.x + spacing;
}

void MapSelectUI::Open() {
    SetActive(true);
    // A snap still running would pull the content away from the position set below.
    snapTween.Kill();
    currentMap = CityBuilderMapManager::Instance()->currentMapIndex;
    RectTransform& content = *scrollRect->content;
    content.SetAnchoredPosition({-float(currentMap) * stride, content.AnchoredPosition().y});
    UpdateSelectStatus();
}

void MapSelectUI::OnPressed() {
    snapTween.Kill();
    elements[currentMap]->Deselect();
}

void MapSelectUI::SnapToNearestElement() {
    // With a stride of 500, an x of -740 gives 1.48 and so tile 1.
    SnapToElement(RoundToInt(-scrollRect->content->AnchoredPosition().x / stride));
}

void MapSelectUI::SnapToElement(int index) {
    constexpr float SnapSeconds = 0.2f;
    currentMap = std::clamp(index, 0, int(elements.size()) - 1);
    snapTween.Kill();
    snapTween = Tweens::AnchoredMoveAxis(scrollRect->content, 0, -float(currentMap) * stride, SnapSeconds);
    UpdateSelectStatus();
}

void MapSelectUI::UpdateSelectStatus() {
    MapSelectElementUI& tile = *elements[currentMap];
    selectBtn->interactable = tile.unlocked;
    selectMsg->text = tile.unlocked ? "ENTER" : "LOCKED";
    tile.Select();
}

void MapSelectUI::SelectMap() { CityBuilderMapManager::Instance()->LoadMap(currentMap); }

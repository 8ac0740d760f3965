/*
 * Runs one showing of the leaderboard. After a short delay ScrollContent has the board filled and
 * starts InfiniteScroll, which moves the rows down and recycles the bottom one until its time is
 * up. Its ended event then brings EndBxh, which gives the player a row and saves that row's rank.
 * Leaving early skips EndBxh, so the button handler works out a rank itself.
 */
#include "meta/rank/ScrollContent.h"

#include "characters/Surroundings.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {

constexpr float OpeningSeconds = 0.1f;
constexpr float LiftedScale = 1.1f;
constexpr float LandingSeconds = 0.05f;
constexpr Color PlayerNameColor = Rgb(0x38ff00);

}  // namespace

void InfiniteScroll::Settle() {
    timeScroll = drop = 0;
    PlaceRows();
}

void InfiniteScroll::Update() {
    if (!IsScroll()) return;
    timeScroll -= Time::Delta();
    if (!IsScroll()) {
        // Settles before the event, so that listeners find the rows at rest and IsScroll false.
        Settle();
        return ended();
    }
    // With a pitch of 100, a drop of 130 recycles one row and leaves 30, so the motion shows no
    // jump. A long frame may recycle several. The pitch must be above zero, or the loop would not
    // end.
    for (drop += speed * Time::Delta(); drop >= pitch; drop -= pitch) fakeBxh->Recycle();
    PlaceRows();
}

void InfiniteScroll::PlaceRows() const {
    float y = bottomY - drop;
    for (const auto& row : fakeBxh->rows) row.background->Frame().SetAnchoredPosition({0, std::exchange(y, y + pitch)});
}

void ScrollContent::Awake() {
    btnNext->onClick.Add(this, &ScrollContent::OnClickBtnNext);
    btnClose->onClick.Add(this, &ScrollContent::OnClickBtnNext);
    infinite->ended.Add(this, &ScrollContent::EndBxh);
}

void ScrollContent::OnEnable() {
    imgYou->SetLocalScale(LiftedScale);
    btnNext->SetActive(false);
    // Ends a climb left over from an earlier showing; the next one begins only once ShowBxh has
    // filled the rows.
    infinite->Settle();
    After(OpeningSeconds, [this] {
        fake->ShowBxh();
        imgYou->SetActive(true);
        infinite->Begin();
    });
}

void ScrollContent::EndBxh() {
    Tweens::Scale(imgYou, 1, LandingSeconds).OnComplete(this, [this] {
        imgYou->SetActive(false);
        for (Ref<ParticleSystem> effect : particles) effect->Play();
    });
    btnNext->SetActive(true);
    SetSttYou(PlayerRow);
}

void ScrollContent::SetSttYou(int id) {
    // Throws if there are fewer than three rows, as PlayerRow is 2.
    const FakeBxhGlobal::Row& row = fake->rows.at(id);
    row.background->sprite = spriteYou;
    row.textName->color = PlayerNameColor;
    row.textName->text = PlayerDataManager::GetDataNameYou();
    PlayerDataManager::SetDataSttYou(row.data.stt);
}

void ScrollContent::OnClickBtnNext() {
    if (infinite->IsScroll()) {
        Log::Error("ca;;");
        // The climb was cut short, so the rank is moved as if it had finished: 5000 with a
        // countRank of 300 and a draw of 70 gives 4630.
        PlayerDataManager::SetDataSttYou(std::max(PlayerDataManager::GetDataSttYou(), 0) - fake->countRank -
                                         Random::Range(50, 100));
    }
    PlayButtonSound();
    Screens().OpenBxhGlobal(false);
    // Clears every row, because Recycle reorders them without touching sprite or colour, and the
    // marked one would turn up elsewhere in the next climb.
    for (const auto& row : fake->rows) {
        row.background->sprite = iconDefault;
        row.textName->color = White;
    }
}

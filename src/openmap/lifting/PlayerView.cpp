/*
 * Shows the player's muscle, height and record, and moves the camera as he grows. A lift sets new
 * goals through SetHighScore and HoldCamera, while UpdateGauge and UpdateCamera follow up frame by
 * frame. tmpFt is the height on show and runs behind the real one during the count; _numberFt is
 * the record and does not fall. The "tap to grow" label has its own pair of animations, which
 * replace one another.
 */
#include "core/base/Calculation.h"
#include "core/effects/UiMuscleUp.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/OpenMap.h"
#include "openmap/lifting/Player.h"
#include "openmap/lifting/UiHighScore.h"

#include <fmt/core.h>

using namespace Engine;

namespace {

constexpr std::size_t MostFloatingTexts = 10;
constexpr float BaseHeight = 5.53f;
constexpr float CountSeconds = 0.3f;
constexpr float CameraRate = 3.6f;
constexpr float LabelScale = 1.2f;
constexpr Color FaintGauge = White.WithAlpha(50.0f / 255);
constexpr Color RecordGauge{0, 1, 0, 1};

UiMainLobby& Lobby() { return *Screens().UiMainLobby; }

// Both texts get the same height, as ShowRecordLook leaves one of them visible.
void ShowHeight(float ft) {
    Lobby().txtHighScore->text = Player::FormatFt(ft) + "ft";
    Lobby().txtHighScoreRecord->text = Player::RecordText(ft);
}

/// While he stands at his record, the gauge's two markers are one.
void ShowRecordLook(bool isRecord) {
    SwitchAll(!isRecord, {Lobby().imgHighScoreRecord, Lobby().txtHighScore});
    Lobby().txtHighScoreRecord->SetActive(isRecord);
    Lobby().imgHighScore->color = isRecord ? RecordGauge : FaintGauge;
}

}  // namespace

void Player::ShowMuscle() {
    Lobby().txtNumberMuscle->text = Calculation::FormatValue(_muscle);
    Lobby().txtGetMoney->text = "Get " + Lobby().txtNumberMuscle->text;
}

void Player::FloatGain() {
    // One text is added per call until there are ten, in step with indexUi, so the index is valid
    // from the first call. After that the oldest is used again.
    if (uiMuscleUps.size() < MostFloatingTexts) uiMuscleUps.push_back(UiMuscleUp.Instantiate(Lobby().posSpawn));
    Ref<::UiMuscleUp> text = uiMuscleUps[indexUi];
    indexUi = (indexUi + 1) % MostFloatingTexts;
    // Off and on, so that one still afloat starts its time anew.
    text->SetActive(false);
    text->SetActive(true);
    text->SetUiMuscleUp(Gain(), Lobby().posSpawn);
}

float Player::GetHighScore() const {
    // Uses the size he is growing to, not the present one. With the marker at 2.93 and a scale of
    // 1 this gives 2.93 + 13 - 10.4 = 5.53.
    return float(RoundToInt(objFt->Position().y * 100)) * 0.01f + scaleTarget.x * 1.3f * 10 - 10.4f;
}

std::string Player::FormatFt(float ft) {
    const std::string text = fmt::format("{:.2f}", ft);
    // Drops a leading zero: 0.75 becomes ".75", while 10.20 stays as it is.
    return text.starts_with("0.") ? text.substr(1) : text;
}

std::string Player::RecordText(float ft) { return "HIGH\nSCORE\n" + FormatFt(ft) + "ft"; }

void Player::InitHighScore() {
    _numberFt = PlayerDataManager::GetHighScore();
    // The marker hangs below this parent, so it must have his size before the height is read.
    objFt->Parent()->SetLocalScale(Owner().LocalScale());
    tmpFt = GetHighScore();
    ShowHeight(tmpFt);
    SetUiHighScore(tmpFt);
}

void Player::SetHighScore() {
    objFt->Parent()->SetLocalScale(scaleTarget);
    const float ft = GetHighScore();
    if (!tweenerFt)
        tweenerFt = Tweens::Float(this, tmpFt, ft, CountSeconds, [this](float shown) { ShowHeight(tmpFt = shown); });
    // Starts from the number on show, so a quick second lift counts on without a jump.
    tweenerFt.Restart(tmpFt, ft);
    SetUiHighScore(ft);
}

void Player::SetUiHighScore(float high) {
    // Equalling the record is enough: at a record of 12, both 12 and 12.5 get the record look, and
    // 12.5 becomes the new record.
    ShowRecordLook(high >= _numberFt);
    _numberFt = std::max(_numberFt, high);
}

void Player::ResetHighScore() {
    objFt->Parent()->SetLocalScale(1);
    // A count still running would overwrite tmpFt and the texts set below.
    tweenerFt.Pause();
    tmpFt = BaseHeight;
    // Repeats BaseHeight as text, so the two have to change together.
    Lobby().txtHighScore->text = " 5.53ft";
    Lobby().txtHighScoreRecord1->text = RecordText(_numberFt);
    ShowRecordLook(false);
}

void Player::UpdateGauge() {
    for (auto marker : {Lobby().imgHighScore, Lobby().imgHighScoreRecord})
        marker->Get<UiHighScore>()->SetHighScore(pointHighScores.at(idModel), tmpFt, _numberFt);
}

void Player::SetFollowCamera() {
    // Ends any hold, so the camera sets off at the next UpdateCamera.
    timeCameraMove = 0;
    cameraMove->SetActive(true);
}

void Player::SettingCamLifting() { cameraMove->SetPosition(mainCamera->Position()); }

// With timer at 2, a new hold is granted only once the counter is below -2; until then the camera
// keeps moving, however fast he lifts.
void Player::HoldCamera() {
    // Counted from the first of a run of quick lifts, which would otherwise hold it for good.
    if (timeCameraMove < -timer) timeCameraMove = timer;
}

void Player::UpdateCamera() {
    if (Time::CountDownTo0(timeCameraMove))
        cameraMove->SetPosition(Lerp(cameraMove->Position(), mainCamera->Position(), Time::Delta() * CameraRate));
}

void Player::PulseTapToGrow() {
    ObjectRef label = Manager().objTxtTabGrow;
    // TapGrow animates the same label, and two animations would fight over its scale.
    Tweens::Kill(label);
    label->SetLocalScale(LabelScale);
    tween = Tweens::Scale(label, 1, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopMode::Yoyo);
}

// Zooming in stops the pulse and leaves the label at 1. Zooming out brings it to 1.2, the size at
// which the pulse begins, so it resumes without a jump.
void Player::TapGrow(bool isZoomIn) {
    ObjectRef label = Manager().objTxtTabGrow;
    Tweens::Kill(label);
    if (isZoomIn)
        Tweens::Scale(label, 1, 0.1f);
    else
        Tweens::Scale(label, LabelScale, 0.25f).OnComplete(this, &Player::PulseTapToGrow);
}

void Player::OnDisable() {
    tween.Kill();
    // GameManager may already be gone when the scene is torn down.
    if (GameManager::Instance()) Manager().objTxtTabGrow->SetLocalScale(LabelScale);
}

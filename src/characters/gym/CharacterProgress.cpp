/*
 * Loads, recomputes, raises and saves the player's progress. SetInfoHuman has to run first,
 * because SaveDataInfo writes nothing until a record has been loaded. UpdateParam builds health,
 * attack and coin income anew from the machine levels, while GainExp adds experience and lets
 * LevelUpgrade move him up a stage. The totals are passed on to UiInfoHuman as they change.
 */
#include "characters/Surroundings.h"
#include "characters/gym/UiInfoHuman.h"
#include "core/data/GymData.h"
#include "core/save/SaveData.h"
#include "engine/ui/Label.h"
#include "meta/lobby/CheckUnlock.h"
#include "meta/lobby/UiMainLobby.h"
#include "meta/quest/QuestController.h"
#include "meta/unlock/UiPopupNotifyUnlock.h"
#include "services/analytics/Analytics.h"

using namespace Engine;

namespace {

constexpr int FirstCoinUp = 3;

const std::vector<DataHumanUp>& Stages() { return Manager().DataHuman->dataHumanUps; }
int LastStage() { return int(Stages().size()) - 1; }

}  // namespace

std::int64_t CharacterState::COIN() { return Manager().Profile.GetGold(); }

int CharacterState::GEM() { return Manager().Profile.GetGem(); }

void CharacterState::SetInfoHuman() {
    for (GameActionId machine : GymMachines) {
        const int lastLevel = int(Manager().DataUpgrade->GetLevelUpgrades(machine).size()) - 1;
        // UpdateParam reads a row for each level up to this one, so a saved level outside the
        // table is brought back into it.
        LevelOf(machine) = std::clamp(PlayerDataManager::GetDataUpgrade(machine), 0, lastLevel);
        ItemIndexOf(machine) = std::max(PlayerDataManager::GetIdItemGym(machine), 0);
    }

    // The machine levels must be loaded by now, since the default _expUp is taken from LevelSum.
    const DataInfo record = PlayerDataManager::GetDataInfo().value_or(
        DataInfo{._expUp = LevelSum() + 1, ._coinUp = FirstCoinUp, ._hp = HP_CONST, ._atk = ATK_CONST});
    _gymStatus = TypeGym(record._gymStatus);
    // With ten stages the last index is 9. A saved 10 means that all is finished, and _level is
    // then held at 9.
    isMaxLevel = record._level > LastStage();
    _level = std::clamp(record._level, 0, LastStage());
    // A record without a goal, or one past the last stage, takes its goal from the stage table.
    _expMax = record._expMax > 0 && !isMaxLevel ? record._expMax : Stages()[_level].expLevel;
    _exp = isMaxLevel ? _expMax : record._exp;
    _expUp = record._expUp;
    _coinUp = record._coinUp;
    _hp = _hpMax = record._hp;
    _atk = record._atk;
    hasLoadedProgress = true;

    ShowStats();
    ShowLevel();
}

void CharacterState::SaveDataInfo() {
    // Saving before the load would write unloaded values over the player's record.
    if (!hasLoadedProgress) return;
    // A level past the last stage is how the record says that there is no more to gain.
    PlayerDataManager::SetDataInfo({._level = isMaxLevel ? LastStage() + 1 : _level,
                                    ._exp = _exp,
                                    ._expMax = _expMax,
                                    ._expUp = _expUp,
                                    ._coinUp = _coinUp,
                                    ._hp = _hpMax - hpLent,
                                    ._atk = _atk});
    for (GameActionId machine : GymMachines) {
        PlayerDataManager::SetDataUpgrade(machine, LevelOf(machine));
        PlayerDataManager::SetIdItemGym(machine, ItemIndexOf(machine));
    }
}

void CharacterState::UpdateParam() {
    _hpMax = _coinUp = 0;
    _atk = ATK_CONST;
    for (GameActionId machine : GymMachines) {
        const auto& rows = Manager().DataUpgrade->GetLevelUpgrades(machine);
        // The rows add up and the current level is included: level 2 sums rows 0, 1 and 2, and
        // level 0 still gives row 0.
        for (int level = 0; level <= LevelOf(machine); ++level) {
            _hpMax += rows.at(level).hpUp;
            _atk += rows.at(level).atkUp;
            _coinUp += rows.at(level).goldUp;
        }
    }
    _hp = _hpMax;
    _expUp = LevelSum() + 1;
    ShowStats();
    Screens().UiMainLobby->ResetRewardBtnAds();
}

void CharacterState::SetX2HP() {
    // Notes how much of the maximum is borrowed, so that SaveDataInfo can take it off again. From
    // 100, one call gives 200 with 100 lent and a second gives 400 with 300 lent; 100 is saved
    // both times.
    hpLent += _hpMax;
    _hp *= 2;
    _hpMax *= 2;
}

void CharacterState::SetEXP(std::int64_t exp) {
    // The new total is turned into a gain, so that it passes the same cap and level check as
    // training does.
    GainExp(exp - _exp);
    SaveDataInfo();
}

void CharacterState::GainExp(std::int64_t gain) {
    // Added in 64 bits and capped at the largest int, so a huge gain cannot wrap round to a
    // negative total.
    _exp = int(std::min<std::int64_t>(_exp + gain, std::numeric_limits<int>::max()));
    if (isMaxLevel) return;
    Screens().UiInfoHuman->SetExp(_exp, _expMax);
    if (CheckLevel()) LevelUpgrade();
}

void CharacterState::LevelUpgrade() {
    // Filling the last stage's goal does not raise _level; it only marks the player as finished.
    if (_level == LastStage()) {
        isMaxLevel = true;
        ShowLevel();
        return;
    }
    ++_level;
    Analytics::LogLevelUpgradePlayer(_level + 1);
    Screens().UiPopupNotifyUnlock->SetNotifyMode(TYPE_MODE_UNLOCK());
    Manager().CheckUnlock->CheckLevelUnlock(_level);
    // The surplus carries over: 130 against a goal of 100 leaves 30. The old goal must be taken
    // off before the next line replaces it.
    _exp -= _expMax;
    _expMax = Stages()[_level].expLevel;
    ShowLevel();
    SaveDataInfo();

    CreateModelLevel();
    Manager().PlayFxFireworks();
    PlaySound(OtherSound::LevelUp);
    // The model has just been made anew, so a player at a machine needs his exercise set up again.
    // If he is still walking in, OpenMachine does it on arrival.
    if (fsmGameAction.ID_STATE() == GameActionId::Gym && gymWalk == GymWalk::None) TakeUpExercise();
    if (QuestController::Instance()) QuestController::Instance()->QuestUpdate(QuestType::level_up, 1);
}

TypeMode CharacterState::TYPE_MODE_UNLOCK() const { return Manager().CheckUnlock->ModeUnlockedAt(_level); }

void CharacterState::ShowStats() const { Screens().UiInfoHuman->SetInfo(_hpMax, _atk, _coinUp); }

void CharacterState::ShowLevel() const {
    UiInfoHuman& info = *Screens().UiInfoHuman;
    // Levels are stored from 0 and shown from 1.
    info.txtLv->text = std::to_string(_level + 1);
    info.IsMaxLevel = isMaxLevel;
    info.SetExp(_exp, _expMax);
}

/*
 * Shows a gain at its starting point and lifts it towards a target 60 units higher at 20 a second,
 * hiding it within the last unit, after about three seconds.
 */
#include "meta/hud/UiAddMoney.h"

#include "engine/ui/Label.h"

using namespace Engine;

namespace {

constexpr float Rise = 60;
constexpr float RiseSpeed = 20;

}  // namespace

void UiAddMoney::SetMoney(const std::string& money) {
    txtMoney->text = money;
    isUpdate = true;
    SetPosition(point->Position());
    target = Position() + AxisY * Rise;
    SetActive(true);
}

void UiAddMoney::Update() {
    if (!isUpdate) return;
    SetPosition(MoveTowards(Position(), target, RiseSpeed * Time::Delta()));
    if (target.y < Position().y + 1) SetActive(false);
}

/*
 * Runs the shop window: its tabs, the page dots, the way back and the notice for too little gold.
 * Configure must come first, since it hands the stores to the contents, which then build their
 * cells and call back here for icons, the equipped hat and the pager. After a purchase the cells
 * return through ReloadLayout, which refreshes them in place.
 */
#include "meta/shop/ShopCharacter.h"

#include "characters/Surroundings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "meta/reward/Prizes.h"
#include "meta/shop/PageIndicator.h"
#include "meta/shop/ShopContent.h"
#include "meta/skins/SkinChanger.h"

using namespace Engine;

namespace {

constexpr float NoticeSeconds = 1.5f;
constexpr float NoticeRise = 50;

}  // namespace

void ShopCharacter::Configure(IDataSkin& dataSkin, std::shared_ptr<const ::DataTextureSkin> dataTextureSkin) {
    // The object must be Tracked as well as an IDataSkin: it is held by the first type, and
    // DataSkin() casts it back to the second.
    store = dynamic_cast<Tracked*>(&dataSkin);
    DataTextureSkin = std::move(dataTextureSkin);
    for (int i = 0; i < std::ssize(contents); ++i) {
        // Must be set before InitContent, which passes this shop on to the cells it builds.
        contents[i]->shopCharacter = this;
        contents[i]->InitContent(dataShopSkin->GetDataShop(contents[i]->kind), true);
        tabs.at(i).btnTab->onClick.Add(this, [this, i] {
            ActiveContentTab(i);
            PlayButtonSound();
        });
    }
    ActiveContentTab(0);
    btnBack->onClick.Add(this, &ShopCharacter::OnBack);
}

IDataSkin& ShopCharacter::DataSkin() const { return dynamic_cast<IDataSkin&>(*store); }

void ShopCharacter::Show(bool isShown) {
    UICanvas::Show(isShown);
    // Done on closing too, so the next opening finds the first tab already chosen.
    ActiveContentTab(0);
    if (!isShown) return;
    Screens().ShowJoystick(false);
    skinChanger->Init();
}

void ShopCharacter::OnBackPressed() {
    UICanvas::OnBackPressed();
    PlayButtonSound();
}

void ShopCharacter::OnBack() {
    // Only this path brings the hub back; a cell that leads to the wheel calls OnBackPressed
    // directly and skips it.
    Prizes::ReturnToHub();
    OnBackPressed();
}

void ShopCharacter::ReloadLayout(TypeEquipment kind) {
    for (Ref<ShopContent> content : contents)
        if (content->kind == kind) content->InitContent(dataShopSkin->GetDataShop(kind), false);
}

void ShopCharacter::ActiveContentTab(int idTab) {
    // Choosing the open tab again changes nothing, so its page stays put. The initial -1 matches
    // no tab, which lets the first call through.
    if (std::exchange(activeTab, idTab) == idTab) return;
    for (int i = 0; i < std::ssize(contents); ++i) {
        contents[i]->SetActive(i == idTab);
        tabs[i].objActive->SetActive(i == idTab);
    }
    contents.at(idTab)->Reset();
}

void ShopCharacter::SetupTabBottom(int currentTab, int countTab) {
    PageIndicator::ShowPage(listObjTabBottom, currentTab, countTab);
}

void ShopCharacter::NotifyNotEnoughGold(ObjectRef over) {
    // Ends what an earlier notice still has running before position and alpha are reset, so
    // repeated taps start afresh.
    Tweens::Kill(notEnoughGold);
    Tweens::Kill(&notEnoughGold->Owner());
    notEnoughGold->Owner().SetParent(over, false);
    notEnoughGold->Owner().SetLocalPosition(Vec3(0));
    notEnoughGold->alpha = 1;
    // Opaque for the first 0.75 seconds, then faded over the next 0.75, so it vanishes just as the
    // 1.5 second rise ends.
    Tweens::Fade(notEnoughGold, 0, NoticeSeconds / 2).SetDelay(NoticeSeconds / 2);
    Tweens::LocalMoveAxis(notEnoughGold, 1, NoticeRise, NoticeSeconds).SetEase(Ease::OutSine);
}

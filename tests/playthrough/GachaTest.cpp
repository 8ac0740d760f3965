/*
 * Plays the gacha from the pull to the worn item: pulls paid by gems or video, the doubled luck
 * offer, the collection with its upgrades, and the skin changer with ids it does not know. Items
 * are checked in the save through SavedPet and Equipped, and on the avatar through what it wears,
 * since both must follow a pull. The last test needs no game and checks the tiers and the rounding
 * of bonuses directly.
 */
#include "meta/gacha/UiGacha.h"
#include "meta/gacha/UiGachapon.h"
#include "meta/hud/Widgets.h"
#include "meta/skins/SkinChanger.h"
#include "openmap/avatar/CharacterMove.h"
#include "support/ParkTest.h"
#include "support/ScreenFit.h"

using namespace Engine;

namespace {

class GachaTest : public ParkTest {
protected:
    /// A collection of every pet, each with so many copies.
    static std::string AllPets(int copies, int count = 9) {
        // Ids run from 0 to count - 1, all without a star and with an income of 10. A smaller
        // count leaves the later pets unowned.
        MyDataObject pets;
        for (int id = 0; id < count; ++id)
            pets.dataObjects.push_back(
                {TypeEquipment::Pet, id, "Pet", {{TypeOption::INCOME, "Income", u' ', 10}}, 0, copies});
        return SaveData::GetToJson(pets);
    }
    // Reads the stored collection anew on each call and returns a copy, so a value taken before an
    // upgrade does not change with it. The id must be in the collection, as the result is
    // dereferenced.
    static DataObject SavedPet(int id) { return *SaveData::LoadFromJson(TypeEquipment::Pet)->GetItemIndex(id); }
    static int Equipped(TypeEquipment kind) { return PlayerDataManager::GetIdItemGachaUse(kind); }
};

}  // namespace

TEST_F(GachaTest, APullByGemsRollsOntoAPetThatThenFollows) {
    WriteLifter({{"GEM", 150}, {"DataSkinGamePet", AllPets(3)}});
    LaunchToHub();
    GoTo("btnPlaza", SceneIndex::Plaza);
    game->Walk("PetKeeper");
    TapWhenShown("btnGem");
    EXPECT_EQ(Gems(), 50);
    // The pull equips its prize at once, so the winner is known here; the roll of about five
    // seconds has yet to show it.
    const int won = Equipped(TypeEquipment::Pet);
    EXPECT_EQ(SavedPet(won).number, 4) << "stored before the roll ends";

    EXPECT_NEAR(game->Await("UiGachapon/btnClaim"), 5, 0.3f);
    const UiGachapon& reveal = *Screens().uiGachapon;
    // The roll has to stop with the won item at the reward position: its frame is full and its
    // icon is the reward's.
    EXPECT_EQ(reveal.gachaItemMonos[UiGachapon::rewardPosition]->image->fillAmount, 1);
    EXPECT_EQ(reveal.listImage[UiGachapon::rewardPosition]->sprite, reveal.iconReward->sprite);
    EXPECT_EQ(game->TextOf("UiGachapon/txtNumber"), "5/5");
    TapWhenShown("UiGachapon/objUpgrade");
    EXPECT_EQ(SavedPet(won).level, 1);
    EXPECT_EQ(SavedPet(won).number, 0);
    TapWhenShown("UiGachapon/btnClaim");

    // A pull costs 100 gems, as the fall from 150 to 50 showed, so this second tap must open
    // nothing and take nothing.
    game->Tap("btnGem");
    EXPECT_FALSE(game->IsShown("UiGachapon"));
    EXPECT_EQ(Gems(), 50);

    game->Drag(AtShare(0.19f, 0.8f), AtShare(0.19f, 0.94f), 2);
    EXPECT_FALSE(game->IsShown("UiGacha"));
    game->Wait(2);
    const CharacterMove& avatar = *OpenMap().characterMove;
    EXPECT_EQ(avatar.PetId, won);
    EXPECT_LT(glm::distance(avatar.pet->Position(), avatar.Position()), 4);
}

TEST_F(GachaTest, WingsWonByVideoAreWornAndLingeringBringsDoubledLuck) {
    WriteLifter();
    LaunchToPark();
    game->Walk("WingKeeper");
    TapWhenShown("UiGacha/btnVideo");
    WatchAd();
    TapWhenShown("UiGachapon/btnClaim");
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(Lifter().idWing, Equipped(TypeEquipment::Wing));
    EXPECT_EQ(Lifter().posCreateWing->ChildCount(), 1);

    TapWhenShown("BuffClick4/btnNoTks");
    game->Await("BuffClick3", 45);
    EXPECT_EQ(game->TextOf("BuffClick3/Words"), "Gacha skin x2 luck");
    TapWhenShown("btnAccept");
    WatchAd();
    TapWhenShown("UiGachapon/btnClaim");
    // With doubled luck even the highest roll, 100, gives MEDIUM, so a NORMAL wing here would mean
    // the luck was not applied.
    EXPECT_NE(Manager().DataGacha->GetTypeGacha(TypeEquipment::Wing, Lifter().idWing), TypeGacha::NORMAL);
}

TEST_F(GachaTest, ADoubledLuckWithNothingOfItsTiersOpensNothing) {
    WriteLifter();
    LaunchToPark();
    // A copy is changed, because the original data is shared. With all wings NORMAL, the better
    // tiers that the luck asks for are empty, and the player must still get back to working
    // buttons.
    auto plain = std::make_shared<DataGacha>(*Manager().DataGacha);
    for (ItemGacha& wings : plain->itemGachaWings) wings.TypeGacha = TypeGacha::NORMAL;
    Manager().DataGacha = plain;
    Screens().OpenPopupLuck(true, false, "Gacha skin x2 luck");
    TapWhenShown("btnAccept");
    WatchAd();
    game->Wait(1);
    EXPECT_FALSE(game->IsShown("UiGachapon"));
    EXPECT_TRUE(game->CanTap("btnShopGacha"));
}

TEST_F(GachaTest, TheCollectionEquipsWhatIsOwnedAndGivesAStarToTheCardThatPaid) {
    WriteLifter({{"DataSkinGamePet", AllPets(7, 2)}});
    LaunchToPark();
    game->Tap("btnShopGacha");
    game->Wait(0.5f);
    EXPECT_EQ(game->TextOf("txtUpgradeOption"), "+11");
    // Another card is selected right after the upgrade is tapped. The star must still go to pet 0,
    // which pays five of its seven copies, and not to the card selected when the upgrade ends.
    game->Tap("ShopGachaCharacter/btnUpgrade");
    game->Tap("Item_1/btnSelect");
    game->Wait(1);
    EXPECT_EQ(std::pair(SavedPet(0).level, SavedPet(0).number), std::pair(1, 2));
    EXPECT_EQ(SavedPet(1).level, 0);
    game->Tap("Item_0/btnSelect");
    EXPECT_EQ(game->TextOf("txtOption"), "+20");

    EXPECT_FALSE(game->IsShown("Item_2/btnEquip"));
    EXPECT_THAT(LayoutFaults(game->Ui()), testing::IsEmpty());
    game->Tap("Item_1/btnEquip");
    EXPECT_EQ(Lifter().PetId, 1);
    EXPECT_THAT(LayoutFaults(game->Ui()), testing::IsEmpty()) << "the card's buttons are its own";
    game->Tap("Item_1/btnUnequip");
    EXPECT_FALSE(Lifter().pet);

    Swipe("ShopGachaCharacter/Pager", {-0.35f, 0});
    game->Wait(1);
    game->Tap("Item_8/btnSelect");
    EXPECT_EQ(game->TextOf("ShopGachaCharacter/txtName"), "Unicorn");
    game->Tap("ShopGachaCharacter/btnClose");
    EXPECT_TRUE(game->CanTap("btnShopGacha"));

    StartLifting();
    game->Tap("btnRole");
    game->Tap("ShopGachaCharacter/btnClose");
    EXPECT_TRUE(game->CanTap("btnBattle"));
    EXPECT_FALSE(game->IsShown("Joystick"));
}

TEST_F(GachaTest, ASkinChangerTakesUnknownIdsAsNothingWorn) {
    WriteLifter();
    LaunchToHub();
    auto looks = std::make_shared<DataTextureSkin>(*PlayerDataManager::Instance()->DataTextureSkin);
    // Makes the hat list just long enough for PlayerHat to be a valid index; the loop below then
    // adds one inactive hat object for each entry.
    looks->Hats.resize(SkinChangerRoblox::PlayerHat + 1);
    auto changer = Hero().Owner().AddChild<ShopSkinChangerSample>("Preview");
    changer->dataTextureSkin = looks;
    changer->renderers = {changer->Owner().Add<MeshRenderer>()};
    changer->transPets = changer->Owner().AddChild("Slot");
    changer->hatTransform = changer->Owner().AddChild("Head");
    for (std::size_t hat = 0; hat < looks->Hats.size(); ++hat) changer->hatTransform->AddChild("Hat")->SetActive(false);
    auto holder = changer->Owner().Add<Character>();
    game->Step();

    changer->Change(TypeEquipment::Hat, 3);
    // An id one past the end must also take off hat 3, put on just before.
    changer->Change(TypeEquipment::Hat, int(looks->Hats.size()));
    EXPECT_FALSE(game->IsShown("Preview/Hat"));
    holder->IsPlayer = true;
    // For the player, wearing no hat means showing the one at PlayerHat, where others show none.
    changer->ChangeHat(-1);
    EXPECT_TRUE(changer->hatTransform->Child(SkinChangerRoblox::PlayerHat)->IsActive());

    changer->ChangeSkin(-3);
    changer->ChangeSkin(int(looks->skinTextures.size()));
    // Ids below and beyond the list both fall back to the first texture.
    EXPECT_EQ(changer->renderers[0]->material.texture, looks->skinTextures[0]);

    changer->Change(TypeEquipment::Gem, 2);
    game->Wait(4);
    EXPECT_EQ(changer->pet->Position(), changer->transPets->Position());
    changer->ChangePet(99);
    EXPECT_EQ(changer->PetId, Pet::None);
    EXPECT_THROW(changer->Change(TypeEquipment::Skin, 2), std::out_of_range);
}

TEST(GachaRules, BoundsBelongToTheBetterTierAndBonusesRoundToEven) {
    using enum TypeGacha;
    // A roll on a bound belongs to the better tier: 2 is still VIP, 2.1 is MEDIUM. With luck 30 is
    // VIP and 100 MEDIUM.
    const std::tuple<float, bool, TypeGacha> rolls[] = {{2, false, VIP},     {2.1f, false, MEDIUM},
                                                        {20, false, MEDIUM}, {20.1f, false, NORMAL},
                                                        {30, true, VIP},     {100, true, MEDIUM}};
    for (auto [roll, isLucky, tier] : rolls) EXPECT_EQ(UiGacha::TierOf(roll, isLucky), tier) << roll;

    // Each star adds a tenth of the base, and the result is rounded to two decimals with halves
    // going to the even digit: 0.15 gives 0.165 and shows 0.16, while 0.25 gives 0.275 and shows
    // 0.28.
    const std::tuple<float, int, float> bonuses[] = {{10, 0, 10}, {10, 3, 13}, {0.15f, 1, 0.16f}, {0.25f, 1, 0.28f}};
    for (auto [base, stars, shown] : bonuses) EXPECT_FLOAT_EQ(UiGachapon::GetParam(base, stars), shown);
}

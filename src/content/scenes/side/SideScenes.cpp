/*
 * Fills in the scenes beside the gym and matches. RegisterSideScenes ties each scene's index and
 * name to its builder and hands the city over to RegisterCity. AddSideScenes then works on the
 * hub, adding two lobby buttons, the date and studio screens, and the table of poses. The date's
 * look and the saved growth stage are here too, so that builders such as the storyline's can share
 * them.
 */
#include "content/scenes/side/SideScenes.h"

#include "content/art/props/Prop.h"
#include "content/scenes/city/City.h"
#include "content/scenes/side/PoseRig.h"
#include "content/screens/hub/HubScreens.h"
#include "content/screens/side/SideScreens.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/ui/UiController.h"
#include "engine/scene/Scenes.h"
#include "meta/lobby/UiMainLobby.h"

using namespace Engine;

namespace Content {
namespace {

// Indexed straight by the date's look, so a look has to be 0 or 1.
constexpr std::uint32_t DressColors[] = {0xff5fa8, 0x22c4b8};

// Modelled in white and near-white wedges, so that one mesh can take either dress colour from its
// material.
void Skirt(Art::Shapes& s) {
    s.sides = 20;
    s.Lathe(White, {}, {{0, -0.4f}, {0.31f, -0.46f}, {0.255f, -0.2f}, {0.2f, -0.02f}, {0.135f, 0.1f}, {0, 0.1f}})
        .Pattern(Props::Wedges(White, Rgb(0xe4e4ee), 20))
        .Scale({1, 1, 1.05f});
}

}  // namespace

People::Person DatePerson(int look) {
    People::Person person = People::Woman(look == 0 ? 2 : 1);
    person.hair = look == 0 ? People::Hair::Long : People::Hair::Bob;
    person.look.top = People::Top::Tank;
    person.look.bottom = People::Bottom::Shorts;
    person.look.print = People::Print::Spots;
    person.look.extras = 0;
    person.look.topColor = person.look.bottomColor = DressColors[look];
    return person;
}

Ref<People::Figure> EmbodyDate(ObjectRef object, int look) {
    // Made on the first call and shared by later dates; the colour goes on the renderer's
    // material, not into the mesh.
    static const MeshRef skirt = Art::Shapes::MakeExact(Skirt);
    auto figure = People::Embody(object, DatePerson(look));
    Props::Show(figure->Bone(People::Bones::Hips), "Skirt", skirt)->Get<MeshRenderer>()->material.color =
        Rgb(DressColors[look]);
    return figure;
}

int SavedStage() {
    // Without a record the stage is 0, and a level past the last stage is held at the last,
    // StageCount - 1.
    const auto record = PlayerDataManager::GetDataInfo();
    return record ? std::clamp(record->_level, 0, People::StageCount - 1) : 0;
}

void RegisterSideScenes() {
    Scenes::Register(SceneIndex::House, "House", BuildHouse);
    Scenes::Register(SceneIndex::Storyline, "Storyline", BuildStoryline);
    Scenes::Register(SceneIndex::PhotoStudio, "PhotoStudio", BuildStudio);
    RegisterCity();
}

// The lobby is dereferenced at once, so master.ui and its UiMainLobby must be built before this
// call.
void AddSideScenes(const Master& master) {
    UiMainLobby& lobby = *master.ui->UiMainLobby;
    HubButton(lobby.objUiRight, "btnStudio", "📸", "PHOTO", Theme::Blue)
        ->onClick.Add(&lobby, &UiMainLobby::OnClickStudio);
    HubButton(lobby.objUiRight, "btnStory", "🎬", "STORY", Theme::Blue)->onClick.Add(&lobby, &UiMainLobby::OnClickStory);
    AddDateScreens(master);
    AddStudioScreens(master);
    master.game->dataIKPose = PoseTable();
}

}  // namespace Content

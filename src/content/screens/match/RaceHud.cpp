/*
 * Builds the race display: a clock, a progress bar and faces that travel along it. AddRunningHud
 * hands the finished parts to UiRace, which it leaves hidden; the bar starts empty and the faces
 * and arrow start at its left end.
 */
#include "content/screens/match/MatchScreens.h"
#include "modes/race/UiRace.h"

using namespace Engine;

namespace Content {
namespace {

namespace Sprites = Theme::Sprites;

constexpr float BarLength = 1060;
constexpr float PortraitSize = 92;
constexpr std::array RivalColors{Theme::Red, Theme::Violet, Theme::Pink, Rgb(0x19b7a6), Theme::Yellow};

/// A face that rides the bar, ringed in its runner's colour. The portrait's own size is that of its picture.
Ref<Image> AddRider(ObjectRef bar, Theme::Name name, Color color) {
    auto face = Theme::Image(bar, name, {}, At::Center(-BarLength / 2, 0, PortraitSize, PortraitSize));
    face->preserveAspect = true;
    // The scale also reaches the ring added below, so its overhang of 14 shows as about 5 (14 * 92
    // / 256).
    face->Owner().SetLocalScale(PortraitSize / 256);
    Theme::Image(face, "Ring", Sprites::Ring(), At::Fill(-14), color);
    return face;
}

}  // namespace

void AddRunningHud(const Master& master) {
    auto hud = master.ui->UiRace = MatchScreen<UiRace>(master, "UiRace");
    hud->txtTimeRace = Theme::Counter(hud, "txtTimeRace", "⏱", At::TopLeft(40, 30, 270, 96));

    ObjectRef track = Theme::Group(hud, "Track", At::Top(0, 196, BarLength, 44));
    auto bar = Theme::Bar(track, "imgPower", Theme::Green, At::Fill());
    bar->fillAmount = 0;
    hud->imgPower = bar;
    hud->objStart = Theme::Group(track, "objStart", At::Left(0, 0, 1, 1));
    hud->objEnd = Theme::Group(track, "objEnd", At::Right(0, 0, 1, 1));
    Theme::Icon(track, "Flag", "🏁", At::Right(-70, 4, 80, 80));

    ObjectRef riders = Theme::Group(track, "Riders", At::Fill());
    // A rival's place in imgIconAis is also its place in RivalColors. The player's face is added
    // after the rivals and so is drawn over them.
    for (std::size_t i = 0; i < RivalColors.size(); ++i)
        hud->imgIconAis.push_back(AddRider(riders, "imgIconAis" + std::to_string(i), RivalColors[i]));
    hud->imgIconYou = AddRider(riders, "imgIconYou", Theme::Blue);

    hud->arrow = Theme::Group(track, "arrow", At::Center(-BarLength / 2, 86, 64, 64));
    // Only the child is turned, so the "YOU" label on the same group stays upright.
    Theme::Icon(hud->arrow, "Point", Sprites::Arrow(), At::Fill())->Owner().SetLocalEuler({0, 0, -90});
    Theme::Text(hud->arrow, "You", "YOU", 34, At::Center(0, 48, 120, 44), Theme::Gold);
}

}  // namespace Content

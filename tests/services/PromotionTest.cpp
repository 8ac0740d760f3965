/*
 * Runs the game against an HTTP server on the loopback address and checks which promoted apps
 * reach the lose screen, what is stored of them and what is refused. A playthrough test sets the
 * list with Serve, launches with ShowStrip, then waits with Until or Linger. The routes answer on
 * the server's threads, so they share data with the test through a mutex and atomics. The last
 * test feeds the parser directly, without game or server.
 */
#include "core/flow/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/base/Run.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "modes/result/UiGymLose.h"
#include "services/promotion/AppPromotion.h"
#include "support/LocalServer.h"
#include "support/Playthrough.h"

#include <fmt/core.h>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::string App(const std::string& package, int type, const std::string& creative, int version = 1) {
    return fmt::format(
        R"({{"PackageName":"{0}","Name":"<size=99>{0}","Description":"Great fun","Id":7,"Version":{3},"Type":{1},)"
        R"("Url":"market://details?id={0}","Creative":"{2}"}})",
        package, type, creative, version);
}

std::string List(const std::string& apps) { return R"({"App":[)" + apps + "]}"; }

struct Promotion : Playthrough {
    Promotion() {
        server.Get("/api/cross_promotion", [this](const auto& asked, auto& reply) {
            EXPECT_EQ(asked.target, "/api/cross_promotion?PackageName=com.example.brawnex&Platform=0");
            isAsked = true;
            while (isHeld) usleep(1000);
            // Locked only after the hold ends; taken earlier, the lock would keep Serve and the
            // file route waiting too.
            std::scoped_lock lock(mutex);
            reply.status = status;
            reply.set_content(list, "application/json");
        });
        server.Get("/file/(.*)", [this](const auto& asked, auto& reply) {
            std::scoped_lock lock(mutex);
            ++downloads;
            reply.set_content(files[asked.matches[1]], "application/octet-stream");
        });
        server.Get("/endless", [](const auto&, auto& reply) {
            // The provider does not end the body, so blocks of 65536 bytes follow one another
            // until the client hangs up or the server stops.
            reply.set_chunked_content_provider("image/png",
                                               [block = std::string(1 << 16, 'x')](std::size_t, auto& sink) {
                                                   return sink.write(block.data(), block.size());
                                               });
        });
        server.Get("/escape", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/hostname"); });
        server.Start();
    }
    ~Promotion() override {
        // Comes before Stop, which joins the listener thread: a route still spinning on the hold
        // would keep that join from returning.
        isHeld = false;
        server.Stop();
    }

    void Serve(std::string newList, int newStatus = 200) {
        std::scoped_lock lock(mutex);
        list = std::move(newList);
        status = newStatus;
    }
    void ShowStrip(bool isOnline = true) {
        WriteSettings(fmt::format(R"({{"app": {{"installed": ["we.have"]}}, "network": {{"reachable": {}}},)"
                                  R"("promotion": {{"host": "127.0.0.1", "port": {}, "repickSeconds": 9000}}}})",
                                  isOnline, server.Port()));
        LaunchToHub();
        std::scoped_lock lock(mutex);
        files = {{"picture", Bitmap(64, 48, Rgb(0x3fc42a)).EncodePng()},
                 {"video", Files::ReadAsset("fixtures/bounce.mp4")},
                 {"huge", Bitmap(2000, 2000).EncodePng()},
                 {"junk", "\x89PNG and then nonsense"}};
        files["cut"] = files["video"].substr(0, 300);
        GameManager::Instance()->uiController->UiGymLose->SetActive(true);
    }
    /// Lets real time pass too, for the server and the decoder.
    void Until(const std::function<bool()>& condition) {
        game->AwaitThat([&] { return usleep(2000), condition(); }, 200);
    }
    void Linger() {
        // The condition counts its own calls and comes true on the 201st; at 2 ms a call, that
        // leaves at least 402 ms of real time for something unwanted to turn up.
        Until([steps = 0]() mutable { return ++steps > 200; });
    }
    // Searches both slots by the displayed name, so tests do not depend on which slot an app lands
    // in. Gives an empty reference, which tests as false, when neither shows it.
    ObjectRef TileOf(const std::string& package) {
        for (const char* tile : {"listGames0/gAds", "listGames1/gAds"})
            if (game->IsShown(tile) && game->TextOf(tile + std::string("/Name")) == "<size=99>" + package)
                return game->Find(tile);
        return {};
    }
    std::string File(const char* name) const { return server.Url() + "/file/" + name; }

    std::mutex mutex;
    std::string list;
    int status = 200;
    std::map<std::string, std::string> files;
    std::atomic<int> downloads = 0;
    std::atomic<bool> isAsked = false;
    std::atomic<bool> isHeld = false;  ///< The list is not answered while it is set.
    LocalServer server;
};

}  // namespace

TEST_F(Promotion, TilesShowAPictureAndAMovingVideoOpenTheirLinksAndWorkOffline) {
    Serve(List(App("our.picture", 0, File("picture")) + "," + App("we.have", 0, File("picture")) + "," +
               App("our.video", 2, File("video"))));
    for (bool isOnline : {true, false, true}) {
        ShowStrip(isOnline);
        Until([&] { return TileOf("our.picture") && TileOf("our.video"); });
        // Two, not three, as ShowStrip lists we.have as installed. The count runs on across
        // launches, so staying at two means that the later ones show stored files.
        EXPECT_EQ(downloads, 2);

        const TextureRef film = TileOf("our.video")->FindBelow("Icon")->Get<Image>()->sprite.texture;
        const auto firstFrame = film->Get().pixels;
        // A change shows that the video plays, and the return of the first frame that it starts
        // over.
        Until([&] { return film->Get().pixels != firstFrame; });
        Until([&] { return film->Get().pixels == firstFrame; });

        game->Events();
        game->Tap(TileOf("our.video")->Parent()->name + "/gAds");
        const auto events = game->Events();
        EXPECT_EQ(std::get<std::string>(
                      std::ranges::find(events, "link", &Platform::ServiceEvent::service)->params.at(0).second),
                  "market://details?id=our.video&c=com.example.brawnex&af_adset=EndGame_SceneLevel&af_ad=Video");
    }
    EXPECT_THAT(Files::ListData("AppPromotion/Image"), ElementsAre("our.picture7"));

    // For our.picture only the version differs, 2 instead of 1, and that brings a third download.
    // With our.video off the list, the second slot stays hidden.
    Serve(List(App("our.picture", 0, File("picture"), 2)));
    ShowStrip();
    Until([&] { return bool(TileOf("our.picture")); });
    EXPECT_EQ(downloads, 3);
    EXPECT_FALSE(game->IsShown("listGames1"));
}

TEST_F(Promotion, BrokenCreativesShowNothingAndLeaveNothingBehind) {
    const std::pair<std::string, std::string> pairs[] = {
        {App("a.b", 0, File("junk")), App("c.d", 2, File("cut"))},
        {App("a.b", 0, File("huge")), App("c.d", 2, server.Url() + "/endless")},
        {App("a.b", 0, server.Url() + "/escape"), App("c.d", 1, File("picture"))}};
    for (const auto& [first, second] : pairs) {
        Serve(List(fmt::format("{},{}", first, second)));
        ShowStrip();
        // The cached list proves that the reply was taken in. Without this wait the checks below
        // could pass before a creative was even asked for.
        Until([&] { return game->Get("TorvikPromoJsonCache") == PrefValue(list); });
        Linger();
        Until([] { return Files::ListData("AppPromotion/Video").empty(); });
        EXPECT_FALSE(game->IsShown("gAds"));
        EXPECT_THAT(Files::ListData("AppPromotion/Image"), IsEmpty());
        EXPECT_FALSE(game->Get("a.b") || game->Get("c.d"));
    }
}

TEST_F(Promotion, AServerThatTakesItsTimeHoldsUpNoFrame) {
    Serve(List(App("our.picture", 0, File("picture"))));
    isHeld = true;
    ShowStrip();
    Until([&] { return bool(isAsked); });
    // The request is open by now, and only this thread ends the hold, so a frame that waited for
    // the answer would hang here.
    for (int frame = 0; frame < 100; ++frame) game->Step();
    EXPECT_TRUE(isHeld);
    EXPECT_FALSE(game->IsShown("listGames0"));
    isHeld = false;
    Until([&] { return bool(TileOf("our.picture")); });
}

TEST_F(Promotion, OnlyAGoodReplyReplacesTheCachedList) {
    WriteSave({{"TorvikPromoJsonCache", "{}"}});
    // A good list with status 500, a list cut short, and a good list behind 1048576 spaces, which
    // JSON allows, so that only its length tells against it.
    for (const auto& [body, code] :
         {std::pair(List(""), 500), {R"({"App":[)", 200}, {std::string(1 << 20, ' ') + List(""), 200}}) {
        Serve(body, code);
        ShowStrip();
        Linger();
        EXPECT_EQ(game->Get("TorvikPromoJsonCache"), PrefValue("{}"));
    }
    server.Stop();
    ShowStrip();
    Linger();
    EXPECT_FALSE(game->IsShown("listGames0"));
}

TEST(PromotionList, DropsOrDisarmsWhateverIsUnsafe) {
    // Each name drops its entry, yet the list itself still parses. The last one is 2 + 199 = 201
    // characters long.
    for (const std::string& package : std::vector<std::string>{"GOLD", "../../prefs.db", "a/b.c", "a..b", ".a", "a.b c",
                                                               "a.b\\u0000", "", "a." + std::string(199, 'b')})
        EXPECT_THAT(AppPromotion::Parse(List(App(package, 0, "")))->App, IsEmpty()) << package;

    // Here the entry stays, as at(0) requires, and both its links come back empty.
    for (const char* link : {"file:///etc/passwd", "javascript:x", "http://a b", "http://a\\n", "-http://a"}) {
        const auto app =
            AppPromotion::Parse(List(fmt::format(R"({{"PackageName":"a.b","Url":"{0}","Creative":"{0}"}})", link)))
                ->App.at(0);
        EXPECT_EQ(app.Url + app.Creative, "") << link;
    }

    const std::string abyss = std::string(100'000, '[') + std::string(100'000, ']');
    // The null, the 7 and the 100000 nested arrays are skipped. The object survives on its package
    // name: the quoted Id, the Version of 1e40 and the null Name leave the defaults.
    const auto odd =
        AppPromotion::Parse(List("null,7," + abyss + R"(,{"PackageName":"a.b","Id":"7","Version":1e40,"Name":null})"));
    EXPECT_THAT(odd->App, ElementsAre(PromotionConfig{.PackageName = "a.b"}));
    EXPECT_FALSE(AppPromotion::Parse("[]"));
}

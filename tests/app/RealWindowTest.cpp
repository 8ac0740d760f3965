#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <set>
#include <utility>

// Last: its macros collide with the test framework's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

/// A shell command in the background that never outlives the test.
class Process {
public:
    explicit Process(const std::string& command) : id(fork()) {
        if (id != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        _exit(127);
    }
    ~Process() {
        if (id > 0 && kill(id, SIGTERM) == 0) Finish();
    }
    int Finish() {
        int status = 0;
        waitpid(std::exchange(id, 0), &status, 0);
        return status;
    }

private:
    pid_t id;
};

class RealWindowTest : public testing::Test {
protected:
    /// Repeats `act` until `isDone`, for two minutes at most. What was seen once is enough: the window is blank for
    /// a moment while it is resized.
    static bool Until(
        const std::function<bool()>& isDone, const std::function<void()>& act = [] {}) {
        for (int tries = 0; tries < 1200; ++tries) {
            if (isDone()) return true;
            act();
            usleep(100'000);
        }
        return false;
    }
    std::string FirstWordOf(const std::string& file) const {
        std::string word;
        std::ifstream(folder / file) >> word;
        return word;
    }
    void Xdo(const std::string& arguments) const {
        Process(fmt::format("env DISPLAY={} xdotool {} >{} 2>&1", display, arguments, folder / "xdo")).Finish();
    }
    /// While the game runs.
    bool IsSaved(const std::string& key) const {
        sqlite3* database = nullptr;
        bool found = false;
        sqlite3_open_v2((folder / "data/prefs.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        const auto note = [](void* flag, int, char**, char**) { return *static_cast<bool*>(flag) = true, 0; };
        sqlite3_exec(database, fmt::format("SELECT 1 FROM prefs WHERE key = '{}'", key).c_str(), note, &found, nullptr);
        sqlite3_close(database);
        return found;
    }
    /// Whether what the window shows right of `x` and above `y`, in its own pixels, is a picture and not a blank.
    bool ShowsBeyond(Window window, int x, int y) const {
        Display* server = XOpenDisplay(display.c_str());
        XWindowAttributes shape{};
        XGetWindowAttributes(server, window, &shape);
        std::set<unsigned long> colours;
        if (XImage* image = XGetImage(server, window, 0, 0, shape.width, shape.height, AllPlanes, ZPixmap)) {
            for (int row = 0; row < shape.height; row += 4)
                for (int column = 0; column < shape.width; column += 4)
                    if (column >= x || row < shape.height - y) colours.insert(XGetPixel(image, column, row));
            XDestroyImage(image);
        }
        XCloseDisplay(server);
        return colours.size() >= 64;
    }
    /// Whether the window hands the desktop a picture for its task bar.
    bool HasIcon(Window window) const {
        Display* server = XOpenDisplay(display.c_str());
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(server, window, XInternAtom(server, "_NET_WM_ICON", False), 0, 2, False, AnyPropertyType,
                           &type, &format, &count, &left, &data);
        const bool found = data && count == 2 && reinterpret_cast<const long*>(data)[0] > 0;
        if (data) XFree(data);
        XCloseDisplay(server);
        return found;
    }
    /// As a window manager does for the close button.
    void Close(Window window) const {
        Display* server = XOpenDisplay(display.c_str());
        XEvent request{.xclient = {.type = ClientMessage,
                                   .window = window,
                                   .message_type = XInternAtom(server, "WM_PROTOCOLS", False),
                                   .format = 32,
                                   .data = {.l = {long(XInternAtom(server, "WM_DELETE_WINDOW", False))}}}};
        XSendEvent(server, window, False, NoEventMask, &request);
        XCloseDisplay(server);
    }

    TempFolder folder;
    std::string display;
};

}  // namespace

TEST_F(RealWindowTest, TheInstalledGameIsWalkedTappedResizedAndClosedWithItsProgressSaved) {
    const std::string build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    ASSERT_EQ(Process(fmt::format("cmake --install '{}' --prefix {} >/dev/null", build, folder / "usr")).Finish(), 0);
    const std::filesystem::path shared = folder / "usr/share";
    EXPECT_EQ(Process("desktop-file-validate " + (shared / "applications/brawnex.desktop").string()).Finish(), 0);
    EXPECT_TRUE(std::filesystem::exists(shared / "icons/hicolor/256x256/apps/brawnex.png"));
    const Process server(
        fmt::format("Xvfb -screen 0 1280x720x24 -noreset -displayfd 1 >{} 2>/dev/null", folder / "display"));
    ASSERT_TRUE(Until([&] { return !FirstWordOf("display").empty(); }));
    display = ":" + FirstWordOf("display");

    // As on a machine with no sound device.
    folder.Write("no-sound.conf", "");
    Process game(
        fmt::format("env -C / DISPLAY={} SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH={} {} --size 640x360 "
                    "--data-dir {} 2>{}",
                    display, folder / "no-sound.conf", folder / "usr/bin/brawnex", folder / "data", folder / "said"));
    ASSERT_TRUE(Until([&] { return std::isdigit(FirstWordOf("xdo")[0]); },
                      [&] { Xdo("search --onlyvisible --name Brawnex"); }));
    const std::string window = FirstWordOf("xdo");
    EXPECT_TRUE(HasIcon(std::stoul(window)));

    // The dumbbells lie straight ahead: the stick comes to the pressed mouse, and he walks while it is held dragged
    // up. A drag begun while the game still loads is lost, so he drags again until he is there.
    ASSERT_TRUE(Until([&] { return IsSaved("TutorialId0"); },
                      [&] {
                          Xdo(
                              fmt::format("windowfocus --sync {0} mousemove --window {0} 320 300 mousedown 1 "
                                          "mousemove --window {0} 320 290 mousemove --window {0} 320 200 sleep 1 "
                                          "mouseup 1",
                                          window));
                      }));
    // A game that missed the resize would leave what lies beyond its old picture blank, and its training button
    // where the mouse now clicks would not be under it.
    Xdo(fmt::format("windowmove {0} 0 0 windowsize --sync {0} 800 600", window));
    EXPECT_TRUE(Until([&] { return ShowsBeyond(std::stoul(window), 640, 360); }));
    Xdo(fmt::format("mousemove --window {0} 700 510", window));
    ASSERT_TRUE(Until([&] { return IsSaved("TutorialId1") && IsSaved("GOLD"); }, [&] { Xdo("click 1"); }));

    EXPECT_FALSE(IsSaved("TimeNoAds"));
    Close(std::stoul(window));
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_TRUE(IsSaved("TimeNoAds")) << "closing runs the pause save";
    EXPECT_TRUE(IsSaved("DataInfo"));
    std::ostringstream said;
    said << std::ifstream(folder / "said").rdbuf();
    EXPECT_THAT(said.str(), testing::Not(testing::HasSubstr("fault")));
    EXPECT_EQ(std::ranges::count(said.str(), '\n'), 1) << "only that it plays without sound: " << said.str();
}

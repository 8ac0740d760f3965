/*
 * Opens a window with an OpenGL ES 3 context through SDL and turns its events into engine input.
 * The constructor goes from hints to video system, context attributes, window and context, and
 * each step relies on those before it. PumpEvents then handles the waiting events and refreshes
 * the screen size and the key axis. Closing and minimizing are only noted in flags for the owner
 * to read. A failed construction and the destructor share Close.
 */
#include "platform/Window.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace Platform {

using namespace Engine;

namespace {

constexpr int SmallestSide = 120;
constexpr int LargestSide = 8192;
constexpr std::int64_t NoFinger = -1;

/// From shares of the window, measured from its top left.
Vec2 ToScreen(Vec2 share) { return Vec2(share.x, 1 - share.y) * Screen::Size(); }

// Gives -1, 0 or 1. Opposite keys held together cancel out, while two keys for the same direction
// count once.
float KeyPair(SDL_Scancode less, SDL_Scancode alsoLess, SDL_Scancode more, SDL_Scancode alsoMore) {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    return float((held[more] || held[alsoMore]) - (held[less] || held[alsoLess]));
}

#if defined(__SANITIZE_ADDRESS__)
/// The leak checker reports at exit, after the graphics driver has been unloaded, when it can no longer tell the
/// driver's memory from ours. Pinning every library that is loaded now keeps their names for its suppressions.
void PinLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            // The main program is listed with an empty name and is skipped.
            if (*info->dlpi_name) static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    // RTLD_NOLOAD loads nothing new; it only lets RTLD_NODELETE be applied to a library that is
    // already there.
    for (const auto& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void PinLoadedLibraries() {}
#endif

}  // namespace

glm::ivec2 ParseWindowSize(const std::string& text) {
    glm::ivec2 size{0};
    char extra = 0;
    // The last field catches trailing text: "1280x720p" fills three fields and is refused. Five
    // characters per number keep the values within an int, and the clamp comparison then refuses
    // sizes out of range.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        size != glm::clamp(size, SmallestSide, LargestSide))
        throw std::runtime_error("--size takes a width and a height from 120 to 8192, such as 1280x720, not " + text);
    return size;
}

Window::Window(const std::string& title, glm::ivec2 size, Mode mode) {
    // The message is put together before Close, which could change SDL's last error. Close must be
    // called here because the destructor does not run when the constructor throws.
    const auto fail = [this](const std::string& cause) {
        const std::string message = cause + " (" + SDL_GetError() + ")";
        Close();
        throw std::runtime_error(message);
    };
    // Left to itself, the library would fall back on a window that nobody can see.
    const bool isHidden = mode == Mode::Offscreen;
    const char* desktop = SDL_getenv("DISPLAY") ? "x11,wayland" : SDL_getenv("WAYLAND_DISPLAY") ? "wayland" : "x11";
    // At normal priority, a driver set in the environment wins over this choice. The override
    // makes sure that offscreen mode stays offscreen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isHidden ? "offscreen" : desktop,
                            isHidden ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    // With a visible window, SDL turns SIGINT and SIGTERM into a quit event. Offscreen, SDL leaves
    // these signals alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isHidden ? "1" : "0");
    // Without this, SDL would report a finger as a mouse too, and one touch would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (window) context = SDL_GL_CreateContext(window);
    // The context also stays null when there is no window, so one check covers both failures.
    if (!context) fail("OpenGL ES 3 is not available");
    // This has to follow the creation of the context, by which time the graphics driver is loaded.
    PinLoadedLibraries();
    SDL_SetWindowMinimumSize(window, SmallestSide, SmallestSide);
    // Present then waits for the display's refresh where the driver supports it.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() { Close(); }

// Also works on a half-built window. The context goes before its window, and the video system
// last.
void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const Engine::Bitmap& picture) {
    // The library's rows run from the top down.
    std::vector<Engine::Color32> rows;
    rows.reserve(picture.pixels.size());
    for (int y = picture.height - 1; y >= 0; --y) {
        const auto row = picture.pixels.begin() + std::ptrdiff_t(y) * picture.width;
        rows.insert(rows.end(), row, row + picture.width);
    }
    // The surface borrows the pixels of `rows`, which must outlive it. SDL copies the icon, so
    // both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), picture.width, picture.height, 32,
                                                              picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::PumpEvents() {
    // The queue is emptied first because polling also updates the keyboard state that KeyPair
    // reads below.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    Screen::SetPixelSize(PixelSize());
    Input::FeedKeyAxis({KeyPair(SDL_SCANCODE_LEFT, SDL_SCANCODE_A, SDL_SCANCODE_RIGHT, SDL_SCANCODE_D),
                        KeyPair(SDL_SCANCODE_DOWN, SDL_SCANCODE_S, SDL_SCANCODE_UP, SDL_SCANCODE_W)});
}

void Window::Present() { SDL_GL_SwapWindow(window); }

// On a high-density display this can be larger than the window size that was asked for, which is
// in desktop units.
glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void Window::Handle(const SDL_Event& event) {
    // The mouse acts as finger 0. Its position comes in window units, so it is divided by the
    // window size and not by the pixel size: (320, 180) in a 1280x720 window is a quarter across
    // and three quarters up the screen.
    const auto mouse = [this](TouchPhase phase, int x, int y) {
        glm::ivec2 size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        Input::FeedTouch(0, phase, ToScreen(Vec2(x, y) / Vec2(size)));
    };
    const auto finger = [&](TouchPhase phase) {
        // A new finger takes the lowest free number, and later events find it by the device's id.
        // If ids 7 and 9 hold numbers 0 and 1 and 7 lifts, the next finger gets 0 while 9 keeps 1.
        auto slot = std::ranges::find(fingers, phase == TouchPhase::Began ? NoFinger : event.tfinger.fingerId);
        // Growing the vector can move its contents, so the iterator is taken again from the
        // insertion.
        if (slot == fingers.end()) slot = fingers.insert(slot, NoFinger);
        *slot = phase == TouchPhase::Ended ? NoFinger : event.tfinger.fingerId;
        Input::FeedTouch(int(slot - fingers.begin()), phase, ToScreen({event.tfinger.x, event.tfinger.y}));
    };

    switch (event.type) {
    case SDL_QUIT: closed = true; break;
    // The state is read afresh on window events, so minimizing and restoring need no cases of
    // their own.
    case SDL_WINDOWEVENT: minimized = SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                  event.button.y);
        break;
    case SDL_MOUSEMOTION:
        // Movement without the left button held is not a touch and is ignored.
        if (event.motion.state & SDL_BUTTON_LMASK) mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN: finger(TouchPhase::Began); break;
    case SDL_FINGERMOTION: finger(TouchPhase::Moved); break;
    case SDL_FINGERUP: finger(TouchPhase::Ended); break;
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    case SDL_KEYDOWN:
        // Backspace and Enter produce no text event, so they are fed as control characters in the
        // same stream as typed text.
        if (event.key.keysym.sym == SDLK_BACKSPACE) Input::FeedText("\b");
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) Input::FeedText("\n");
        break;
    default: break;
    }
}

}  // namespace Platform

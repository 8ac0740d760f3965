#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace Platform {

/// Reads "1280x720"; throws on anything else.
glm::ivec2 ParseWindowSize(const std::string& text);

/// A window with a current OpenGL ES 3 context. It passes touches, the mouse and keys on to Engine::Input.
class Window {
public:
    enum class Mode {
        Windowed,
        Fullscreen,
        Offscreen  ///< Needs no display.
    };

    /// Throws, naming the cause, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, glm::ivec2 size, Mode mode);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// What the desktop shows for the window, as in its task bar.
    void SetIcon(const Engine::Bitmap& picture);
    void PumpEvents();
    void Present();
    glm::ivec2 PixelSize() const;
    /// By its close button, SIGINT or SIGTERM.
    bool WasClosed() const { return closed; }
    bool IsMinimized() const { return minimized; }

private:
    void Handle(const SDL_Event& event);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool closed = false;
    bool minimized = false;
    std::vector<std::int64_t> fingers;  ///< The device's id for each finger number in use.
};

}  // namespace Platform

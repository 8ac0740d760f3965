#pragma once

#include "drive/Driver.h"
#include "engine/render/Texture.h"

/// Contact sheets of the art kit. To add one, define a Sheet in any file of this folder.
namespace Gallery {

struct Cell {
    std::string caption;
    Engine::Bitmap picture;
};

/// A running engine that starts with nothing in it.
class Studio {
public:
    Studio();

    /// Replaces the scene with the one that `build` fills, and returns its root once it has woken.
    Engine::ObjectRef Stage(const Engine::Template::Builder& build);
    /// The same with a screen canvas to fill, in front of the sky.
    void StageScreen(const Engine::Template::Builder& build);
    void Wait(float seconds) { driver.Wait(seconds); }
    /// Moves the camera, which every stage has.
    void Look(Engine::Vec3 from, Engine::Vec3 at, float fieldOfView = 50);

    /// The whole frame, at 1920 by 1080 divided by `shrink`.
    Engine::Bitmap Capture(int shrink = 1);
    /// An object by itself, as it now stands, on a clear background.
    Engine::Bitmap Picture(const Engine::Object& model, const Engine::Framing& framing, glm::ivec2 size);
    /// Lays the cells out over their captions. It replaces the scene.
    Engine::Bitmap Contact(const std::vector<Cell>& cells, int columns);
    Drive::Driver& Driver() { return driver; }

private:
    Drive::Driver driver;
    Engine::ObjectRef camera;
    int stages = 0;
};

/// Written as NAME.png.
struct Sheet {
    Sheet(std::string name, std::function<Engine::Bitmap(Studio&)> draw);
    static std::vector<const Sheet*>& All();

    std::string name;
    std::function<Engine::Bitmap(Studio&)> draw;
};

/// Makes Sheets whose number depends on the content, which may not be asked before main() has begun.
struct SheetSeries {
    explicit SheetSeries(std::function<void()> make) { All().push_back(std::move(make)); }
    static std::vector<std::function<void()>>& All() {
        static std::vector<std::function<void()>> series;
        return series;
    }
};

}  // namespace Gallery

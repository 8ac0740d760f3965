/*
 * Connects the engine to a video library that is loaded at run time, so the game also runs without
 * it and then opens no videos.
 */
#include "platform/Video.h"

#include "engine/base/Run.h"
#include "engine/render/VideoStream.h"
#include "platform/Device.h"

#include <dlfcn.h>

namespace Platform {

namespace {

std::unique_ptr<Engine::IVideoStream> Open(const std::string& path, std::function<bool()> givesUp) {
    using Entry = Engine::IVideoStream* (*)(const char*, const std::function<bool()>*);
    // The lookup runs once, and a failure is remembered too. The library stays loaded because open
    // streams run its code.
    static const Entry entry = [] {
        void* module = dlopen(ShippedPath("libbrawnex-video.so", "lib/brawnex").c_str(), RTLD_LAZY);
        return module ? reinterpret_cast<Entry>(dlsym(module, "BrawnexOpenVideo")) : nullptr;
    }();
    return std::unique_ptr<Engine::IVideoStream>(entry ? entry(path.c_str(), &givesUp) : nullptr);
}

}  // namespace

void ProvideVideoDecoder() { Engine::Provide(std::make_shared<Engine::VideoDecoder>(Engine::VideoDecoder{Open})); }

}  // namespace Platform

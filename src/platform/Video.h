#pragma once

namespace Platform {

/// Installs MP4 decoding in the current World. Its library is loaded when the first video is opened.
void ProvideVideoDecoder();

}  // namespace Platform

#pragma once

namespace Content {

/// Makes every scene and resource known to the current World.
void Register();

}  // namespace Content

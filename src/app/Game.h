#pragma once

namespace App {

/// Installs the device's services and the content in the current World, and asks for the first scene.
void StartGame();

}  // namespace App

/*
 * Moves an object forward at a steady speed, and turns a camera's noise on or off by the way an
 * object faces.
 */
#include "openmap/avatar/CameraParts.h"

using namespace Engine;

void CameraFollow::Update() {
    // Only z is carried over from frame to frame; x and y stay as Start found them, so sideways
    // drift cannot build up.
    posNew.z = Position().z;
    SetPosition(posNew + Owner().Forward() * speed * Time::Delta());
}

void ObjectBlur::Update() {
    virtualCamera->noiseAmplitude = glm::dot(Owner().Forward(), Camera::Main()->Position() - Position()) < 0 ? 1 : 0;
}

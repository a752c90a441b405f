#pragma once

// Process-wide state shared with the GLFW callbacks, which carry no user pointer.

namespace orvel {
namespace loop {
class LoopHelper;
}
namespace scene {
class Camera;
}
} // namespace orvel
struct Hero;
class SoundHandler;

// While false the input handler moves neither the hero nor the camera.
extern bool gameRunning;
// Published by the input handler's constructor; none of them is owned here.
extern orvel::loop::LoopHelper* globalLoopHelper;
extern orvel::scene::Camera* globalCamera;
extern Hero* globalHero;
extern SoundHandler* globalSoundHandler;

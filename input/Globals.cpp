/*
 * Everything starts null or false; InputHandler's constructor fills the pointers in.
 */
#include "input/Globals.h"

bool gameRunning = false;
orvel::loop::LoopHelper* globalLoopHelper = nullptr;
orvel::scene::Camera* globalCamera = nullptr;
Hero* globalHero = nullptr;
SoundHandler* globalSoundHandler = nullptr;

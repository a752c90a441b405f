/*
 * Defines the engine interface's destructor, which runs when drop() deletes an engine.
 */
#include "platform/ISoundEngine.h"

namespace irrklang {

ISoundEngine::~ISoundEngine() = default;

} // namespace irrklang

#pragma once

#include <string>

namespace assets {

// A grey-brown mouse facing +Z, two units long with its tail (one world unit at the
// game's scale of 0.5). Its feet are 0.4 below the origin, so a mouse placed 0.2 world
// units above a surface stands on it.
namespace MouseModel {

void generate(const std::string& dataFolder);

} // namespace MouseModel

} // namespace assets

#pragma once

#include <string>

namespace assets {

// A red twin-bell alarm clock in world units: standing on its feet at y = 0, about one
// unit tall, with a dial on the front (+Z) and on the back so it reads while spinning.
namespace ClockModel {

void generate(const std::string& dataFolder);

} // namespace ClockModel

} // namespace assets

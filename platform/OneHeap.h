#pragma once

namespace platform {

// Makes every thread allocate from the one heap the main thread uses. The C library would give
// each thread that allocates a heap of its own: the images and models the workers decode at
// start-up are freed by the main thread into those heaps, where the main thread never reuses
// them, and a new game (or a new texture, target or shadow map) takes fresh memory beside them.
// Call it first, before any thread starts. Does nothing where the C library gives no such choice.
void useOneHeap();

} // namespace platform

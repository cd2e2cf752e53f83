#pragma once

namespace peel {

/// Has the heap grow on huge pages and keep what is freed. A software rasteriser takes its textures
/// from the heap, and on fresh small pages most of the time to open a large book goes on page
/// faults. It does nothing the second time, or where the allocator or the kernel declines.
void PrepareHeapForTextures();

/// Gives the kernel back the pages that the heap holds free, once it has been prepared. The holes
/// that a level's textures leave seldom fit the next level's, so they would stay the process's
/// memory for ever; a page given back takes one fault, on a huge page, when it is used again. It
/// belongs where much was just freed (textures, a scene's loading, a download checked and written),
/// never in every frame: it walks the whole heap.
void ReturnFreedMemory();

/// How many times the heap has been asked to give memory back, for the tests of when it is.
int FreedMemoryReturns();

}  // namespace peel

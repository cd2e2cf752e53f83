#pragma once

namespace peel {

/// Has the heap grow on huge pages and keep what is freed. A software rasteriser takes its textures
/// from the heap, and on fresh small pages most of the time to open a large book goes on page
/// faults. It does nothing the second time, or where the allocator or the kernel declines.
void PrepareHeapForTextures();

}  // namespace peel

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu/frame.h"

namespace peel {

/// The most indices that `ClipTriangles` keeps of `indices`: a triangle cut by a rectangle has at
/// most seven corners, five triangles.
constexpr std::size_t ClippedIndicesAtMost(std::size_t indices) { return indices * 5; }

/// Cuts triangles to a rectangle. The indices count from `firstVertex`. Vertices made by the cut
/// are appended, and `kept` is set to the triangles that remain.
void ClipTriangles(const Rect& clip, std::vector<GpuVertex>& vertices, std::size_t firstVertex,
                   std::span<const std::uint32_t> indices, std::vector<std::uint32_t>& kept);

}  // namespace peel

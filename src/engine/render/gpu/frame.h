#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/base/color.h"
#include "engine/base/rect.h"

namespace peel {

/// Leans to the sharper mipmap, so that a picture is never drawn from a level much too small.
constexpr float MipmapBias = -0.35f;
/// With that bias, a picture shrunk by less than this is drawn from its full-size level.
constexpr float FirstMipmapShrink = 1.8f;

/// The fragment programs. Plain, Effects and Paint can each draw all that the ones before can, at a
/// higher price for each pixel. Solid and Untinted stand in for Plain in a call whose texture, or
/// whose every vertex, is white.
enum class Program : std::uint8_t { Solid, Untinted, Plain, Effects, Paint, Stencil };

enum class StencilUse : std::uint8_t { None, Write, Inside, Outside };

/// A vertex as the programs read it. Every material value travels in it, so that things with
/// different values still share a draw call.
struct GpuVertex {
  enum Flag : std::uint8_t {
    Text = 1,
    Grey = 2,
    Shine = 4,
    Painted = 8,
    FlatStart = 16,
    FlatFinish = 32,
    Silhouette = 64,
  };

  Vec2 position{};  ///< In clip space.
  Vec2 uv{};
  Color32 color{};  ///< Premultiplied.
  /// Paint: the flat start colour.
  Color32 first{0, 0, 0, 0};
  /// Light to add, and in alpha how much of the own colour stays. Paint: the flat finish colour.
  Color32 second{0, 0, 0, 255};
  std::uint8_t firstSlot = 0;
  std::uint8_t secondSlot = 0;
  std::uint8_t flags = 0;
  std::uint8_t unused = 0;
  /// Text: the field value at the edge, in x. Shine: the distance from the band, in x.
  /// Paint: the coordinates in the second texture.
  Vec2 detail{};
  Vec2 maskUv{};
};

/// A run of indices that the GPU draws in one go.
struct DrawCall {
  static constexpr int MaxTextures = 8;

  Program program = Program::Plain;
  StencilUse stencil = StencilUse::None;
  /// How many textures each vertex chooses from; 0 when all use the first (and paint the second).
  int slots = 0;
  bool needsMipmaps = true;
  std::array<std::shared_ptr<const Texture>, MaxTextures> textures;
  std::shared_ptr<const Texture> mask;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// The draw calls of one camera.
struct Pass {
  TexturePtr target;  ///< Null for the screen.
  std::optional<Color> clearColor;
  std::size_t firstCall = 0;
  std::size_t callCount = 0;
};

/// Everything needed to draw one frame. Building it takes no GPU, and its storage is used again.
struct Frame {
  std::vector<GpuVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<DrawCall> calls;
  std::vector<Pass> passes;

  void Clear() {
    vertices.clear();
    indices.clear();
    calls.clear();
    passes.clear();
  }
};

}  // namespace peel

#pragma once

#include "engine/render/gpu/frame.h"

namespace peel {

/// The texture unit of the paint mask; a draw call's own textures take the ones below it.
constexpr int MaskTextureUnit = DrawCall::MaxTextures;

struct CompiledProgram {
  unsigned name = 0;
  /// Of the uniform that tells which texture units hold straight alpha; -1 where none is read.
  int straightUnits = -1;
  /// Its value, which starts at none.
  unsigned straightValue = 0;
};

/// Compiles and links a program in the current GL context. Throws on failure.
CompiledProgram CompileProgram(Program program, int slots);

/// Describes GpuVertex to the bound vertex array, as the programs expect it.
void DescribeVertexLayout();

}  // namespace peel

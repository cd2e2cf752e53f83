#pragma once

#include "engine/render/gpu/frame.h"

namespace peel {

/// The texture unit of the paint mask; a draw call's own textures take the ones below it.
constexpr int MaskTextureUnit = DrawCall::MaxTextures;

/// Compiles and links a program in the current GL context and gives its name. Throws on failure.
unsigned CompileProgram(Program program, int slots);

/// Describes GpuVertex to the bound vertex array, as the programs expect it.
void DescribeVertexLayout();

}  // namespace peel

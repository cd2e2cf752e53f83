/*
 * Draws a finished frame by walking its passes and issuing their draw calls. The vertices and
 * indices of the whole frame are uploaded once, before the passes that draw into targets; the
 * screen's passes come after, so that they can show those targets, and rely on the same buffers.
 * Textures reach the GPU when they are first bound, and programs are compiled when a call first
 * needs them. Blending, vertex layout and buffer bindings are set once, at construction, and have
 * to stay as they are.
 */
#include "engine/render/gpu/gpu_device.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/gpu/programs.h"

namespace peel {
namespace {

// Write marks pixels with 1 and leaves their colour alone; Inside then draws where the mark is,
// and Outside where it is not. The colour mask that Write sets would also stop glClear from
// clearing colour, so None has to follow before the next clear.
void UseStencil(StencilUse use) {
  const GLboolean drawsColor = use != StencilUse::Write;
  glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
  if (use == StencilUse::None) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  glStencilOp(GL_KEEP, GL_KEEP, use == StencilUse::Write ? GL_REPLACE : GL_KEEP);
  const GLenum test = use == StencilUse::Inside ? GL_EQUAL : GL_NOTEQUAL;
  glStencilFunc(use == StencilUse::Write ? GL_ALWAYS : test, 1, 1);
}

/// The bound framebuffer's pixels, in the order of GL's rows.
Bitmap ReadFramebuffer(int width, int height) {
  Bitmap bitmap(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  return bitmap;
}

std::vector<const Texture*> TexturesOf(const Frame& frame) {
  std::vector<const Texture*> drawn;
  for (const DrawCall& call : frame.calls) {
    for (const auto& texture : call.textures) {
      if (texture) drawn.push_back(texture.get());
    }
    if (call.mask) drawn.push_back(call.mask.get());
  }
  return drawn;
}

template <class T>
void Upload(GLenum buffer, const std::vector<T>& values) {
  glBufferData(buffer, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(),
               GL_STREAM_DRAW);
}

}  // namespace

GpuDevice::GpuDevice() {
  GLuint vertexArray = 0;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  std::array<GLuint, 2> buffers{};
  glGenBuffers(buffers.size(), buffers.data());
  // The index buffer's binding belongs to the vertex array, and attribute pointers take the array
  // buffer bound at the time, so the order of these steps matters.
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  DescribeVertexLayout();

  // While a sampler is bound, its settings replace all of the texture's own, so clamping is set
  // again here.
  glGenSamplers(1, &samplerWithoutMipmaps);
  glSamplerParameteri(samplerWithoutMipmaps, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(samplerWithoutMipmaps, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(samplerWithoutMipmaps, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // Colours are premultiplied: half-transparent white is 0.5 in every channel and is added as it
  // is.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GpuDevice::DrawToWindow(const Frame& frame, int width, int height) {
  DrawTargets(frame);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  DrawScreen(frame, width, height);
}

Bitmap GpuDevice::DrawToBitmap(const Frame& frame, int width, int height) {
  DrawTargets(frame);
  if (!screen || screen->Width() != width || screen->Height() != height) {
    screen = Texture::MakeTarget(width, height);
  }
  textures.BindTarget(*screen);
  // As a new target would be, without a buffer of zeros to upload.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  DrawScreen(frame, width, height);

  Bitmap bitmap = ReadFramebuffer(width, height);
  // GL's first row is the bottom one. Of 5 rows, 0 and 4 change places, then 1 and 3, and 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
  }
  for (Color32& pixel : bitmap.Pixels()) pixel.a = 255;
  return bitmap;
}

Bitmap GpuDevice::ReadTarget(const Frame& frame, const Texture& target) {
  DrawTargets(frame);
  textures.BindTarget(target);
  // Cameras draw into targets upside down, so the first row already is the top one.
  Bitmap bitmap = ReadFramebuffer(target.Width(), target.Height());
  for (Color32& pixel : bitmap.Pixels()) pixel = Unpremultiplied(pixel);
  return bitmap;
}

void GpuDevice::DrawTargets(const Frame& frame) {
  // Copies let go here only queue their GL names, which CollectGarbage then deletes before this
  // frame uploads textures of its own.
  if (std::exchange(releasesUndrawn, false)) textures.KeepOnlyPictures(TexturesOf(frame));
  textures.CollectGarbage();
  Upload(GL_ARRAY_BUFFER, frame.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, frame.indices);
  for (const Pass& pass : frame.passes) {
    if (!pass.target) continue;
    textures.BindTarget(*pass.target);
    glViewport(0, 0, pass.target->Width(), pass.target->Height());
    DrawPass(frame, pass);
  }
}

void GpuDevice::DrawScreen(const Frame& frame, int width, int height) {
  glViewport(0, 0, width, height);
  for (const Pass& pass : frame.passes) {
    if (!pass.target) DrawPass(frame, pass);
  }
}

void GpuDevice::DrawPass(const Frame& frame, const Pass& pass) {
  const auto calls = std::span(frame.calls).subspan(pass.firstCall, pass.callCount);
  const bool usesStencil = std::ranges::any_of(
      calls, [](const DrawCall& call) { return call.stencil != StencilUse::None; });
  if (usesStencil) glClear(GL_STENCIL_BUFFER_BIT);
  if (const auto& color = pass.clearColor) {
    glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  for (const DrawCall& call : calls) Draw(call);
  UseStencil(StencilUse::None);
}

void GpuDevice::Draw(const DrawCall& call) {
  CompiledProgram& program = programs[{call.program, call.slots}];
  if (program.name == 0) program = CompileProgram(call.program, call.slots);
  glUseProgram(program.name);
  UseStencil(call.stencil);
  glBindSampler(0, call.needsMipmaps ? 0 : samplerWithoutMipmaps);

  // Every unit that the program reads gets a texture: a stale one might be the very target being
  // drawn into.
  const int units = std::max(call.slots, call.textures[1] ? 2 : 1);
  unsigned straight = 0;
  for (int unit = 0; unit < units; ++unit) {
    const Texture& texture = *call.textures[call.textures[unit] ? unit : 0];
    textures.Bind(texture, unit);
    if (SamplesStraight(texture)) straight |= 1u << unit;
  }
  // A uniform keeps its value within its program, so it is set only when the bits change. Straight
  // textures on units 0 and 2 give 1 + 4 = 5.
  if (straight != program.straightValue && program.straightUnits >= 0) {
    glUniform1ui(program.straightUnits, straight);
    program.straightValue = straight;
  }
  if (call.mask) textures.Bind(*call.mask, MaskTextureUnit);
  // With an index buffer bound, the pointer is an offset in bytes: index 6 starts at 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(call.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace peel

/*
 * Builds the GL programs that the batches are drawn with, and tells the vertex array how their
 * vertices are laid out. One shader source serves every program: Prelude writes preprocessor
 * switches for the kind of program and its number of texture slots, and AttachStage puts them in
 * front of the shared declarations and one stage's main function. CompileProgram does this for
 * both stages, links them and sets the sampler uniforms, which needs a current context. The
 * attribute locations in the vertex shader and in DescribeVertexLayout must agree, as must the
 * varyings between the stages.
 */
#include "engine/render/gpu/programs.h"

#include <array>
#include <cstddef>
#include <numeric>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace peel {
namespace {

// Both stages get this block, with VARYING standing for out in the vertex shader and in in the
// fragment shader, so their interfaces cannot drift apart. Integers cannot be interpolated, so
// choice has to be flat.
constexpr const char* Common = R"(
precision highp float;
precision highp int;

VARYING vec2 uv;
VARYING vec4 color;
#if EFFECTS
flat VARYING vec4 first;
flat VARYING vec4 second;
flat VARYING uvec3 choice;  // First slot, second slot, flags.
VARYING vec4 detail;        // The mask's coordinates are in zw.
#endif
)";

// Positions arrive already in clip space. A quad's corners must agree on the flat values, since a
// triangle takes them from one vertex only.
constexpr const char* VertexMain = R"(
layout(location = 0) in vec4 inPositionAndUv;
layout(location = 1) in vec4 inColor;
#if EFFECTS
layout(location = 2) in vec4 inFirst;
layout(location = 3) in vec4 inSecond;
layout(location = 4) in uvec4 inChoice;
layout(location = 5) in vec4 inDetail;
#endif

void main() {
  gl_Position = vec4(inPositionAndUv.xy, 0.0, 1.0);
  uv = inPositionAndUv.zw;
  color = inColor;
#if EFFECTS
  first = inFirst;
  second = inSecond;
  choice = inChoice.xyz;
  detail = inDetail;
#endif
}
)";

constexpr const char* FragmentMain = R"(
const float ShineStrength = 0.65;

uniform sampler2D textures[8];
uniform sampler2D mask;
// A bit for each of the textures whose texels are kept in straight alpha.
uniform uint straight;
out vec4 result;

vec4 Premultiplied(int slot, vec4 texel) {
  return (straight & (1u << slot)) != 0u ? vec4(texel.rgb * texel.a, texel.a) : texel;
}

#define SAMPLE(slot, at) Premultiplied(slot, texture(textures[slot], at, MIPMAP_BIAS))

#if SLOTS == 0
#define SAMPLE_FIRST(at) SAMPLE(0, at)
#define SAMPLE_SECOND(at) SAMPLE(1, at)
#else
#define SAMPLE_FIRST(at) SampleSlot(choice.x, at)
#define SAMPLE_SECOND(at) SampleSlot(choice.y, at)

vec4 SampleSlot(uint slot, vec2 at) {
#define TRY_SLOT(n) if (SLOTS > n && slot == uint(n)) return SAMPLE(n, at);
  TRY_SLOT(1) TRY_SLOT(2) TRY_SLOT(3) TRY_SLOT(4) TRY_SLOT(5) TRY_SLOT(6) TRY_SLOT(7)
  return SAMPLE(0, at);
}
#endif

#if EFFECTS
bool Has(uint flag) { return (choice.z & flag) != 0u; }

float Coverage(float field) {
  float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-4);
  return clamp((field - detail.x) / perPixel + 0.5, 0.0, 1.0);
}

vec4 Shade(vec4 texel) {
  float glyph = Coverage(texel.r);
  vec4 own = color * (Has(TEXT) ? vec4(glyph) : Has(SILHOUETTE) ? texel.aaaa : texel);
  if (Has(GREY)) own.rgb = vec3(dot(own.rgb, vec3(0.299, 0.587, 0.114)));
  float shine = Has(SHINE) ? ShineStrength * (1.0 - smoothstep(0.3, 1.0, abs(detail.x))) : 0.0;
  vec3 kept = own.rgb * second.a;
  vec3 roomLeft = max(own.a - kept, 0.0);
  return vec4(kept + min(second.rgb * own.a + shine * roomLeft, roomLeft), own.a);
}
#endif

#if PAINT
vec4 Paint(vec4 start) {
  vec4 finish = SAMPLE_SECOND(detail.xy);
  if (Has(FLAT_START)) start = first * start.a;
  if (Has(FLAT_FINISH)) finish = second * finish.a;
  return mix(start, finish, texture(mask, detail.zw).r) * color.a;
}
#endif

void main() {
  vec4 texel = SAMPLE_FIRST(uv);
#if PAINT && SLOTS == 0
  result = Paint(texel);
#elif PAINT
  result = Has(PAINTED) ? Paint(texel) : Shade(texel);
#elif EFFECTS
  result = Shade(texel);
#elif SOLID
  result = color;
#elif UNTINTED
  result = texel;
#else
  result = texel * color;
#endif
#if STENCIL
  if (texel.a < 0.5) discard;
#endif
}
)";

std::string Prelude(GLenum stage, Program program, int slots) {
  // The version directive must be the first line of the source, so the switches can only follow
  // it.
  std::string text = "#version 300 es\n";
  const auto define = [&](const char* name, auto value) {
    text += fmt::format("#define {} {}\n", name, value);
  };
  // The suffix makes the constant unsigned, as the shader's & with choice.z demands: GLSL ES does
  // not convert int to uint by itself.
  const auto defineFlag = [&](const char* name, int flag) {
    define(name, fmt::format("{}u", flag));
  };
  define("VARYING", stage == GL_VERTEX_SHADER ? "out" : "in");
  define("SLOTS", slots);
  define("MIPMAP_BIAS", MipmapBias);
  // The conversion to int matters: a bool would be formatted as true or false, which #if cannot
  // evaluate.
  define("SOLID", int{program == Program::Solid});
  define("UNTINTED", int{program == Program::Untinted});
  // Paint turns on the effects too, because its shader reads their varyings and, when it has
  // slots, shades the unpainted pieces of a batch with Shade.
  define("EFFECTS", int{program == Program::Effects || program == Program::Paint});
  define("PAINT", int{program == Program::Paint});
  define("STENCIL", int{program == Program::Stencil});
  defineFlag("SILHOUETTE", GpuVertex::Silhouette);
  defineFlag("TEXT", GpuVertex::Text);
  defineFlag("GREY", GpuVertex::Grey);
  defineFlag("SHINE", GpuVertex::Shine);
  defineFlag("PAINTED", GpuVertex::Painted);
  defineFlag("FLAT_START", GpuVertex::FlatStart);
  defineFlag("FLAT_FINISH", GpuVertex::FlatFinish);
  return text;
}

void AttachStage(GLuint name, GLenum stage, Program program, int slots) {
  const std::string source = Prelude(stage, program, slots) + Common +
                             (stage == GL_VERTEX_SHADER ? VertexMain : FragmentMain);
  // This points into source, which must stay alive until glShaderSource has copied the text.
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(name, shader);
  glDeleteShader(shader);  // It lives on while it is attached.

  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled) return;
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
}

}  // namespace

// Leaves the new program in use, since glUniform calls act on the current program. A caller that
// tracks the current program has to take that into account.
CompiledProgram CompileProgram(Program program, int slots) {
  const GLuint name = glCreateProgram();
  AttachStage(name, GL_VERTEX_SHADER, program, slots);
  AttachStage(name, GL_FRAGMENT_SHADER, program, slots);
  glLinkProgram(name);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
  if (!isLinked) throw std::runtime_error("A shader program does not link");

  // Sampler i reads texture unit i, and the mask takes the unit after the last of them. A uniform
  // that a variant does not use has location -1, which glUniform ignores.
  std::array<GLint, DrawCall::MaxTextures> units{};
  std::iota(units.begin(), units.end(), 0);
  glUseProgram(name);
  glUniform1iv(glGetUniformLocation(name, "textures"), units.size(), units.data());
  glUniform1i(glGetUniformLocation(name, "mask"), MaskTextureUnit);
  return {name, glGetUniformLocation(name, "straight")};
}

// The vertex buffer must be bound as well as the vertex array, because each pointer call records
// the buffer bound at that moment.
void DescribeVertexLayout() {
  constexpr GLsizei Stride = sizeof(GpuVertex);
  constexpr GLuint AttributeCount = 6;
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, Stride, at(offsetof(GpuVertex, position)));
  // Normalised, so that a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride, at(offsetof(GpuVertex, color)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride, at(offsetof(GpuVertex, first)));
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride, at(offsetof(GpuVertex, second)));
  // The integer variant hands the bytes over unconverted. It reads four bytes from firstSlot on,
  // of which the shader uses three: first slot, second slot and flags, in that order in GpuVertex.
  glVertexAttribIPointer(4, 4, GL_UNSIGNED_BYTE, Stride, at(offsetof(GpuVertex, firstSlot)));
  glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, Stride, at(offsetof(GpuVertex, detail)));
  // All are enabled whatever the program; the plain ones simply do not read locations 2 to 5.
  for (GLuint attribute = 0; attribute < AttributeCount; ++attribute) {
    glEnableVertexAttribArray(attribute);
  }
}

}  // namespace peel

#include "content/books/line_version.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/type_precision.hpp>

#include "content/art/svg_text.h"

namespace peel::content {
namespace {

const Vec3 LightestWash(254, 253, 250);
const Vec3 DarkestWash(205, 201, 196);
const Vec3 Pencil(183, 178, 171);
constexpr std::string_view Ink = "#3B3355";

// Colour steps, out of 255, from which a line starts to show and at which it is fully drawn.
constexpr float FaintestStep = 4;
constexpr float ClearStep = 22;

// Sobel's measure of the steepest channel, scaled so that a sharp edge gives its colour step.
std::vector<float> EdgeSteps(const Surface& picture) {
  const glm::ivec2 size = picture.Size();
  const auto* bytes = reinterpret_cast<const uint8_t*>(picture.Pixels().data());
  std::vector<float> steps(picture.Pixels().size());
  const int row = size.x * 4;
  for (int y = 1; y < size.y - 1; ++y) {
    for (int x = 1; x < size.x - 1; ++x) {
      int steepest = 0;
      const uint8_t* at = bytes + y * row + x * 4;
      for (int channel = 0; channel < 4; ++channel, ++at) {
        const int falling = at[row + 4] - at[-row - 4];
        const int rising = at[-row + 4] - at[row - 4];
        const int across = falling + rising + 2 * (at[4] - at[-4]);
        const int down = falling - rising + 2 * (at[row] - at[-row]);
        steepest = std::max(steepest, across * across + down * down);
      }
      steps[y * size.x + x] = std::sqrt(static_cast<float>(steepest)) / 4;
    }
  }
  return steps;
}

}  // namespace

Surface LineVersion(const Surface& colored) {
  const glm::ivec2 size = colored.Size();
  const std::vector<float> steps = EdgeSteps(colored);
  Surface lines(colored.View(), size);
  const auto source = colored.Pixels();
  const auto target = lines.Pixels();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const int index = y * size.x + x;
      const Surface::Pixel pixel = source[index];
      if (pixel.a == 0) continue;
      const float light = (0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b) / pixel.a;
      Vec3 tone = glm::mix(DarkestWash, LightestWash, light);
      if (const float step = steps[index]; step > FaintestStep / 2) {
        // Against the peak beside it, a faint edge and a strong one give the same smooth line.
        const float peak = std::max({step, steps[index - 1], steps[index + 1],
                                     steps[index - size.x], steps[index + size.x]});
        tone = glm::mix(tone, Pencil, step / peak * glm::smoothstep(FaintestStep, ClearStep, peak));
      }
      const glm::u8vec3 bytes = tone * (pixel.a / 255.0f);
      target[index] = {bytes.b, bytes.g, bytes.r, pixel.a};
    }
  }
  return lines;
}

std::string LetteringInInk(std::string_view markup) {
  std::string lettering;
  ReplaceElements(markup, "letters", [&](const SvgElement& element) {
    std::string attributes;
    for (const auto& [name, value] : element.attributes) {
      // Its rim was in the colours that the pencil drawing leaves out.
      if (name != "fill" && name != "rim") attributes += fmt::format(R"( {}="{}")", name, value);
    }
    lettering +=
        fmt::format(R"(<letters{} fill="{}">{}</letters>)", attributes, Ink, element.content);
    return std::string();
  });
  return lettering;
}

}  // namespace peel::content

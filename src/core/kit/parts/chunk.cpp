#include "core/kit/parts/chunk.h"

#include "core/kit/pictures.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace peel::ui {
namespace {

constexpr Color GlossColor = palette::White.WithAlpha(0.22f);
/// The gloss covers the face above this share of its height.
constexpr float GlossStart = 0.6f;

/// Gathers the parts below `node`, leaving out those of other chunks.
void Collect(const Node& node, Chunk& chunk) {
  for (const auto& child : node.Children()) {
    if (child->Find<Chunk>()) continue;
    if (child->Name() == "face") chunk.faces.emplace_back(child->Get<Image>());
    if (child->Name() == "lip") chunk.lips.emplace_back(child->Get<Image>());
    if (child->Name() == "label") chunk.labels.emplace_back(child->Get<Text>());
    Collect(*child, chunk);
  }
}

Element Gloss(float cornerRadius) {
  const float inset = 0.3f * std::min(cornerRadius, radius::Large);
  return Shape(GlossColor, radius::Pill)
      .Name("gloss")
      .Fill({inset, inset * 0.6f, inset, 0})
      .Do([](Node& node) {
        node.SetAnchors({0, GlossStart}, {1, 1});
      });
}

}  // namespace

void Chunk::SetTone(const Tone& newTone) {
  tone = newTone;
  Paint();
}

void Chunk::SetGreyness(float amount) {
  if (std::exchange(greyness, amount) != amount) Paint();
}

void Chunk::Paint() {
  const auto shade = [this](Color Tone::*part) {
    return Lerp(tone.*part, tone::Grey.*part, greyness);
  };
  for (const auto& face : faces) face->SetColor(shade(&Tone::face));
  for (const auto& lip : lips) lip->SetColor(shade(&Tone::lip));
  for (const auto& label : labels) label->SetOutlineColor(shade(&Tone::outline));
}

Elements ChunkLayers(float cornerRadius, Finish finish) {
  const Element shape = Shape(palette::White, cornerRadius);
  const Element face = shape.Name("face").Fill({0, 0, 0, LipHeight});
  // The lip starts below the face's top, where its darker edge would show through as a fringe.
  return {shape.Name("lip").Fill({0, LipHeight, 0, 0}),
          finish == Finish::Glossy ? face.With(Gloss(cornerRadius)) : face};
}

Element::Step PaintChunk(const Tone& tone) {
  return [tone](Node& node) {
    Chunk& chunk = node.Add<Chunk>();
    Collect(node, chunk);
    chunk.SetTone(tone);
  };
}

}  // namespace peel::ui

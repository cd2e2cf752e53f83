#pragma once

#include "core/kit/element.h"

namespace peel {
class Image;
class Text;
}  // namespace peel

namespace peel::ui {

/// Colours something chunky (a button, a card, a ribbon) from one tone.
class Chunk : public Component {
 public:
  const Tone& GetTone() const { return tone; }
  void SetTone(const Tone& newTone);
  /// Blends what shows towards grey, from 0 to 1, and keeps the tone.
  void SetGreyness(float amount);

  std::vector<Ref<Image>> faces;
  std::vector<Ref<Image>> lips;
  /// Their outlines follow the tone.
  std::vector<Ref<Text>> labels;

 private:
  void Paint();

  Tone tone = tone::White;
  float greyness = 0;
};

enum class Finish { Matt, Glossy };

/// A "lip" and a "face" that cover their parent.
Elements ChunkLayers(float cornerRadius, Finish finish);

/// A step that adds a Chunk for the faces, lips and labels below a node, and paints them.
Element::Step PaintChunk(const Tone& tone);

}  // namespace peel::ui

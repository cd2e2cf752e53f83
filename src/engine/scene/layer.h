#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace peel {

/// A named class of nodes, by which cameras choose what to draw and ray tests what to hit.
class Layer {
 public:
  static constexpr int MaxCount = 32;

  constexpr Layer() = default;
  static constexpr Layer Default() { return Layer(0); }
  static constexpr Layer UI() { return Layer(1); }
  /// The layer of that name, which is made on first use.
  static Layer Named(std::string_view name);

  std::string_view Name() const;
  constexpr int Index() const { return index; }

  constexpr bool operator==(const Layer&) const = default;

 private:
  constexpr explicit Layer(uint8_t index) : index(index) {}

  uint8_t index = 0;
};

/// A set of layers.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(Layer layer) : bits(1u << layer.Index()) {}
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) bits |= LayerMask(layer).bits;
  }
  static constexpr LayerMask All() { return AllBut({}); }
  static constexpr LayerMask AllBut(LayerMask excluded) {
    excluded.bits = ~excluded.bits;
    return excluded;
  }

  constexpr bool Contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
  constexpr bool operator==(const LayerMask&) const = default;

 private:
  uint32_t bits = 0;
};

}  // namespace peel

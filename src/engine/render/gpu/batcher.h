#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu/frame.h"

namespace peel {

/// The GPU state that a piece of geometry needs.
struct BatchKey {
  Program program = Program::Plain;
  StencilUse stencil = StencilUse::None;
  const Texture* first = nullptr;
  const Texture* second = nullptr;  ///< Paint only.
  const Texture* mask = nullptr;    ///< Paint only.
  bool needsMipmaps = true;
  bool needsTint = true;

  /// Mipmaps and tints never keep things apart: a batch uses them if any of its pieces needs them.
  bool Matches(const BatchKey& other) const {
    return first == other.first && program == other.program && stencil == other.stencil &&
           second == other.second && mask == other.mask;
  }
};

/// Turns geometry, given back to front, into few draw calls that paint the same picture.
///
/// A piece joins the earliest batch with its state that nothing it overlaps comes after; that is
/// free. Only when this leaves too many batches are neighbours fused into calls that choose among
/// several textures. A software rasteriser samples every one of those for every pixel, so the
/// batches that cover least are fused first.
class Batcher {
 public:
  /// More draw calls than this in a pass are fused where possible.
  static constexpr std::size_t CallBudget = 24;

  /// Adds a piece: `vertexCount` vertices of the frame from `firstVertex` on, which the indices
  /// count from. `bounds` is in clip space.
  void Add(const BatchKey& key, const Rect& bounds, std::uint32_t firstVertex,
           std::uint32_t vertexCount, std::span<const std::uint32_t> pieceIndices);
  /// Adds a piece of quads, four vertices each in order around the quad, which need no indices.
  void AddQuads(const BatchKey& key, const Rect& bounds, std::uint32_t firstVertex,
                std::uint32_t vertexCount);

  /// Appends the indices and draw calls of all that was added to the frame, and starts afresh.
  void Flush(Frame& frame);

 private:
  static constexpr int GridSide = 64;

  /// Quads have no indices of their own to copy: theirs are written as the frame's.
  static constexpr std::uint32_t QuadPattern = UINT32_MAX;

  struct Piece {
    std::uint32_t batch, firstVertex, vertexCount, firstIndex, indexCount;
  };
  struct Batch {
    BatchKey key;
    float area = 0;
    std::uint32_t indexCount = 0;
    // Set while flushing.
    std::uint32_t nextIndex = 0;
    std::uint8_t firstSlot = 0;
    std::uint8_t secondSlot = 0;
  };
  /// Consecutive batches that will be one draw call.
  struct Run {
    BatchKey key;
    std::array<const Texture*, DrawCall::MaxTextures> textures{};
    int textureCount = 0;
    std::uint32_t batchCount = 1;
    float area = 0;
    float priceOfFusingNext = 0;
    // While fusing: the neighbours still standing, and whether this has gone into the one before.
    std::uint32_t previous = 0, next = 0;
    bool isFused = false;

    bool Include(const Texture* texture);
    bool Absorb(const Run& next);
    std::uint8_t SlotOf(const Texture* texture) const;
    int Slots() const;
    float Price() const;
  };

  /// A fusion of a run with the next, as priced when it was offered; the cheapest comes first,
  /// and of equal ones the earliest.
  struct Offer {
    float price;
    std::uint32_t run;
    bool operator<(const Offer& other) const {
      return price != other.price ? price > other.price : run > other.run;
    }
  };

  std::uint32_t Place(const BatchKey& key, const Rect& bounds, std::uint32_t indexCount);
  void FormRuns();
  void PriceFusion(std::uint32_t run);
  void WriteCalls(Frame& frame);
  void WritePieces(Frame& frame);

  std::vector<Piece> pieces;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<Run> runs;
  /// A heap, in which an offer is stale once its run's price has changed.
  std::vector<Offer> offers;
  /// For each cell of the view, the last batch that draws into it.
  std::array<std::uint32_t, GridSide * GridSide> lastBatch{};
};

}  // namespace peel

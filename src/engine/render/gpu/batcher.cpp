/*
 * Sorts pieces of geometry into batches of equal state and writes them to a frame as indices and
 * draw calls. A piece gets its batch as soon as it is added, with a coarse grid of the view
 * telling which batches it must come after. Flushing turns batches into runs, fuses neighbouring
 * runs while there are too many, gives each batch a slice of the frame's indices, and then fills
 * the slices piece by piece. Textures and vertices must stay in place until then, since only
 * pointers and positions are kept.
 */
#include "engine/render/gpu/batcher.h"

#include <algorithm>
#include <limits>

namespace peel {
namespace {

constexpr float Impossible = std::numeric_limits<float>::infinity();

std::shared_ptr<const Texture> Held(const Texture* texture) {
  return texture ? texture->shared_from_this() : nullptr;
}

// A fused run has at least Effects as its program, so it leaves at the first test, and its
// `needsTint`, which fusing does not merge, is never read.
Program CheapestProgramFor(const BatchKey& key) {
  if (key.program != Program::Plain) return key.program;
  if (key.first == Texture::White().get()) return Program::Solid;
  return key.needsTint ? Program::Plain : Program::Untinted;
}

}  // namespace

void Batcher::Add(const BatchKey& key, const Rect& bounds, std::uint32_t firstVertex,
                  std::uint32_t vertexCount, std::span<const std::uint32_t> pieceIndices) {
  const auto indexCount = static_cast<std::uint32_t>(pieceIndices.size());
  pieces.push_back({Place(key, bounds, indexCount), firstVertex, vertexCount,
                    static_cast<std::uint32_t>(indices.size()), indexCount});
  indices.insert(indices.end(), pieceIndices.begin(), pieceIndices.end());
}

void Batcher::AddQuads(const BatchKey& key, const Rect& bounds, std::uint32_t firstVertex,
                       std::uint32_t vertexCount) {
  const std::uint32_t indexCount = vertexCount / 4 * 6;
  pieces.push_back(
      {Place(key, bounds, indexCount), firstVertex, vertexCount, QuadPattern, indexCount});
}

std::uint32_t Batcher::Place(const BatchKey& key, const Rect& bounds, std::uint32_t indexCount) {
  // Clip space from -1 to 1 becomes cells 0 to 63: 0.5 gives (0.5 + 1) * 32 = 48. What lies
  // outside the view counts for the cells at its edge, so it may be ordered more strictly than
  // needed but not less.
  const auto cell = [](float clipSpace) {
    const float position = (clipSpace + 1) * (GridSide / 2);
    return position > 0 ? static_cast<int>(std::min(position, GridSide - 1.0f)) : 0;
  };
  const int left = cell(bounds.min.x);
  const int right = cell(bounds.max.x);
  const int bottom = cell(bounds.min.y);
  const int top = cell(bounds.max.y);

  // The search starts at the latest batch that touches these cells, as joining an earlier one
  // could put the piece beneath something it must cover. Joining that very batch is fine, for
  // pieces keep their order within one.
  std::uint32_t batch = 0;
  for (int y = bottom; y <= top; ++y) {
    for (int x = left; x <= right; ++x) batch = std::max(batch, lastBatch[y * GridSide + x]);
  }
  while (batch < batches.size() && !batches[batch].key.Matches(key)) ++batch;
  if (batch == batches.size()) batches.push_back({key});
  for (int y = bottom; y <= top; ++y) {
    for (int x = left; x <= right; ++x) lastBatch[y * GridSide + x] = batch;
  }
  Batch& placed = batches[batch];
  placed.area += static_cast<float>((right - left + 1) * (top - bottom + 1));
  placed.indexCount += indexCount;
  placed.key.needsMipmaps |= key.needsMipmaps;
  placed.key.needsTint |= key.needsTint;
  return batch;
}

// WriteCalls gives each batch the slice and slots that WritePieces needs. The grid is zeroed
// because batch numbers start again from 0.
void Batcher::Flush(Frame& frame) {
  FormRuns();
  WriteCalls(frame);
  WritePieces(frame);
  pieces.clear();
  indices.clear();
  batches.clear();
  runs.clear();
  lastBatch.fill(0);
}

void Batcher::FormRuns() {
  for (const Batch& batch : batches) {
    Run& run = runs.emplace_back(Run{.key = batch.key, .area = batch.area});
    run.Include(batch.key.first);
    run.Include(batch.key.second);
  }
  if (runs.size() <= CallBudget) return;

  // The cheapest fusion of neighbours, again and again, found in a heap rather than by a scan, so
  // that a page of many batches costs no more than its share.
  const auto count = static_cast<std::uint32_t>(runs.size());
  // Runs are linked by number. For the first, `i - 1` wraps to the largest value, so a test
  // against `count` finds either end.
  for (std::uint32_t i = 0; i < count; ++i) {
    runs[i].previous = i - 1;
    runs[i].next = i + 1;
  }
  for (std::uint32_t i = 0; i < count; ++i) PriceFusion(i);
  std::size_t standing = count;
  while (standing > CallBudget && !offers.empty()) {
    std::pop_heap(offers.begin(), offers.end());
    const Offer offer = offers.back();
    offers.pop_back();
    Run& run = runs[offer.run];
    // Offers stay in the heap when their run changes, so outdated ones are dropped here. One whose
    // price still matches is as good as new.
    if (run.isFused || run.priceOfFusingNext != offer.price) continue;
    if (offer.price == Impossible) break;
    Run& next = runs[run.next];
    run.Absorb(next);
    next.isFused = true;
    run.next = next.next;
    if (run.next < count) runs[run.next].previous = offer.run;
    --standing;
    // Only two prices depend on the run that grew: its own and that of the run before it.
    PriceFusion(offer.run);
    if (run.previous < count) PriceFusion(run.previous);
  }
  offers.clear();
  std::erase_if(runs, [](const Run& run) { return run.isFused; });
}

// Tries the fusion on a copy, since Absorb may have added textures before it refuses. The price is
// the extra work: Plain runs of 10 and 20 cells with different textures cost 30 apart, and 30 * 3
// = 90 as one Effects call with two slots, so 60.
void Batcher::PriceFusion(std::uint32_t i) {
  Run& run = runs[i];
  Run fused = run;
  const bool isPossible = run.next < runs.size() && fused.Absorb(runs[run.next]);
  run.priceOfFusingNext =
      isPossible ? fused.Price() - run.Price() - runs[run.next].Price() : Impossible;
  offers.push_back({run.priceOfFusingNext, i});
  std::push_heap(offers.begin(), offers.end());
}

void Batcher::WriteCalls(Frame& frame) {
  auto nextIndex = static_cast<std::uint32_t>(frame.indices.size());
  auto batch = batches.begin();
  for (const Run& run : runs) {
    DrawCall& call = frame.calls.emplace_back();
    call.program = CheapestProgramFor(run.key);
    call.stencil = run.key.stencil;
    call.slots = run.Slots();
    call.needsMipmaps = run.key.needsMipmaps;
    call.mask = Held(run.key.mask);
    std::ranges::transform(run.textures, call.textures.begin(), Held);
    if (call.slots == 0) call.textures[1] = Held(run.key.second);

    call.firstIndex = nextIndex;
    for (const auto end = batch + run.batchCount; batch != end; ++batch) {
      batch->nextIndex = nextIndex;
      batch->firstSlot = run.SlotOf(batch->key.first);
      batch->secondSlot = run.SlotOf(batch->key.second);
      nextIndex += batch->indexCount;
    }
    call.indexCount = nextIndex - call.firstIndex;
  }
  frame.indices.resize(nextIndex);
}

void Batcher::WritePieces(Frame& frame) {
  for (const Piece& piece : pieces) {
    Batch& batch = batches[piece.batch];
    // Each piece is written where the one before it in its batch ended, which keeps them back to
    // front.
    std::uint32_t* written = frame.indices.data() + batch.nextIndex;
    if (piece.firstIndex == QuadPattern) {
      for (std::uint32_t i = 0; i < piece.indexCount; i += 6) {
        const std::uint32_t corner = piece.firstVertex + i / 6 * 4;
        for (const std::uint32_t offset : {0, 1, 2, 0, 2, 3}) *written++ = corner + offset;
      }
    } else {
      for (std::uint32_t i = 0; i < piece.indexCount; ++i) {
        written[i] = piece.firstVertex + indices[piece.firstIndex + i];
      }
    }
    batch.nextIndex += piece.indexCount;
    if (batch.firstSlot == 0 && batch.secondSlot == 0) continue;
    for (GpuVertex& vertex :
         std::span(frame.vertices).subspan(piece.firstVertex, piece.vertexCount)) {
      vertex.firstSlot = batch.firstSlot;
      vertex.secondSlot = batch.secondSlot;
    }
  }
}

bool Batcher::Run::Include(const Texture* texture) {
  if (!texture || std::ranges::find(textures, texture) != textures.end()) return true;
  if (textureCount == DrawCall::MaxTextures) return false;
  textures[textureCount++] = texture;
  return true;
}

// After a refusal this run may already hold some of the other's textures, so FormRuns calls it
// only for a fusion priced as possible. A call has one mask, which a run without one takes from
// the other.
bool Batcher::Run::Absorb(const Run& next) {
  if (key.stencil != next.key.stencil || key.stencil == StencilUse::Write) return false;
  if (key.mask && next.key.mask && key.mask != next.key.mask) return false;
  for (int i = 0; i < next.textureCount; ++i) {
    if (!Include(next.textures[i])) return false;
  }
  key.program = std::max({key.program, next.key.program, Program::Effects});
  if (!key.mask) key.mask = next.key.mask;
  key.needsMipmaps = true;
  batchCount += next.batchCount;
  area += next.area;
  return true;
}

std::uint8_t Batcher::Run::SlotOf(const Texture* texture) const {
  return texture
             ? static_cast<std::uint8_t>(std::ranges::find(textures, texture) - textures.begin())
             : 0;
}

int Batcher::Run::Slots() const {
  // Above four, the number is rounded up to even: 5 textures take 6 slots, and GpuDevice::Draw
  // fills the spare one.
  if (batchCount == 1 || (textureCount == 1 && key.program != Program::Paint)) return 0;
  // Few sizes mean few programs to compile.
  return textureCount <= 4 ? textureCount : textureCount + textureCount % 2;
}

float Batcher::Run::Price() const {
  const int samples = std::max(Slots(), 1);
  const int arithmetic = key.program == Program::Plain ? 0 : 1;
  const int perPixel = arithmetic + (key.program == Program::Paint ? 2 * samples + 1 : samples);
  return area * static_cast<float>(perPixel);
}

}  // namespace peel

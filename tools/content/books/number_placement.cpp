/*
 * Searches a grid of centres over the slot's view for the spot that leaves a number the most room,
 * trying smaller and smaller heights until one fits. PlaceNumber chooses the height and BestPlace
 * scores the centres for it, reading distance fields that are negative inside a shape.
 */
#include "content/books/number_placement.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "content/books/sticker_art.h"

namespace peel::content {
namespace {

constexpr float GreatestHeight = 42;
constexpr float HeightStep = 4;
constexpr float SearchStep = 3;
// A number is taken as a row of discs of this radius, as a share of its height.
constexpr float DiscRadius = 0.62f;
// Among places that are nearly as wide, the one nearer the middle wins.
constexpr float PullToMiddle = 0.08f;
constexpr float Unbounded = std::numeric_limits<float>::max();

struct Candidate {
  Vec2 centre{0};
  float spare = -Unbounded;  // The room left around the number; negative when it sticks out.
  float merit = -Unbounded;
};

Candidate BestPlace(const DistanceField& slot, std::span<const Cover> covers,
                    const NumberRequest& request, float height) {
  const Vec2 size(request.aspect * height, height);
  const float radius = DiscRadius * height;
  // The outer discs sit towards the ends of the number: with aspect 1.5 and height 40 the box is
  // 60 wide, so reach is 10 + 2 = 12 and the radius 24.8.
  const float reach = std::max(size.x - height, 0.0f) / 2 + height * 0.05f;
  const Rect& view = slot.View();
  Candidate best;
  for (float y = view.min.y; y < view.max.y; y += SearchStep) {
    for (float x = view.min.x; x < view.max.x; x += SearchStep) {
      const Rect box = Rect::FromCenter({x, y}, size).Expanded(Vec2(StickerArt::InkReach));
      if (slot.At({x, y}) > 0 || !view.Contains(box) || !request.page.Contains(box)) continue;
      float inside = Unbounded;
      float clear = Unbounded;
      for (const float side : {-reach, 0.0f, reach}) {
        const Vec2 disc(x + side, y);
        inside = std::min(inside, -slot.At(disc));
        for (const Cover& cover : covers) {
          clear = std::min(clear, cover.shape->At(disc - cover.offset) - StickerArt::InkReach);
        }
      }
      const float spare = std::min(inside, clear) - radius;
      const float merit = spare - PullToMiddle * Distance({x, y}, view.Center());
      // Covers are a hard limit, while the outline only lowers spare, which may fall below zero
      // here. Without covers, clear stays Unbounded and passes.
      if (clear >= radius && merit > best.merit) best = {{x, y}, spare, merit};
    }
  }
  return best;
}

}  // namespace

NumberPlace PlaceNumber(const DistanceField& slot, std::span<const Cover> covers,
                        const NumberRequest& request) {
  for (float height = GreatestHeight; height > request.leastHeight; height -= HeightStep) {
    const Candidate place = BestPlace(slot, covers, request, height);
    if (place.spare >= 0) return {place.centre, height};
  }
  // The loop stops short of leastHeight, so that size gets its own try, and a negative spare is
  // accepted for it.
  const Candidate place = BestPlace(slot, covers, request, request.leastHeight);
  // An untouched merit means that no centre passed the tests.
  return {place.centre, place.merit == -Unbounded ? 0 : request.leastHeight};
}

}  // namespace peel::content

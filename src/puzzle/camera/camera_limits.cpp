/*
 * Works out how far the level camera may travel and zoom, in pure functions that keep no state.
 * The page first grows by its margins through `Padded`; `PositionRange` and `FarthestSize` then
 * read their bounds from that padded rectangle, and `ClampInto` applies the range. Aspect is width
 * over height throughout, so a size times the aspect is half the view's width.
 */
#include "puzzle/camera/camera_limits.h"

#include "core/util/math_utils.h"

namespace peel::CameraLimits {

float SidePadding(const Rect& page, float upright, float aspect) {
  // With this side padding the padded page is at least 18 * aspect wide, so its width alone never
  // holds `FarthestSize` below 9.
  constexpr float ReachableSize = 9;
  const float wholePage = (upright * aspect - page.Width()) / 2;
  return std::max({Air, ReachableSize * aspect - page.Width() / 2, wholePage});
}

Rect Padded(const Rect& page, const Margins& margins) {
  return {page.min - Vec2(margins.side, margins.bottom),
          page.max + Vec2(margins.side, margins.top)};
}

Rect PositionRange(const Rect& padded, float size, float aspect) {
  // Shrinking by half the view on each side keeps its edges inside: at size 4 and aspect 0.5, a
  // padded width of 12 leaves the centre 8 units to move.
  return padded.Expanded(-Vec2(size * aspect, size));
}

Vec2 ClampInto(const Rect& range, Vec2 position) {
  return Min(range.max, Max(range.min, position));
}

float FarthestSize(const Rect& padded, float aspect) {
  return std::min(padded.Height(), padded.Width() / aspect) / 2;
}

float FinishedCenterY(float aspect) {
  constexpr float NarrowAspect = 0.45f, WideAspect = 0.75f;
  constexpr float NarrowY = -3.12f, WideY = -3.72f;
  return MathUtils::Map(aspect, NarrowAspect, WideAspect, NarrowY, WideY);
}

float SizeForSticker(Vec2 stickerSize, float aspect) {
  constexpr float SmallSticker = 4, LargeSticker = 10;
  constexpr float SmallStickerRoom = 2.5f, LargeStickerRoom = 1.2f;
  // A 4 by 4 sticker gets the factor 2.5: at aspect 0.5 that is max(8, 4) * 2.5 / 2, a size of 10.
  const float room = MathUtils::Map(std::max(stickerSize.x, stickerSize.y), SmallSticker,
                                    LargeSticker, SmallStickerRoom, LargeStickerRoom);
  // Whichever way is the tighter fit: the width on a phone, the height of a tall sticker or on a
  // tablet held sideways.
  return std::max(stickerSize.x / aspect, stickerSize.y) * room / 2;
}

float SizeForCapture(Vec2 pageSize, float nearestSize, float aspect) {
  const float nearestHeight = nearestSize * 2;
  const bool isWidthLarger =
      std::abs(nearestHeight * aspect - pageSize.x) > std::abs(nearestHeight - pageSize.y) * aspect;
  return (isWidthLarger ? pageSize.x / aspect : pageSize.y) / 2;
}

}  // namespace peel::CameraLimits

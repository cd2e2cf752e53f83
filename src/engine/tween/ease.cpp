/*
 * Maps progress to an eased value. EvaluateEase settles both ends exactly, then splits the ease
 * into a family and a form. The family supplies its "In" curve, from which Mirrored makes the
 * requested form.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace peel {
namespace {

constexpr float ElasticPeriod = 0.3f;
// An InOut ease plays each half in half the time; these keep its swing the size of the others'.
constexpr float InOutElasticPeriod = 0.45f;
constexpr float InOutOvershootFactor = 1.525f;

// Each family is defined by its "In" curve; the other two are mirror images of it.
enum class Form { In, Out, InOut };

template <class InCurve>
float Mirrored(Form form, float t, InCurve in) {
  if (form == Form::In) return in(t);
  if (form == Form::Out) return 1 - in(1 - t);
  // With t * t at t = 0.75, the second half gives 1 - 0.5 * 0.5 / 2 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InElastic(float t, float amplitude, float period) {
  // The arcsine below needs an argument of at most 1. Its phase shift makes the curve reach
  // exactly 1 at t = 1, whatever the amplitude.
  amplitude = std::max(amplitude, 1.0f);
  const float phase = (t - 1) * 2 * Pi / period - std::asin(1 / amplitude);
  return -amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
}

// Four pieces of parabolas that meet at height 1: at t = 2 / 2.75 the second gives 0.25 + 0.75 and
// the third 0.0625 + 0.9375.
float OutBounce(float t) {
  const auto arc = [t](float centre, float lowest) {
    const float distance = 2.75f * t - centre;
    return distance * distance + lowest;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

}  // namespace

float EvaluateEase(Ease ease, float progress, float overshoot) {
  // Written as a negation so that NaN gives 0 too.
  if (!(progress > 0)) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::Linear) return progress;

  // Relies on Ease listing each family as In, Out, InOut after Linear, and on Form having the same
  // order. OutQuad is 5 and InSine 1, so the index is 4 % 3 = 1, Form::Out, and the family is 5 -
  // 1 = 4, InQuad.
  const int formIndex = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
  const auto form = static_cast<Form>(formIndex);
  const auto shaped = [&](auto in) { return Mirrored(form, progress, in); };
  switch (static_cast<Ease>(static_cast<int>(ease) - formIndex)) {
    case Ease::InSine:
      return shaped([](float t) { return 1 - std::cos(t * Pi / 2); });
    case Ease::InQuad:
      return shaped([](float t) { return t * t; });
    case Ease::InCubic:
      return shaped([](float t) { return t * t * t; });
    case Ease::InQuart:
      return shaped([](float t) { return t * t * t * t; });
    case Ease::InQuint:
      return shaped([](float t) { return t * t * t * t * t; });
    case Ease::InExpo:
      return shaped([](float t) { return std::exp2(10 * (t - 1)); });
    case Ease::InCirc:
      return shaped([](float t) { return 1 - std::sqrt(1 - t * t); });
    case Ease::InElastic: {
      const float period = form == Form::InOut ? InOutElasticPeriod : ElasticPeriod;
      return shaped([&](float t) { return InElastic(t, overshoot, period); });
    }
    case Ease::InBack: {
      const float s = form == Form::InOut ? overshoot * InOutOvershootFactor : overshoot;
      return shaped([s](float t) { return t * t * ((s + 1) * t - s); });
    }
    // The bounce family, whose formula is for "Out" and is therefore flipped into an "In" curve
    // first.
    default:
      return shaped([](float t) { return 1 - OutBounce(1 - t); });
  }
}

}  // namespace peel

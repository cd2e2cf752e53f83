#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"
#include "core/util/big_integer.h"
#include "engine/base/callback.h"
#include "engine/render/renderer.h"

namespace peel {

class PanelCurrency;
class ParticleSystem;

/// Answers each drop where it fell: a cross for a wrong one, and for a right one a burst, with the
/// stars and money that it earned flying to their counters.
class MarkController : public SceneSingleton<MarkController> {
 public:
  /// How many stars fly for each one that is counted.
  static constexpr int StarsPerMultiplier = 10;

  void SpawnIncorrect(Vec2 worldPosition);
  /// `onComplete` runs when the stars have arrived, or at once when none fly.
  void SpawnCorrect(Vec2 worldPosition, int multiplier, const BigInteger& money,
                    Callback<> onComplete = {});
  /// The burst alone.
  void SpawnCorrectForReplayCustomTLE1000(Vec2 worldPosition);

  void SetCorrectPanelTarget(Ref<PanelCurrency> target) { panelTarget = target; }
  /// These two apply to new marks. A change of layer also removes those that are showing.
  void SetSortingOrder(int order) { sortingOrder = order; }
  void UpdateSortingLayer(SortingLayer layer);

  void ClearMarkList();
  void ClearCorrectMarkList() { UnspawnAll(correctMarkList); }
  void ClearIncorrectMarkList() { UnspawnAll(incorrectMarkList); }

 protected:
  void OnWake() override;
  void OnDestroy() override { ClearMarkList(); }

 private:
  using MarkList = std::vector<Ref<Node>>;

  static void UnspawnAll(MarkList& marks);
  Node& SpawnMark(std::string_view poolId, Vec2 worldPosition, MarkList& marks);
  /// Answers with the burst's own stars, which are switched off.
  ParticleSystem& SpawnBurst(Vec2 worldPosition);
  void FlyStars(int count, Vec2 canvasPoint, Callback<> onComplete);
  void PulsateTarget();

  Ref<PanelCurrency> panelTarget;
  SortingLayer currentSortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  MarkList incorrectMarkList;
  MarkList correctMarkList;
};

}  // namespace peel

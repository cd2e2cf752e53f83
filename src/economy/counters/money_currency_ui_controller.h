#pragma once

#include <vector>

#include "core/util/big_integer.h"
#include "engine/base/signal.h"
#include "engine/tween/tween.h"

namespace peel {

class Button;
class PanelCurrency;
class Text;
namespace ui {
class Element;
}

/// A money counter, and through its static operations all of them. Part of the balance can be held
/// back from view, so that a reward which is already stored shows only when its coins land.
class MoneyCurrencyUIController : public Component {
 public:
  /// Subtracted from the balance that is shown. Whoever sets it or the pause clears it again.
  static inline BigInteger fakeReducedMoney;
  /// Also subtracted: stored for stickers whose coins have not set off yet. The level keeps it.
  static inline BigInteger moneyBeforeTakeOff;
  static inline bool PauseUpdateUI = false;
  /// Raised after any counter was refreshed, paused or not.
  static inline Signal<> OnUpdateUI;

  /// The live counters, in the order they woke.
  static const std::vector<Ref<MoneyCurrencyUIController>>& Instances() { return instances; }
  static void UpdateAllUIInstances();
  static void ForceUpdateUI() { UpdateAllUIInstances(); }
  static void HideAllInstances();
  static void SetInteractable(bool interactable);
  static void ChangeFakeReducedMoney(const BigInteger& amount) { fakeReducedMoney = amount; }
  static void ResetFakeReducedMoney() { fakeReducedMoney = 0; }

  /// Flies coins from a screen point to each active counter. `onComplete` runs once, when the last
  /// flight has landed, and at once when no counter is live.
  static void AddMoneyWithCurrencyEffect(const BigInteger& amount, Vec2 screenPosition,
                                         Callback<> onComplete = {});
  /// The same over a level's page, from a point of its canvas.
  static void AddMoneyWithCurrencyEffectInBoard(const BigInteger& amount, Vec2 canvasPosition);

  Ref<PanelCurrency> PanelMoney() const { return panelMoney; }
  void UpdateUI();
  /// Shows `amount` in place of the balance.
  void FakeUpdateUI(const BigInteger& amount);
  void GoToShop();

  /// For raising the counter above an overlay.
  bool CanvasOverrideSorting() const;
  void SetCanvasOverrideSorting(bool overrides);
  int CanvasSortingOrder() const;
  void SetCanvasSortingOrder(int order);

  // ---- When a coin lands

  void Pulsate();
  /// Plays once in each fly-in.
  void PlaySFXMoneyFinished();
  void ResetPlaySFXMoneyFinished() { isSFXMoneyFinishedPlaying = false; }

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override { std::erase(instances, Ref(this)); }

 private:
  void OnCoinLanded();
  void OnFlightEnded();

  static inline std::vector<Ref<MoneyCurrencyUIController>> instances;

  Ref<PanelCurrency> panelMoney;
  Ref<Button> moneyButton;
  Sequence pulsateSequence;
  bool isSFXMoneyFinishedPlaying = false;
};

/// A money counter with its controller. Its button is "moneyButton".
ui::Element MoneyCounter();

}  // namespace peel

#pragma once

#include <string_view>

#include "core/framework/scene_singleton.h"
#include "menus/books/popups/purchase_question.h"

namespace peel {

/// Asks before the premium chest is paid for.
class PremiumChestConfirmationUIController
    : public SceneSingleton<PremiumChestConfirmationUIController>,
      public PurchaseQuestion {
 public:
  static void AddTo(Node& menu);
  explicit PremiumChestConfirmationUIController(Parts view) : PurchaseQuestion(view) {}

  /// Ignored while it is open.
  void Show(std::string_view title, ConfirmationButtonSettings purchaseButtonSetting);

 private:
  void OnWake() override { ConnectButtons(this); }
};

}  // namespace peel

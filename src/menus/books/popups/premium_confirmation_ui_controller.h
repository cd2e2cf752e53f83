#pragma once

#include <string_view>

#include "core/framework/scene_singleton.h"
#include "menus/books/popups/purchase_question.h"

namespace peel {

/// Asks before a book is paid for.
class PremiumConfirmationUIController : public SceneSingleton<PremiumConfirmationUIController>,
                                        public PurchaseQuestion {
 public:
  struct View : Parts {
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Node> iconMoney;
  };

  static void AddTo(Node& menu);
  explicit PremiumConfirmationUIController(View view) : PurchaseQuestion(view), view(view) {}

  /// Ignored while it is open. With `isPurchaseViaMoney` the label follows the money icon.
  void Show(std::string_view title, std::string_view description,
            ConfirmationButtonSettings purchaseButtonSetting, bool isPurchaseViaMoney = false);

 private:
  void OnWake() override { ConnectButtons(this); }

  View view;
};

}  // namespace peel

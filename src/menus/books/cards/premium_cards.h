#pragma once

#include <string>

#include "core/player/grant.h"
#include "menus/books/book_ui.h"

namespace peel {

struct AnalyticsProduct;
class ProgressBarUI;

/// What a book costs in keys while the permanent no-ads offer and the premium page are both on.
constexpr int KeyPriceBySize(int stickerCount) { return stickerCount < 200 ? 10 : 25; }

/// What the two cards that sell their book share: the price, the question and paying with keys.
class PaidBookUI : public BookUI {
 public:
  using BookUI::BookUI;

  void Assemble() override;

 protected:
  bool AnswersWhileLocked() const override { return !IsComingSoon(); }
  ui::Tone FrameTone() const override { return ui::tone::Plum; }

  static bool AreNewPricesOn();
  virtual int Price() const;
  /// Records the unlock; the book is fetched and shown open after the save of the grant that
  /// unlocks it.
  virtual void Unlock() = 0;

  std::string StoreId() const;
  /// A Premium book that was played or bought stays open, even if its flag was lost.
  void KeepEarnedUnlock() const;
  void AskToUnlock(std::string priceLabel, Callback<> onPurchase, bool isViaMoney = false) const;
  /// With too few keys it opens the key offer over the question, and spends nothing.
  void PurchaseUsingKeys(std::string_view itemType);
  /// Takes the price and unlocks the book as one grant; nothing for a book already open.
  void Buy(Currency currency, int price, std::string_view itemType);
  static void ReportPurchase(AnalyticsProduct spent, const std::string& title,
                             std::string_view itemType);

  Ref<Node> imageButtonPurchase;
  Ref<Text> keyAmountText;
};

/// A Premium book on the home page or in the chain, where it opens for free in its turn. It is sold
/// for keys, or in the store while memberships are.
class BookUIPremium : public PaidBookUI {
 public:
  using PaidBookUI::PaidBookUI;

  void Assemble() override;
  void UpdateUI() override;

 private:
  void OnEnable() override;
  void ButtonSelect_OnClick() override;
  bool DecideIsLocked() override;
  /// Sold in the store, it answers once the store has told its price.
  bool AnswersWhileLocked() const override;
  void Unlock() override;

  bool IsSoldInStore() const;
  Routine UpdateIAPPrice();
  void SetPriceText(std::string text);
  void TryUnlockLevel();
  void UnlockLevelIAP(const std::string& productId);

  std::string priceText;
  /// The store's price, once it has told it.
  std::string storePrice;
  RoutineHandle priceRoutine;
};

/// A Premium, member-only or VIP book on the premium page, sold for keys, money or videos.
class BookUIPremiumPage : public PaidBookUI {
 public:
  using PaidBookUI::PaidBookUI;

  void Assemble() override;
  void UpdateUI() override;

 private:
  void ButtonSelect_OnClick() override;
  bool DecideIsLocked() override;
  BookUILooks ChooseLook() const override { return BookUILooks::Original; }
  ui::Tone FrameTone() const override { return ui::tone::White; }
  int Price() const override;
  void Unlock() override;

  PurchaseOption Option() const;
  std::string PriceText() const;
  bool IsLevelLocked() const;
  void Download() const;
  void PurchaseUsingMoney();
  void RedirectToShop();
  void PurchaseUsingRV();
  void CountVideo();

  Ref<Node> iconMoney;
  Ref<Node> imageButtonRV;
  Ref<ProgressBarUI> goRVCount;
};

}  // namespace peel

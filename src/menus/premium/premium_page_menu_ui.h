#pragma once

#include <string>
#include <string_view>

#include "core/framework/scene_singleton.h"

namespace peel {

/// Orders the home page's list of paid books behind the chest.
class PremiumPageMenuUI : public SceneSingleton<PremiumPageMenuUI> {
 public:
  PremiumPageMenuUI(Ref<Node> booksContent, Ref<Node> premiumChest)
      : booksContent(booksContent), premiumChest(premiumChest) {}

  /// The mode last played from the paid pages in this run; empty until then.
  static const std::string& LastOpenedLevelModeId() { return lastOpenedLevelModeId; }
  static void SetLastOpenedLevelModeId(std::string_view id) { lastOpenedLevelModeId = id; }

  void SortBookUI() const;
  /// Shows the member-only books up to the one after the highest that is unlocked.
  void UpdateBookMembers() const;

  /// The collection event's banner. Set before the scene starts, it heads the list.
  // Not yet built: the banner itself.
  Ref<Node> dadEduvodiBanner;

 private:
  void OnStart() override;

  static inline std::string lastOpenedLevelModeId;

  Ref<Node> booksContent;
  Ref<Node> premiumChest;
};

}  // namespace peel

#pragma once

#include <string>
#include <string_view>

#include "core/framework/scene_singleton.h"

namespace peel {

/// Orders the home page's list of paid books behind the collection event's banner and the chest.
class PremiumPageMenuUI : public SceneSingleton<PremiumPageMenuUI> {
 public:
  /// The collection event's banner, a tile of the list, and the activator that shows it while the
  /// event runs. Either may be missing.
  struct Banner {
    Ref<Node> tile;
    Ref<Component> activator;
  };

  PremiumPageMenuUI(Ref<Node> booksContent, Ref<Node> premiumChest, Banner dadEduvodiBanner = {})
      : dadEduvodiBanner(dadEduvodiBanner),
        booksContent(booksContent),
        premiumChest(premiumChest) {}

  /// The mode last played from the paid pages in this run; empty until then.
  static const std::string& LastOpenedLevelModeId() { return lastOpenedLevelModeId; }
  static void SetLastOpenedLevelModeId(std::string_view id) { lastOpenedLevelModeId = id; }

  void SortBookUI() const;
  /// Shows the member-only books up to the one after the highest that is unlocked.
  void UpdateBookMembers() const;

 private:
  void OnStart() override;
  /// Where memberships are sold the banner stays away, whatever the event does.
  void HideDadEduvodiBanner() const;

  static inline std::string lastOpenedLevelModeId;

  Banner dadEduvodiBanner;
  Ref<Node> booksContent;
  Ref<Node> premiumChest;
};

}  // namespace peel

/*
 * Adds the membership popups to the menu or to a level. The info and new-book popups go into both,
 * while the members-only notice belongs to the menu and the offer to a level.
 */
#include "store/membership/membership_scene.h"

#include "store/membership/popups/member_level_only_popup_ui.h"
#include "store/membership/popups/membership_info_popup_ui.h"
#include "store/membership/popups/membership_offer_popup_ui.h"
#include "store/membership/popups/new_member_only_level_popup_ui.h"

namespace peel {

void AddMembershipPopupsToMenu(Node& root) {
  MemberLevelOnlyPopupUI::AddTo(root);
  MembershipInfoPopupUI::AddTo(root);
  NewMemberOnlyLevelPopupUI::AddTo(root);
}

void AddMembershipPopupsToLevel(Node& root) {
  MembershipOfferPopupUI::AddTo(root);
  MembershipInfoPopupUI::AddTo(root);
  NewMemberOnlyLevelPopupUI::AddTo(root);
}

}  // namespace peel

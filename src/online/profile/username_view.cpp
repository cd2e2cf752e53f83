/*
 * Lets the player edit the account's user name. A finished edit is trimmed, filtered and sent to
 * the game server; input that is refused, and the server's answer either way, lead back to
 * ShowAccountName, which fills the field from the account.
 */
#include "online/profile/username_view.h"

#include "core/util/parse.h"
#include "engine/ui/controls/text_field.h"
#include "platform/game_server.h"
#include "platform/word_filter.h"

namespace peel {

void UsernameView::OnWake() {
  field->onEndEdit.Connect(this, &UsernameView::Submit);
  GameServer::Get().onStateChanged.Connect(this, &UsernameView::ShowAccountName);
}

void UsernameView::ShowAccountName() {
  const std::optional<ServerAccount> account = GameServer::Get().Account();
  field->SetTextWithoutNotify(account ? account->user.username : "");
}

void UsernameView::Submit(const std::string& typed) {
  const std::optional<ServerAccount> account = GameServer::Get().Account();
  const std::string name(TrimBlanks(typed));
  const bool isFit = !name.empty() && WordFilter::Get().FindProfanities(name).empty();
  if (!account || !isFit || name == account->user.username) return ShowAccountName();

  // The name is captured by value, since the answer can come after Submit has returned.
  const Callback<bool> onUpdated(this, [this, name](bool isTaken) {
    ShowAccountName();
    if (isTaken) onNameChanged.Raise(name);
  });
  GameServer::Get().UpdateAccount({name, account->user.displayName, account->user.avatarUrl},
                                  onUpdated);
}

}  // namespace peel

#include "online/profile/avatar_so.h"

#include <algorithm>

#include "core/player/user_data.h"

namespace peel {
namespace {

bool HasId(const auto& items, std::string_view id) {
  return std::ranges::any_of(items, [id](const auto& item) { return item.id == id; });
}

}  // namespace

const AvatarSO& AvatarSO::Get() {
  static const AvatarSO catalogue;
  return catalogue;
}

void AvatarSO::Unlock(std::string_view id) const {
  for (const AvatarPackSO& pack : avatarPacks) {
    if (pack.IsTournamentPack()) {
      if (HasId(pack.avatars, id)) UserData::UnlockAvatarItem(id);
    } else if (pack.packId == id) {
      return UserData::UnlockAvatarPack(id);
    }
  }
}

const FrameSO& FrameSO::Get() {
  static const FrameSO catalogue;
  return catalogue;
}

void FrameSO::Unlock(std::string_view id) const {
  if (HasId(frames, id)) UserData::UnlockFrame(id);
}

}  // namespace peel

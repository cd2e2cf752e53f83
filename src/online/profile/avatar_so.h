#pragma once

#include <string>
#include <string_view>
#include <vector>

// Not yet built: the pictures, names and prices of avatars and frames, and the catalogues' content.
namespace peel {

struct Avatar {
  std::string id;
};

struct AvatarPackSO {
  /// A tournament pack's avatars are won one by one; any other pack is owned whole.
  bool IsTournamentPack() const { return packId.find("tournament") != std::string::npos; }

  std::string packId;
  std::vector<Avatar> avatars;
};

/// The avatars that a profile can show.
struct AvatarSO {
  static const AvatarSO& Get();

  /// Gives the player the tournament avatar or the pack with this id, if there is one.
  void Unlock(std::string_view id) const;

  std::vector<AvatarPackSO> avatarPacks;
};

/// The frames that can surround an avatar.
struct FrameSO {
  struct Frame {
    std::string id;
  };

  static const FrameSO& Get();

  /// Gives the player the frame with this id, if there is one.
  void Unlock(std::string_view id) const;

  std::vector<Frame> frames;
};

}  // namespace peel

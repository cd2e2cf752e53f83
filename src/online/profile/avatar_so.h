#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"

namespace peel {

class JsonReader;

/// What a pack or a frame costs in the editor: nothing, keys, or a tournament win.
namespace key_price {
inline constexpr int32_t Free = 0;
inline constexpr int32_t TournamentOnly = -1;
}  // namespace key_price

struct Avatar {
  std::string id;
  SpritePtr iconSprite;
};

/// Avatars that are shown, and bought, together.
struct AvatarPackSO {
  /// A tournament pack's avatars are won one by one; any other pack is owned whole.
  bool IsTournamentPack() const { return packId.find("tournament") != std::string::npos; }
  bool Contains(std::string_view avatarId) const;

  std::string packName;
  std::string packId;
  /// 0 is free, -1 only won in tournaments, and above 0 a price in keys.
  int32_t keyPrice = key_price::Free;
  std::vector<Avatar> avatars;
};

/// The avatars that a profile can show.
struct AvatarSO {
  /// The content file of both catalogues and of the store packs that unlock their items.
  static constexpr const char* File = "online/profile.json";

  /// The game's catalogue, read from its content on first use. Throws DataError.
  static const AvatarSO& Get();
  static AvatarSO Read(const JsonReader& data);

  /// The picture of the first avatar with this id, or `defaultAvatar`.
  SpritePtr GetAvatarSprite(std::string_view id) const;
  /// The avatar id in a server account's picture text, "avatar=a1;frame=f2;"; empty for a text
  /// that mentions no avatar.
  static std::string GetIDFromAvaFrameURL(std::string_view url);

  /// Gives the player the tournament avatar or the pack with this id, if there is one.
  void Unlock(std::string_view id) const;

  std::vector<AvatarPackSO> avatarPacks;  ///< In the order they are shown.
  std::string defaultAvatarId = "avatar_basic_1";
  SpritePtr defaultAvatar;
};

/// The frames that can surround an avatar.
struct FrameSO {
  struct Frame {
    std::string id;
    /// The same meaning as a pack's.
    int32_t keyPrice = key_price::Free;
    SpritePtr iconSprite;
  };

  /// The game's catalogue, read from its content on first use. Throws DataError.
  static const FrameSO& Get();
  static FrameSO Read(const JsonReader& data);

  /// The picture of the frame with this id. A blank or unknown id gives the default frame's.
  SpritePtr GetFrameSprite(std::string_view id) const;
  /// The frame id in a server account's picture text; empty for a text that mentions no frame.
  static std::string GetIDFromAvaFrameURL(std::string_view url);

  /// Gives the player the frame with this id, if there is one.
  void Unlock(std::string_view id) const;

  std::vector<Frame> frames;
  std::string defaultFrameId = "frame_default";
};

}  // namespace peel

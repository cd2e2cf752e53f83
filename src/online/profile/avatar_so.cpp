/*
 * Reads the avatar and frame catalogues from one JSON content file, checks them, and answers
 * lookups by id. Each Get parses its own section on first use and keeps the result for the rest of
 * the run, so the checks in Read run before any lookup on it. Lookups fall back to the default
 * picture, while Unlock passes an id on to UserData only if the catalogue knows it.
 */
#include "online/profile/avatar_so.h"

#include <algorithm>
#include <set>

#include "core/player/user_data.h"
#include "core/util/parse.h"
#include "engine/assets/assets.h"
#include "engine/base/json_reader.h"
#include "online/profile/profile_texts.h"

namespace peel {
namespace {

// Works for avatars and frames alike, as it needs only an id member on each item.
bool HasId(const auto& items, std::string_view id) {
  return std::ranges::any_of(items, [id](const auto& item) { return item.id == id; });
}

// The path is looked up before loading so that a wrong one is reported against the JSON field that
// holds it.
SpritePtr ReadPicture(const JsonReader& path) {
  if (!Assets::Get().FindSprite(path.Text())) path.Fail("must be the path of a sprite");
  return Assets::Get().LoadSprite(path.Text());
}

// An item written without an id is known by its picture's name.
std::string ReadId(const JsonReader& item) {
  if (item["id"].IsPresent()) {
    const std::string id = item["id"].Text();
    if (id.empty()) item["id"].Fail("must not be empty");
    return id;
  }
  // With the icon "avatars/cat" the id is "cat". Without a slash rfind gives npos, and npos + 1
  // wraps to 0, so the whole path becomes the id.
  const std::string path = item["icon"].Text();
  return path.substr(path.rfind('/') + 1);
}

int32_t ReadKeyPrice(const JsonReader& price) {
  return price.Int(key_price::TournamentOnly, INT32_MAX);
}

// The caller picks the field to blame, since an id taken from the icon has no "id" field to point
// at.
void RefuseRepeat(std::set<std::string>& ids, const std::string& id, const JsonReader& field) {
  if (!ids.insert(id).second) field.Fail("repeats the id \"" + id + "\"");
}

}  // namespace

bool AvatarPackSO::Contains(std::string_view avatarId) const { return HasId(avatars, avatarId); }

const AvatarSO& AvatarSO::Get() {
  // A local static is initialised once, even with several threads. If Read throws, nothing is kept
  // and the next call reads again.
  static const AvatarSO catalogue = Read(JsonReader::LoadContent(AvatarSO::File)["avatars"]);
  return catalogue;
}

AvatarSO AvatarSO::Read(const JsonReader& data) {
  data.AllowOnly({"defaultAvatar", "avatarPacks"});
  AvatarSO catalogue;
  catalogue.defaultAvatar = ReadPicture(data["defaultAvatar"]);
  // Pack and avatar ids share one family of unlock keys, so none may stand for another.
  std::set<std::string> ids;
  for (const JsonReader& packData : data["avatarPacks"].Items()) {
    packData.AllowOnly({"packId", "packName", "keyPrice", "avatars"});
    AvatarPackSO pack{.packName = packData["packName"].Text(),
                      .packId = packData["packId"].Text(),
                      .keyPrice = ReadKeyPrice(packData["keyPrice"])};
    if (pack.packId.empty()) packData["packId"].Fail("must not be empty");
    RefuseRepeat(ids, pack.packId, packData["packId"]);
    for (const JsonReader& item : packData["avatars"].Items()) {
      item.AllowOnly({"id", "icon"});
      Avatar avatar{.id = ReadId(item), .iconSprite = ReadPicture(item["icon"])};
      RefuseRepeat(ids, avatar.id, item);
      pack.avatars.push_back(std::move(avatar));
    }
    // Must be checked before the pack is moved into the catalogue, which leaves its avatars
    // unspecified.
    if (pack.avatars.empty()) packData["avatars"].Fail("must hold at least one avatar");
    catalogue.avatarPacks.push_back(std::move(pack));
  }
  if (catalogue.avatarPacks.empty()) data["avatarPacks"].Fail("must hold at least one pack");
  if (!ids.contains(catalogue.defaultAvatarId)) {
    data["avatarPacks"].Fail("must hold the avatar \"" + catalogue.defaultAvatarId + "\"");
  }
  return catalogue;
}

SpritePtr AvatarSO::GetAvatarSprite(std::string_view id) const {
  for (const AvatarPackSO& pack : avatarPacks) {
    for (const Avatar& avatar : pack.avatars) {
      if (avatar.id == id) return avatar.iconSprite;
    }
  }
  // An id that no pack holds ends here, so callers get the default picture rather than an empty
  // one.
  return defaultAvatar;
}

std::string AvatarSO::GetIDFromAvaFrameURL(std::string_view url) {
  return AvatarIdFromAvaFrameUrl(url);
}

void AvatarSO::Unlock(std::string_view id) const {
  for (const AvatarPackSO& pack : avatarPacks) {
    // The id is matched against avatars in a tournament pack and against the pack itself
    // otherwise. With an ordinary pack "animals" that holds "cat", "animals" unlocks the pack and
    // "cat" does nothing, as does a tournament pack's own id.
    if (pack.IsTournamentPack()) {
      if (pack.Contains(id)) UserData::UnlockAvatarItem(id);
    } else if (pack.packId == id) {
      return UserData::UnlockAvatarPack(id);
    }
  }
}

const FrameSO& FrameSO::Get() {
  static const FrameSO catalogue = Read(JsonReader::LoadContent(AvatarSO::File)["frames"]);
  return catalogue;
}

FrameSO FrameSO::Read(const JsonReader& data) {
  FrameSO catalogue;
  std::set<std::string> ids;
  for (const JsonReader& item : data.Items()) {
    item.AllowOnly({"id", "icon", "keyPrice"});
    FrameSO::Frame frame{.id = ReadId(item),
                         .keyPrice = ReadKeyPrice(item["keyPrice"]),
                         .iconSprite = ReadPicture(item["icon"])};
    RefuseRepeat(ids, frame.id, item);
    catalogue.frames.push_back(std::move(frame));
  }
  // This also refuses an empty list, and it gives GetFrameSprite a frame to fall back on.
  if (!ids.contains(catalogue.defaultFrameId)) {
    data.Fail("must hold the frame \"" + catalogue.defaultFrameId + "\"");
  }
  return catalogue;
}

SpritePtr FrameSO::GetFrameSprite(std::string_view id) const {
  // Blanks matter only for this test: the id is then compared untrimmed, so " f2 " does not find
  // "f2" and ends up with the default frame.
  const std::string_view wanted = TrimBlanks(id).empty() ? defaultFrameId : id;
  const auto IdIs = [](std::string_view id) {
    return [id](const FrameSO::Frame& f) { return f.id == id; };
  };
  auto found = std::ranges::find_if(frames, IdIs(wanted));
  // A frame that this version does not know, from a newer one or a rival's device, is shown
  // as the default one rather than as no frame at all.
  if (found == frames.end()) found = std::ranges::find_if(frames, IdIs(defaultFrameId));
  // Null is left for a catalogue without its default frame, which Read does not return.
  return found == frames.end() ? nullptr : found->iconSprite;
}

std::string FrameSO::GetIDFromAvaFrameURL(std::string_view url) {
  return FrameIdFromAvaFrameUrl(url);
}

void FrameSO::Unlock(std::string_view id) const {
  if (HasId(frames, id)) UserData::UnlockFrame(id);
}

}  // namespace peel

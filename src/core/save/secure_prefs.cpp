/*
 * Keeps typed values in one process-wide store in memory, which Init has to open before it is
 * used. Keys and values are each encrypted and held as Base64, and a lookup encodes the key and
 * compares the stored forms, which works because equal texts encrypt alike. Serialize joins the
 * entries into one text and encrypts it again with a second cipher; Deserialize, or Decode
 * followed by Replace, is the way back. A missing value reads as the zero or empty value of its
 * type.
 */
#include "core/save/secure_prefs.h"

#include <type_traits>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "platform/orvo_analytics.h"

namespace peel {
namespace {

/// Turns a key or value into its stored form, Base64 of its encryption, and back. An answer lasts
/// until the next call: the buffers are reused so that reading a value allocates nothing.
class EntryCodec {
 public:
  explicit EntryCodec(std::string_view key) : cipher(key) {}

  std::string_view Encode(std::string_view text) {
    bytes = text;
    cipher.Encrypt(bytes);
    EncodeBase64(bytes, stored);
    return stored;
  }

  // This overwrites `bytes` but not `stored`, so an answer of Encode outlives it. Text that is not
  // Base64 or does not decrypt leaves as a SaveError.
  std::string_view Decode(std::string_view storedText) {
    DecodeBase64(storedText, bytes);
    cipher.Decrypt(bytes);
    return bytes;
  }

 private:
  Cipher cipher;
  std::string bytes;
  std::string stored;
};

// `codec` handles single keys and values, `fileCipher` the text of all entries together.
struct OpenStore {
  EntryCodec codec;
  Cipher fileCipher;
  SaveEntries entries;
};

std::optional<OpenStore> openStore;

OpenStore& TheStore() {
  if (!openStore) throw std::logic_error("SecurePrefs is not initialized");
  return *openStore;
}

std::optional<std::string_view> FindStored(std::string_view key) {
  // The view points into the entries and not into the codec's buffers, so a caller can decode it
  // afterwards.
  return TheStore().entries.Find(TheStore().codec.Encode(key));
}

/// What a value that cannot be read was meant to be, for the report.
template <class T>
constexpr std::string_view KindName() {
  if constexpr (std::is_same_v<T, int>) return "a 32-bit integer";
  if constexpr (std::is_same_v<T, int64_t>) return "a 64-bit integer";
  if constexpr (std::is_same_v<T, BigInteger>) return "an integer";
  if constexpr (std::is_same_v<T, float>) return "a number";
  if constexpr (std::is_same_v<T, bool>) return "True or False";
  return "a text";
}

void ReadBlob(std::string_view blob, SaveEntries& entries) {
  // Decryption works in place, so it needs a copy of its own. The open store lends its cipher even
  // when the entries go elsewhere.
  std::string text(blob);
  TheStore().fileCipher.Decrypt(text);
  entries.AddLines(text);
}

}  // namespace

void SecurePrefs::Init(std::string_view key, std::string_view serializeKey) {
  // The new store is complete before it is assigned, so a key of the wrong length throws and
  // leaves an open store as it was. A second Init starts with no entries.
  openStore = OpenStore{EntryCodec(key), Cipher(serializeKey), {}};
}

bool SecurePrefs::IsInitialized() { return openStore.has_value(); }

void SecurePrefs::Reset() { openStore.reset(); }

bool SecurePrefs::HasKey(std::string_view key) { return FindStored(key).has_value(); }

bool SecurePrefs::DeleteKey(std::string_view key) {
  return TheStore().entries.Erase(TheStore().codec.Encode(key));
}

// Empties the store but keeps its ciphers, where Reset closes it.
void SecurePrefs::Clear() { Replace({}); }

template <class T>
T SecurePrefs::Get(std::string_view key) {
  const auto stored = FindStored(key);
  if (!stored) return T();
  // Only a text that decrypts but does not parse goes on to Drop; a SaveError from the codec
  // passes to the caller and the entry stays.
  if (std::optional<T> value = TryParse<T>(TheStore().codec.Decode(*stored))) {
    return std::move(*value);
  }
  Drop(key, fmt::format("Error reading saved value: {}: it is not {}", key, KindName<T>()));
  return T();
}

// The template is defined in this file, so another value type needs a line here, and a name in
// KindName, which otherwise calls it a text.
template int SecurePrefs::Get(std::string_view);
template int64_t SecurePrefs::Get(std::string_view);
template BigInteger SecurePrefs::Get(std::string_view);
template float SecurePrefs::Get(std::string_view);
template bool SecurePrefs::Get(std::string_view);
template std::string SecurePrefs::Get(std::string_view);

void SecurePrefs::Drop(std::string_view key, const std::string& message) {
  // The message names the key. Dropping the entry reports it once.
  LogError("{}", message);
  OrvoAnalytics::ErrorEvent(ErrorEventType::Critical, message);
  DeleteKey(key);
}

std::vector<std::string> SecurePrefs::Keys() {
  std::vector<std::string> keys;
  // These are the stored, encrypted forms of the keys; DeserializeToDictionary gives plain ones.
  for (const auto& entry : TheStore().entries.All()) keys.emplace_back(entry.Key());
  return keys;
}

std::string SecurePrefs::GetString(std::string_view key) { return Get<std::string>(key); }

void SecurePrefs::SetString(std::string_view key, std::string_view value) {
  OpenStore& store = TheStore();
  // The copy is needed because encoding the value reuses the buffer that holds the encoded key.
  const std::string storedKey(store.codec.Encode(key));
  store.entries.Set(storedKey, store.codec.Encode(value));
}

bool SecurePrefs::GetBool(std::string_view key) { return Get<bool>(key); }

void SecurePrefs::SetBool(std::string_view key, bool value) {
  SetString(key, value ? "True" : "False");
}

int SecurePrefs::GetInt(std::string_view key) { return Get<int>(key); }

// The same number gives the same digits in SetInt and SetLong, so a key can change from int to
// long without converting its saved value.
void SecurePrefs::SetInt(std::string_view key, int value) { SetLong(key, value); }

int SecurePrefs::AddInt(std::string_view key, int value) {
  // A missing key reads as 0, so the first call stores `value` itself. The same holds after an
  // unreadable value has been dropped.
  const int sum = SaturatingAdd(GetInt(key), value);
  SetInt(key, sum);
  return sum;
}

int64_t SecurePrefs::GetLong(std::string_view key) { return Get<int64_t>(key); }

void SecurePrefs::SetLong(std::string_view key, int64_t value) {
  SetString(key, std::to_string(value));
}

int64_t SecurePrefs::AddLong(std::string_view key, int64_t value) {
  const int64_t sum = SaturatingAdd(GetLong(key), value);
  SetLong(key, sum);
  return sum;
}

BigInteger SecurePrefs::GetBigInteger(std::string_view key) { return Get<BigInteger>(key); }

void SecurePrefs::SetBigInteger(std::string_view key, const BigInteger& value) {
  SetString(key, value.ToString());
}

BigInteger SecurePrefs::AddBigInteger(std::string_view key, const BigInteger& value) {
  BigInteger sum = GetBigInteger(key) + value;
  SetBigInteger(key, sum);
  return sum;
}

float SecurePrefs::GetFloat(std::string_view key) { return Get<float>(key); }

void SecurePrefs::SetFloat(std::string_view key, float value) { SetString(key, FloatText(value)); }

float SecurePrefs::AddFloat(std::string_view key, float value) {
  const float sum = GetFloat(key) + value;
  SetFloat(key, sum);
  return sum;
}

std::optional<std::string> SecurePrefs::Serialize() {
  // A closed store gives no blob here, where most other calls throw.
  if (!openStore) return std::nullopt;
  // The padding takes 1 to 16 bytes, so with this room the encryption appends it without moving
  // the text.
  std::string blob = openStore->entries.ToLines(Cipher::BlockSize);
  openStore->fileCipher.Encrypt(blob);
  return blob;
}

void SecurePrefs::Deserialize(std::string_view blob) {
  // AddLines throws at a key that is already there, so the old entries have to go first. Where
  // they must outlast a blob that cannot be read, Decode and Replace do this in two steps.
  Clear();
  ReadBlob(blob, TheStore().entries);
}

SaveEntries SecurePrefs::Decode(std::string_view blob) {
  SaveEntries entries;
  ReadBlob(blob, entries);
  // The blob has no checksum, so damage in its middle shows only in the entries that it hit.
  for (const auto& entry : entries.All()) {
    // The results are dropped, as only the exception matters. In ECB mode a changed byte garbles
    // just its own block of 16, so the padding at the end of the blob can still be right.
    TheStore().codec.Decode(entry.Key());
    TheStore().codec.Decode(entry.Value());
  }
  return entries;
}

// The entries must be encoded with the key that this store was opened with, or lookups will not
// find them.
void SecurePrefs::Replace(SaveEntries entries) { TheStore().entries = std::move(entries); }

std::map<std::string, std::string> SecurePrefs::DeserializeToDictionary(std::string_view blob) {
  SaveEntries entries;
  ReadBlob(blob, entries);
  std::map<std::string, std::string> plain;
  for (const auto& entry : entries.All()) {
    // The key is copied out because decoding the value overwrites the same buffer.
    std::string key(TheStore().codec.Decode(entry.Key()));
    plain.emplace(std::move(key), TheStore().codec.Decode(entry.Value()));
  }
  return plain;
}

}  // namespace peel

/*
 * Pins down the encrypted key-value save: its exact bytes, its answer to damaged input and the way
 * typed reads treat text they cannot parse. Each key and each value is encrypted alone with the
 * entry key and written as a Base64 line; all the lines together are then encrypted with the file
 * key. BlobOf and Stored build these two layers by hand, so a test can feed in blobs that
 * Serialize would not write. The store and its keys are static, and every SecurePrefs test relies
 * on the EmptySave in its fixture to begin with known keys and no entries.
 */
#include "core/save/secure_prefs.h"

#include <climits>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/save/value_tree.h"
#include "support/empty_save.h"

namespace peel {
namespace {

// Made with the openssl command line from the five entries of the first test: each key and value by
// `openssl enc -aes-128-ecb | base64`, then all their lines by `openssl enc -aes-256-ecb`.
constexpr std::string_view ReferenceBlob =
    "qoybR2JGQgpbs96RAzJU3Ng3lTA+WHPmPGbUD3T2+agybM3P7Ojcwx7hXVx6y89vLqxKniSV0nK3zKASMO70WGs7"
    "J/h6x4skToCl8+oRUCThGXWBgTR6s6M/Q+NO3SIVvaILCHQXHlULJ750fZcM4O8IgwKbEZz0ljiYiPsexBNhn9Su"
    "SL5AdZ88RGBdozQoNaQDO8Tsyj6PYcTLz35H+x/JzOGtGCqvqeZINQG+LKR1OydUZ5aNiZcs8afuDXge/q4+1v1M"
    "hz3zduBn69u0RrqR2jF0QxW/4qR9jVFkB20AsHyfh8Fqu7nABYyVvlQa5TGHqxEdGMtZOrQ1mkDR/dF59nYtizNs"
    "Lc6BdSpWGCs=";
// No entries still make 16 bytes, because padding adds a whole block to an empty text. An empty
// file is therefore not a valid save.
constexpr std::string_view ReferenceEmptyBlob = "XwvtpjCqv21yxzl7e36KzQ==";

std::string Bytes(std::string_view base64) {
  std::string bytes;
  DecodeBase64(base64, bytes);
  return bytes;
}

// Adds the outer layer. Encrypt works in place, hence the parameter by value, and the result stays
// raw bytes instead of Base64.
std::string BlobOf(std::string lines) {
  Cipher(EmptySave::FileKey).Encrypt(lines);
  return lines;
}

// Makes one line of the inner layer, without its line ending. Base64 keeps line breaks out of the
// encrypted text, so a line ending can separate the entries.
std::string Stored(std::string text) {
  Cipher(EmptySave::EntryKey).Encrypt(text);
  std::string stored;
  EncodeBase64(text, stored);
  return stored;
}

class SecurePrefsTest : public testing::Test {
  EmptySave save;
};

TEST_F(SecurePrefsTest, WritesAndReadsTheBytesThatOpenSslMakes) {
  // Thirty digits do not fit into 64 bits, so this value shows that big amounts pass through the
  // save undamaged.
  const BigInteger debt = *BigInteger::TryParse("-123456789012345678901234567890");
  EXPECT_EQ(SecurePrefs::Serialize(), Bytes(ReferenceEmptyBlob));
  SecurePrefs::SetLong("currency_key", 125);
  SecurePrefs::SetBool("mute", true);
  SecurePrefs::SetFloat("level_main_1", 0.5f);
  SecurePrefs::SetBigInteger("currency_money", debt);
  SecurePrefs::SetString("name", "Zoë");
  // ECB uses no random start value, so the same entries under the same keys give the same bytes
  // and whole blobs can be compared.
  EXPECT_EQ(SecurePrefs::Serialize(), Bytes(ReferenceBlob));

  // Loading replaces the store instead of merging into it. Emptying it first proves that the
  // values read below come from the reference blob.
  SecurePrefs::Deserialize(Bytes(ReferenceEmptyBlob));
  EXPECT_TRUE(SecurePrefs::Keys().empty());
  EXPECT_EQ(SecurePrefs::DeserializeToDictionary(Bytes(ReferenceBlob)).at("mute"), "True");
  SecurePrefs::Deserialize(Bytes(ReferenceBlob));
  EXPECT_EQ(SecurePrefs::GetInt("currency_key"), 125);
  EXPECT_EQ(SecurePrefs::GetBigInteger("currency_money"), debt);
  EXPECT_EQ(SecurePrefs::GetString("name"), "Zoë");
}

TEST_F(SecurePrefsTest, ReadsEveryLineEndingAndDropsAKeyWithoutValue) {
  // Mixes CRLF, a lone CR and LF between the lines. Keys and values alternate, so the last line,
  // c, is a key with nothing after it.
  SecurePrefs::Deserialize(BlobOf(Stored("a") + "\r\n" + Stored("1") + "\r" + Stored("b") + "\n" +
                                  Stored("2") + "\n" + Stored("c") + "\n"));
  EXPECT_EQ(SecurePrefs::GetInt("a"), 1);
  EXPECT_EQ(SecurePrefs::GetInt("b"), 2);
  EXPECT_FALSE(SecurePrefs::HasKey("c"));
}

TEST_F(SecurePrefsTest, DecodeRefusesDamageAndLeavesTheStoreAlone) {
  const std::string good = Bytes(ReferenceBlob);
  std::string hitInTheMiddle = good;
  // Byte 40 lies in the third 16-byte block. ECB garbles just that block, so the padding at the
  // end stays valid and the damage has to be noticed in the content.
  hitInTheMiddle[40] ^= 1;
  const std::string pair = Stored("a") + "\n" + Stored("1") + "\n";

  SecurePrefs::SetInt("progress", 7);
  // 37 bytes are not a whole number of blocks; 32 are, but the cut loses the real padding. The
  // last blob decrypts well and is refused because the key a comes twice.
  for (const std::string& blob : {std::string(), good.substr(0, 37), good.substr(0, 32),
                                  hitInTheMiddle, BlobOf(pair + pair)}) {
    EXPECT_THROW(SecurePrefs::Decode(blob), SaveError) << blob.size();
    EXPECT_EQ(SecurePrefs::GetInt("progress"), 7);
  }
  // Decode only parses and Replace installs the outcome, so a blob can be checked before the
  // current progress is given up.
  SecurePrefs::Replace(SecurePrefs::Decode(good));
  EXPECT_FALSE(SecurePrefs::HasKey("progress"));
  EXPECT_TRUE(SecurePrefs::GetBool("mute"));
}

TEST_F(SecurePrefsTest, AnotherFileKeyFailsAndLeavesTheStoreEmpty) {
  // AES takes keys of 16, 24 or 32 bytes, so this one is accepted and fails only when it meets a
  // blob made with another key.
  SecurePrefs::Init(EmptySave::EntryKey, "another key of 24 bytes!");
  SecurePrefs::SetInt("a", 1);
  // Unlike Decode, a failed Deserialize does not keep the old entries: a is gone as well.
  EXPECT_THROW(SecurePrefs::Deserialize(Bytes(ReferenceBlob)), SaveError);
  EXPECT_TRUE(SecurePrefs::Keys().empty());
  EXPECT_THROW(SecurePrefs::Init("short", EmptySave::FileKey), std::invalid_argument);
}

TEST_F(SecurePrefsTest, DeletingOneEntryKeepsTheOthers) {
  for (int i = 0; i < 4; ++i) SecurePrefs::SetInt(SaveKey("k", i), i);
  EXPECT_TRUE(SecurePrefs::DeleteKey("k0"));
  EXPECT_FALSE(SecurePrefs::DeleteKey("k0"));
  EXPECT_TRUE(SecurePrefs::DeleteKey("k2"));
  // k3 must still be found by its key after two entries before it were removed: 3 + 10 = 13.
  SecurePrefs::AddInt("k3", 10);
  const std::map<std::string, std::string> expected{{"k1", "1"}, {"k3", "13"}};
  EXPECT_EQ(SecurePrefs::DeserializeToDictionary(*SecurePrefs::Serialize()), expected);
}

// Floats are written with seven significant digits, and in exponent form below 0.0001 and from
// 1E+07 on. Seven digits do not always restore a float exactly, which is why the read is compared
// with a small tolerance.
TEST_F(SecurePrefsTest, FloatsKeepSevenDigitsAndAcceptADecimalComma) {
  const std::pair<float, std::string_view> cases[] = {
      {1, "1"}, {1e-5f, "1E-05"}, {1e-4f, "0.0001"}, {1.0f / 3, "0.3333333"}, {1e7f, "1E+07"}};
  for (const auto& [value, text] : cases) {
    SecurePrefs::SetFloat("f", value);
    EXPECT_EQ(SecurePrefs::GetString("f"), text);
    EXPECT_FLOAT_EQ(SecurePrefs::GetFloat("f"), value);
  }
  SecurePrefs::SetString("f", "1,5");
  EXPECT_EQ(SecurePrefs::GetFloat("f"), 1.5f);
}

// A failed read removes the entry, so the next read finds nothing. The numbers sit just past a
// limit: 2147483648 is one more than an int holds, 9223372036854775808 one more than 64 bits hold.
// An Add on unreadable text counts from zero and stores its sum, so "lots" plus 3 leaves "3".
TEST_F(SecurePrefsTest, AValueThatCannotBeReadIsDroppedAndReadsAsNeverSaved) {
  // What each read answers, and what the key holds after it: nothing, or what an Add stored.
  const struct {
    const char* text;
    std::function<bool()> readsAsAbsent;
    std::optional<std::string> after;
  } cases[] = {
      {"", [] { return SecurePrefs::GetInt("k") == 0; }},
      {"True", [] { return SecurePrefs::GetInt("k") == 0; }},
      {"2147483648", [] { return SecurePrefs::GetInt("k") == 0; }},
      {"1.5", [] { return SecurePrefs::GetLong("k") == 0; }},
      {"9223372036854775808", [] { return SecurePrefs::GetLong("k") == 0; }},
      {"+-1", [] { return SecurePrefs::GetBigInteger("k") == BigInteger(); }},
      {"1 2", [] { return SecurePrefs::GetFloat("k") == 0; }},
      {"yes", [] { return !SecurePrefs::GetBool("k"); }},
      {"lots", [] { return SecurePrefs::AddInt("k", 3) == 3; }, "3"},
      {"x", [] { return SecurePrefs::AddBigInteger("k", BigInteger(7)) == BigInteger(7); }, "7"},
  };
  SecurePrefs::SetInt("other", 25);
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.text);
    SecurePrefs::SetString("k", damaged.text);
    EXPECT_TRUE(damaged.readsAsAbsent());
    EXPECT_EQ(SecurePrefs::HasKey("k"), damaged.after.has_value());
    if (damaged.after) EXPECT_EQ(SecurePrefs::GetString("k"), *damaged.after);
  }
  EXPECT_EQ(SecurePrefs::GetInt("other"), 25);

  // Surrounding spaces, letter case and a leading plus sign are accepted.
  SecurePrefs::SetString("k", " tRUE ");
  EXPECT_TRUE(SecurePrefs::GetBool("k"));
  SecurePrefs::SetString("k", " +2147483640 ");
  // The sum stops at the limit instead of wrapping: 2147483640 + 100 becomes 2147483647.
  EXPECT_EQ(SecurePrefs::AddInt("k", 100), INT_MAX);
}

TEST(SaveKeyTest, GrowsPastItsOwnRoom) {
  // 95 characters and the five of "-12_3" make a key of 100, which must come out whole.
  const std::string longId(95, 'x');
  EXPECT_EQ(SaveKey(longId, -12, "_", 3).ToString(), longId + "-12_3");
}

TEST_F(SecurePrefsTest, AValueTreeIsStoredCompactlyAndAnAbsentOneIsNull) {
  EXPECT_FALSE(GetJsonTree("tree").IsPresent());
  SetJsonTree("tree", {{"b", {1, true, nullptr}}, {"a", "text"}});
  // Members keep the order in which they were given, b before a, and no spaces are written.
  EXPECT_EQ(SecurePrefs::GetString("tree"), R"({"b":[1,true,null],"a":"text"})");
  EXPECT_EQ(GetJsonTree("tree")["a"].Text(), "text");
}

}  // namespace
}  // namespace peel

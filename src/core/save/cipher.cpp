/*
 * Encrypts and decrypts strings in place with OpenSSL, and turns bytes into Base64 and back. The
 * constructor prepares one context for each direction, and each later call sends its whole buffer
 * through that context in a single update, with no final step. This works because the PKCS#7
 * padding is added and checked here, so OpenSSL is handed whole blocks only. Unusable data ends in
 * a SaveError, a key of the wrong length in std::invalid_argument.
 */
#include "core/save/cipher.h"

#include <limits>

#include <openssl/evp.h>

namespace peel {
namespace {

unsigned char* Data(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

const unsigned char* Data(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
  // OpenSSL counts in ints, and Base64 makes a text longer.
  constexpr size_t Largest = std::numeric_limits<int>::max() / 2;
  // At this limit of 1,073,741,823 bytes the Base64 text has about 1.43 billion letters, which
  // still fits an int.
  if (bytes.size() > Largest) throw SaveError("The save data is too large");
  return static_cast<int>(bytes.size());
}

const EVP_CIPHER* AlgorithmFor(std::string_view key) {
  if (key.size() == 16) return EVP_aes_128_ecb();
  if (key.size() == 24) return EVP_aes_192_ecb();
  if (key.size() == 32) return EVP_aes_256_ecb();
  throw std::invalid_argument("A save key must be 16, 24 or 32 bytes long");
}

void Transform(EVP_CIPHER_CTX* context, std::string& bytes) {
  int written = 0;
  if (EVP_CipherUpdate(context, Data(bytes), &written, Data(bytes), Size(bytes)) != 1) {
    throw SaveError("The save cipher failed");
  }
}

bool HasValidPadding(std::string_view bytes) {
  // The text must not be empty, which Decrypt checks first. A last byte of 3 asks for three bytes
  // of value 3 at the end; 0 and 17 are refused before the subtraction.
  const auto count = static_cast<unsigned char>(bytes.back());
  return count >= 1 && count <= Cipher::BlockSize &&
         bytes.find_first_not_of(bytes.back(), bytes.size() - count) == bytes.npos;
}

}  // namespace

void Cipher::FreeContext::operator()(EVP_CIPHER_CTX* context) const {
  EVP_CIPHER_CTX_free(context);
}

Cipher::Context Cipher::MakeContext(std::string_view key, bool isEncrypting) {
  Context context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex(context.get(), AlgorithmFor(key), nullptr, Data(key), nullptr,
                                    isEncrypting) != 1) {
    throw SaveError("The save cipher is not available");
  }
  // With the padding done here, a context keeps no state and serves every call without a reset.
  EVP_CIPHER_CTX_set_padding(context.get(), 0);
  return context;
}

Cipher::Cipher(std::string_view key)
    : encrypter(MakeContext(key, true)), decrypter(MakeContext(key, false)) {}

void Cipher::Encrypt(std::string& bytes) {
  // Five bytes gain eleven bytes of value 11, and sixteen gain a whole block of value 16, so there
  // is always a count for Decrypt to strip.
  const size_t padding = BlockSize - bytes.size() % BlockSize;
  bytes.append(padding, static_cast<char>(padding));
  Transform(encrypter.get(), bytes);
}

void Cipher::Decrypt(std::string& bytes) {
  if (bytes.empty() || bytes.size() % BlockSize != 0) {
    throw SaveError("The save data does not decrypt: it is cut short");
  }
  Transform(decrypter.get(), bytes);
  if (!HasValidPadding(bytes)) {
    throw SaveError("The save data does not decrypt: it is damaged, or the key is wrong");
  }
  bytes.resize(bytes.size() - static_cast<unsigned char>(bytes.back()));
}

void EncodeBase64(std::string_view bytes, std::string& text) {
  text.resize((bytes.size() + 2) / 3 * 4 + 1);  // OpenSSL adds a terminator.
  text.resize(static_cast<size_t>(EVP_EncodeBlock(Data(text), Data(bytes), Size(bytes))));
}

void DecodeBase64(std::string_view text, std::string& bytes) {
  const size_t digits = std::min(text.find('='), text.size());
  const size_t padding = text.size() - digits;
  bytes.resize(text.size() / 4 * 3);
  // OpenSSL decodes each '=' as zero bits and counts it in full: "QQ==" fills 3 bytes, of which
  // the resize below keeps 1. The length test comes first, so the buffer has exactly the room that
  // the decoder needs.
  const bool isValid = text.size() % 4 == 0 && padding <= 2 &&
                       text.find_first_not_of('=', digits) == text.npos &&
                       EVP_DecodeBlock(Data(bytes), Data(text), Size(text)) == Size(bytes);
  if (!isValid) throw SaveError("A save entry is not Base64");
  bytes.resize(bytes.size() - padding);
}

}  // namespace peel

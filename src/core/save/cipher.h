#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

namespace peel {

/// A save, or an entry of one, that cannot be read.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// AES in ECB mode with PKCS#7 padding and no checksum. Existing saves and cloud copies fix that
/// choice, and the store relies on equal keys encrypting alike.
class Cipher {
 public:
  static constexpr size_t BlockSize = 16;

  /// Throws std::invalid_argument unless the key is 16, 24 or 32 bytes long.
  explicit Cipher(std::string_view key);

  /// Both work in place, so a caller that reuses its buffer allocates nothing.
  void Encrypt(std::string& bytes);
  /// Throws a SaveError when the length or the padding is wrong.
  void Decrypt(std::string& bytes);

 private:
  struct FreeContext {
    void operator()(evp_cipher_ctx_st* context) const;
  };
  using Context = std::unique_ptr<evp_cipher_ctx_st, FreeContext>;

  static Context MakeContext(std::string_view key, bool isEncrypting);

  Context encrypter;
  Context decrypter;
};

/// Standard Base64 without line breaks. Both overwrite their second argument.
void EncodeBase64(std::string_view bytes, std::string& text);
/// Throws a SaveError when the text is not Base64.
void DecodeBase64(std::string_view text, std::string& bytes);

}  // namespace peel

/*
 * Wraps texts in AES or, in the overloads without a key argument, in the XOR of encryption_ex,
 * with Base64 as the outer layer. The two formats do not mix, and text made under the stored key
 * needs that same key to be read back.
 */
#include "ZYLILE/core/AES.h"
#include "ZYLILE/core/ZYL_Helper.h"

namespace {

// sizeof counts the closing zero byte, so 16 characters give 17.
static_assert(sizeof ROAMWELL_AES_KEY == AES::kBlockSize + 1, "The build setting ROAMWELL_AES_KEY needs 16 characters");

char g_s_aes256_key[AES::kBlockSize + 1] = ROAMWELL_AES_KEY;

AES cipherFor(const std::string& key) {
    return AES(key.empty() ? AES256_getKey() : key);
}

}  // namespace

std::string AES256_getKey() {
    return g_s_aes256_key;
}

void ZYL_Helper::AES256_setKey(std::string_view key) {
    // copy stops at 16 bytes and returns the number written: a key of 3 characters ends at index
    // 3.
    g_s_aes256_key[key.copy(g_s_aes256_key, AES::kBlockSize)] = '\0';
}

std::string ZYL_Helper::AES256_encryptWithKey(const std::string& text, const std::string& key) {
    return cipherFor(key).Cipher(text);
}

std::string ZYL_Helper::AES256_decryptWithKey(const std::string& data, const std::string& key) {
    std::string envelope = data;
    return cipherFor(key).InvCipher(envelope);
}

std::string ZYL_Helper::AES256_encryptToBase64WithKey(const std::string& text, const std::string& key) {
    return base64_encode(AES256_encryptWithKey(text, key));
}

std::string ZYL_Helper::AES256_decryptFromBase64WithKey(const std::string& text, const std::string& key) {
    return AES256_decryptWithKey(base64_decode(text), key);
}

std::string ZYL_Helper::AES256_encryptToBase64WithKey(const std::string& text) {
    return base64_encode(encryption_ex(text, AES256_getKey()));
}

std::string ZYL_Helper::AES256_decryptFromBase64WithKey(const std::string& text) {
    return encryption_ex(base64_decode(text), AES256_getKey());
}

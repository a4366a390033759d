#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The framework's toolbox. Texts are byte strings. The string, JSON, Base64 and scramble functions keep no state and
// may run on any thread; the random generator and the stored AES key belong to the render thread.
class ZYL_Helper {
public:
    ZYL_Helper() = delete;

    // ---- Random numbers: one sequence for the whole game, so every draw shifts all later ones.

    // A seed of 0 means the current time. Returns the seed in use.
    static int rndSeed(int seed);
    static unsigned int rndInt() {
        const uint32_t state = rndStep();
        return (state >> 15) ^ state;
    }
    // From a to b, both included; a when b is below a.
    static int rndInt(int a, int b) { return foldIntoRange(rndInt(), a, b); }
    // From a to b, both included.
    static float rndFloat(float a, float b);
    // Crowds towards the middle when shape > 0 and towards both ends when shape < 0.
    static float rndFloat_normal(float a, float b, float shape);
    // True n times out of d.
    static bool rndRate(unsigned int n, unsigned int d);
    // These two depend on their seed alone and leave the shared sequence where it is.
    static int rndDefineInt(int a, int b, int seed);
    static float rndDefineFloat(float a, float b, int seed);
    // The greatest prime below n; 2 for n = 2 and 1 for anything less.
    static int prime_maxInRange(unsigned int n);

    // ---- Time: the engine's wall clock, in seconds since the epoch unless noted.

    // The low 32 bits of the time in milliseconds.
    static int time_getCurrentTime();
    static long time_now();
    static int time_diff(const long* t1, const long* t2);
    static bool time_isSameDay(const long* t1, const long* t2);
    // To and from local time written as "2024-07-31 18:05:00".
    static std::string time_ttos(const long* t);
    static long time_stot(const std::string& text, long* t);

    // ---- Tests on texts

    static bool string_eq(std::string_view a, std::string_view b) { return a == b; }
    static bool string_eq_case(std::string_view a, std::string_view b);
    static bool string_startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    static bool string_endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    static bool string_isInteger(std::string_view text);
    static bool string_isNumber(std::string_view text);
    static bool string_isMobileNumber(std::string_view text);
    static bool string_isEmail(std::string_view text);

    // ---- Conversions

    // Any character but a leading sign and digits gives the fallback; "" gives 0; overflow wraps.
    static int string_atoi(std::string_view text, int fallback = 0);
    static unsigned long long string_atoi64(std::string_view text, unsigned long long fallback = 0);
    // Rejects nothing, so never falls back: "1.2.3" gives 1.183, which is what orders version texts.
    static float string_atof(std::string_view text, float fallback = 0);
    static bool string_atob(std::string_view text);
    static std::string string_btoa(bool value);
    static std::string string_itoa(int value);
    static std::string string_itoa(unsigned int value);
    static std::string string_itoa(unsigned long long value);
    // Always six decimals.
    static std::string string_ftoa(float value);
    // -1 for anything but a hexadecimal digit.
    static int string_htoi(char digit);
    static std::string vc_to_string(const std::vector<char>* bytes);

    // ---- Trimming

    // Copies without blanks, tabs and line breaks.
    static std::string string_trim(const std::string& text);
    static std::string string_trim_left(const std::string& text);
    static std::string string_trim_right(const std::string& text);
    // In place, blanks and tabs only.
    static void string_trim(char* text);
    static void string_trim_left(char* text);
    static void string_trim_right(char* text);
    // Keeps what follows the first mark, or everything when nothing follows it.
    static void string_trim_left(char* text, char mark);
    // Keeps what precedes the last mark, or nothing when there is none.
    static void string_trim_right(char* text, char mark);

    // ---- Splitting and joining. The splits append to `out`; an empty separator splits nothing.

    static void string_split(std::string_view text, std::vector<std::string>& out, std::string_view separator);
    static void string_splitInt(std::string_view text, std::vector<int>& out, std::string_view separator);
    static void string_splitFloat(std::string_view text, std::vector<float>& out, std::string_view separator);
    // Leaves no empty text in `out`, whatever it held before.
    static void string_splitLine(std::string_view text, std::vector<std::string>& out);
    // "size = big" gives "size" and "big". False, and nothing is touched, without a separator or a key.
    static bool string_splitProperty(const std::string& line, std::string& key, std::string& value,
                                     std::string_view separator);
    static std::string string_join(const std::vector<std::string>& pieces, std::string_view separator);
    static std::string string_joinInt(const std::vector<int>& values, std::string_view separator);
    static std::string string_joinFloat(const std::vector<float>& values, std::string_view separator);

    // ---- Rewriting. Mind the order: the replacement comes before the pattern.

    static void string_replace(std::string& text, std::string_view replacement, std::string_view pattern);
    static void string_replace_int(std::string& text, int value, std::string_view pattern);
    static void string_replace_float(std::string& text, float value, std::string_view pattern);
    // Expands placeholders such as "{name}"; unknown and over-long keys stay as they are.
    using Lookup = std::function<bool(const std::string& key, std::string& value)>;
    static std::string string_replace(const std::string& text, const Lookup& lookup, std::string_view begin,
                                      std::string_view end, int maxKeyLength);
    static std::string string_replace(const std::string& text, const std::map<std::string, std::string>& values,
                                      std::string_view begin, std::string_view end, int maxKeyLength);
    static void string_cat(std::string& text, std::string_view other);
    static void string_cat_isnotexistoflast(std::string& text, std::string_view tail);
    static void string_cat_int(std::string& text, int value);
    static void string_cat_float(std::string& text, float value);

    // ---- Hashes and counts

    static unsigned int string_hash(const char* text);
    static unsigned int string_hashEx(const char* text);
    // The number of UTF-8 characters.
    static int string_getWordCount(std::string_view text);

    // ---- JSON. A missing member, a value of another kind or a parent that is no object gives the fallback.

    [[nodiscard]] static bool json_readFromFile(const std::string& path, rapidjson::Document& document, bool = false);
    [[nodiscard]] static bool json_readFromString(const std::string& text, rapidjson::Document& document, bool = false);
    static int json_getInt(const rapidjson::Value& value, int fallback);
    static bool json_getBool(const rapidjson::Value& value, bool fallback);
    static std::string json_getString(const rapidjson::Value& value, const std::string& fallback);
    static float json_getFloat(const rapidjson::Value& value, float fallback);
    static int json_readInt(const rapidjson::Value& object, std::string_view key, int fallback);
    static bool json_readBool(const rapidjson::Value& object, std::string_view key, bool fallback);
    static std::string json_readString(const rapidjson::Value& object, std::string_view key,
                                       const std::string& fallback);
    static float json_readFloat(const rapidjson::Value& object, std::string_view key, float fallback);
    // The member of that name, or null.
    static const rapidjson::Value* json_find(const rapidjson::Value& object, std::string_view key);

    // ---- The one-byte scramble of saved files. It is its own inverse and only deters a casual look.

    static std::unique_ptr<unsigned char[]> encryption(const unsigned char* data, int size);
    static bool encryption(const unsigned char* data, int size, unsigned char* out);
    // The first `count` bytes in place; -1 means all of them.
    static bool encryption(std::string& text, int count);
    static std::unique_ptr<unsigned char[]> decryption(const unsigned char* data, int size) {
        return encryption(data, size);
    }
    static bool decryption(const unsigned char* data, int size, unsigned char* out) {
        return encryption(data, size, out);
    }
    static bool decryption(std::string& text, int count) { return encryption(text, count); }

    // ---- Base64 and the AES envelope (AES-128, whatever the names say). Malformed input decodes to "".

    static std::string base64_encode(std::string_view bytes);
    static std::string base64_decode(std::string_view text);
    static void AES256_setKey(std::string_view key);
    // An empty key means the stored key.
    static std::string AES256_encryptWithKey(const std::string& text, const std::string& key);
    static std::string AES256_decryptWithKey(const std::string& data, const std::string& key);
    static std::string AES256_encryptToBase64WithKey(const std::string& text, const std::string& key);
    static std::string AES256_decryptFromBase64WithKey(const std::string& text, const std::string& key);
    // Without a key these are not AES at all, but `encryption_ex` under the stored key.
    static std::string AES256_encryptToBase64WithKey(const std::string& text);
    static std::string AES256_decryptFromBase64WithKey(const std::string& text);

private:
    // The machines' odds were tuned on this generator: leave its constants alone.
    static uint32_t rndStep() { return s_rndState = s_rndState * 214013u + 2531011u; }

    static int foldIntoRange(uint32_t value, int a, int b) {
        if (b < a) return a;
        const auto low = static_cast<uint32_t>(a);
        const uint32_t span = static_cast<uint32_t>(b) - low + 1;  // 0 for the whole range of int.
        return static_cast<int>(low + (span == 0 ? value : value % span));
    }

    static inline uint32_t s_rndState = 0;
};

// A copy of the key that `ZYL_Helper::AES256_setKey` stores.
std::string AES256_getKey();

// XORs the text with the key, which the scramble table fills up to 16 bytes. Its own inverse.
std::string encryption_ex(std::string_view text, std::string_view key);

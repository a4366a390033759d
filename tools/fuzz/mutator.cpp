// Most inputs are text, where flipping bytes hardly ever spells a harmful number. So now and then one is swapped whole.
#include <algorithm>
#include <random>
#include <string>

extern "C" size_t LLVMFuzzerMutate(char* bytes, size_t size, size_t room);

namespace {

constexpr unsigned kSwapOneIn = 4;
constexpr char kDigits[] = "0123456789";

constexpr const char* kEdgeNumbers[] = {
    "0",          "-1",          "65536",      "2000000000",
    "2147483647", "-2147483648", "4294967296", "9223372036854775808",
    "1e-320",     "3e38",        "9e308",      "0.000000000000000000001e-2147483639",
    "nan",        "inf",         "null",       "[]",
};

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(char* bytes, size_t size, size_t room, unsigned seed) {
    std::minstd_rand dice(seed);
    std::string text(bytes, size);
    const size_t start = text.find_first_of(kDigits, dice() % (size + 1));
    if (dice() % kSwapOneIn != 0 || start == std::string::npos) return LLVMFuzzerMutate(bytes, size, room);

    const size_t end = text.find_first_not_of("0123456789.e-", start);
    text.replace(start, end - start, kEdgeNumbers[dice() % std::size(kEdgeNumbers)]);
    return text.copy(bytes, room);
}

/*
 * Makes the backend's API credentials and TLS certificate and keeps them in files for later
 * starts. Both loaders work alike: they read what is in the folder, return it if it passes their
 * test, and otherwise make a new set and write it through writePrivateFile(). A missing file is
 * thus an ordinary first start, while failing to make or write a new set throws.
 */
#include "backend/Secrets.h"

#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

namespace backend {
namespace {

namespace fs = std::filesystem;

// These lengths also serve as the test of a stored file, so changing one makes loadCredentials()
// replace the credentials that users already have.
constexpr size_t kAppIdLength = 24;
constexpr size_t kApiKeyLength = 30;
constexpr long kDaySeconds = 24L * 60 * 60;
constexpr long kCertificateDays = 3650;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

void require(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error("cannot " + what);
}

// Replaces the file with one that only its owner can read and write. The callback writes the
// contents and returns false on failure; the stream is opened and closed here.
void writePrivateFile(const fs::path& path, const std::function<bool(FILE*)>& write) {
    fs::remove(path);  // An existing file would keep its permissions.
    // O_EXCL makes this fail if a file is there again after the removal, so the mode given here is
    // that of a file made by this call.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    FILE* file = descriptor < 0 ? nullptr : fdopen(descriptor, "w");
    require(file != nullptr, "create " + path.string());
    const bool written = write(file);
    // fclose() stands first so that the file is closed even when writing failed. Its own result
    // matters too, because buffered data may reach the disk only now.
    require(fclose(file) == 0 && written, "write " + path.string());
}

// True when both files can be read, the key belongs to the certificate, and the present time lies
// within its dates.
bool isUsable(const TlsFiles& files) {
    using Reader = std::unique_ptr<BIO, decltype(&BIO_free)>;
    const Reader certificateFile(BIO_new_file(files.certificate.c_str(), "r"), BIO_free);
    const Reader keyFile(BIO_new_file(files.privateKey.c_str(), "r"), BIO_free);
    if (!certificateFile || !keyFile) return false;

    const Certificate certificate(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr), X509_free);
    const Key key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    // X509_cmp_current_time returns 0 for a date it cannot read, and the strict comparisons count
    // that as unusable.
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
           X509_cmp_current_time(X509_get0_notBefore(certificate.get())) < 0 &&
           X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
}

// X509_add_ext stores a copy, so the extension made here is freed whether or not it was added.
// Freeing null does nothing.
bool addExtension(X509* certificate, int kind, const char* value) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, kind, value);
    const bool added = extension && X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

Certificate selfSign(EVP_PKEY* key) {
    Certificate owner(X509_new(), X509_free);
    require(owner != nullptr, "make a certificate");
    X509* certificate = owner.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Roamwell local backend");

    // The steps run in order and stop at the first failure. The name must be filled in before it
    // is copied as the issuer, and signing comes last because the signature covers all the rest.
    // Validity starts 86,400 seconds ago, so a clock up to a day behind still accepts the
    // certificate, and ends 3650 days from now.
    const bool made = X509_set_version(certificate, X509_VERSION_3) &&
                      ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
                      X509_gmtime_adj(X509_getm_notBefore(certificate), -kDaySeconds) &&
                      X509_gmtime_adj(X509_getm_notAfter(certificate), kCertificateDays * kDaySeconds) &&
                      X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
                      X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key) &&
                      addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1") &&
                      addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE") &&
                      X509_sign(certificate, key, EVP_sha256());
    require(made, "sign the certificate");
    return owner;
}

}  // namespace

std::string randomHex(size_t digits) {
    std::string text(digits, '\0');
    require(RAND_bytes(reinterpret_cast<unsigned char*>(text.data()), static_cast<int>(digits)) == 1,
            "draw random bytes");
    // Each random byte gives one digit from its low four bits: 0xA7 becomes '7'. As 256 is a
    // multiple of 16, all digits are equally likely.
    for (char& digit : text) digit = "0123456789abcdef"[digit & 0xf];
    return text;
}

Credentials loadCredentials(const fs::path& folder) {
    const fs::path path = folder / "credentials.txt";
    Credentials credentials;
    // A missing or cut-off file leaves a string empty or short, which the length test below
    // catches.
    std::ifstream(path) >> credentials.appId >> credentials.apiKey;
    if (credentials.appId.size() == kAppIdLength && credentials.apiKey.size() == kApiKeyLength) return credentials;

    credentials = {randomHex(kAppIdLength), randomHex(kApiKeyLength)};
    const std::string text = credentials.appId + "\n" + credentials.apiKey + "\n";
    writePrivateFile(path, [&](FILE* file) { return fputs(text.c_str(), file) >= 0; });
    return credentials;
}

TlsFiles loadCertificate(const fs::path& folder) {
    TlsFiles files{folder / "certificate.pem", folder / "private-key.pem"};
    if (isUsable(files)) return files;
    ERR_clear_error();  // Or the next TLS call on this thread would report the missing files.

    // An elliptic-curve key takes a millisecond to make; an RSA key would delay the first start.
    const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    require(key != nullptr, "make a key");
    const Certificate certificate = selfSign(key.get());
    // If writing stops between the two files, the new key does not match an old certificate or has
    // none beside it. isUsable() then fails on the next start and both are made again.
    writePrivateFile(files.privateKey, [&](FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    writePrivateFile(files.certificate, [&](FILE* file) { return PEM_write_X509(file, certificate.get()) == 1; });
    return files;
}

}  // namespace backend

/*
 * Derives 32 bytes from password and salt with OpenSSL, then spells them in hex.
 */
#include "platform/storage/PasswordHash.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace qf {

std::string passwordHash(std::string_view password, std::string_view salt) {
    // The result does not record this count, so changing it stops digests already kept from
    // matching their passwords.
    constexpr int kRounds = 10'000;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    const int done =
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          kRounds, EVP_sha256(), digest.size(), digest.data());
    // A digest of zeros would match every password.
    if (done != 1) std::abort();
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace qf

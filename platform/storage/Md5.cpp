/*
 * Hashes the bytes with OpenSSL's MD5 and spells each of the 16 digest bytes as two hex digits,
 * keeping leading zeros.
 */
#include "platform/storage/Md5.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

namespace qf {

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace qf

#pragma once
#include <string>
#include <string_view>

namespace standin {

// The stand-in keeps passwords only as salted PBKDF2-SHA256 hashes, so its state file never
// holds one in the clear: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
std::string HashPassword(std::string_view password);
// Whether `password` is the one `stored` was made from; false for a malformed `stored`.
bool PasswordMatches(std::string_view password, std::string_view stored);

}  // namespace standin

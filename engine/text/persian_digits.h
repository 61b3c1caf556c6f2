#pragma once
#include <string>

namespace eng::text {

// The number written in Persian digits (۰ to ۹), with a leading "-" when negative.
std::string PersianDigits(long long n);

}  // namespace eng::text

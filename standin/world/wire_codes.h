#pragma once
#include <cstdint>

// Numbers the wire carries, in the stand-in's own terms: the reply envelope's result codes and
// the store a build is published for. Written from the wire tables, not from the client's enums,
// so that a client that sends or expects another number fails a loopback test.
namespace standin::result {

inline constexpr int kOk = 0;
inline constexpr int kGeneralError = 1;
inline constexpr int kNotFound = 2;
inline constexpr int kInvalidToken = 5;
inline constexpr int kInvalidRefreshToken = 6;
inline constexpr int kUserAlreadyInGame = 19;
inline constexpr int kLoginByEmailError = 33;
inline constexpr int kRequestLoginError = 55;
inline constexpr int kBoundToAnotherAccount = 61;

}  // namespace standin::result

namespace standin {

// The store of a sign-in, as its request's "Platform" number says.
inline constexpr int32_t kNoPlatform = 0;
inline constexpr int32_t kBazaar = 1;
inline constexpr int32_t kMyket = 2;

}  // namespace standin

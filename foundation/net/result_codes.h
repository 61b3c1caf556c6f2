#pragma once
#include <cstdint>

namespace brimble {

// The result code of every server reply. Other numbers can arrive and pass through unchanged;
// callers test only the values they know.
enum class ResultCode : int32_t {
  Ok = 0,
  GeneralError = 1,
  NotFound = 2,
  InvalidToken = 5,
  InvalidRefreshToken = 6,
  UserAlreadyInGame = 19,
  LoginByEmailError = 33,
  RequestLoginError = 55,
  ConfirmEmailError = 59,
  RegisterEmailError = 60,
  // A number or Google account being bound to this account already belongs to another one.
  BoundToAnotherAccount = 61,
};

// The class of a failed call, passed with the failure text to every failure callback.
enum class HttpErrorCode : int32_t {
  ConnectionError = 0,  // no HTTP status at all: no connection, name resolution, time-out
  AccessError = 1,      // status 400, or a refused refresh token
  ServerError = 2,      // status 500
  UnknownError = 3,     // any other failure status, or a reply with GeneralError
};

// The button that ends an error popup.
enum class ErrorType : int32_t {
  TryAgain = 0,  // runs the caller's retry action
  Restart = 1,   // reloads scene 0
  Close = 2,     // closes the popup and runs the caller's close action
};

}  // namespace brimble

#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/model/game_enums.h"
#include "platform/json/fields.h"

// The wire models of the phone-number account and of the browser sign-in. Members are in wire
// order; every request is a POST.
namespace brimble {

struct RegisterMobileRequestModel {
  std::string EncryptedDeviceId;
  std::string MobileNumber;
};
BRIMBLE_JSON(RegisterMobileRequestModel, EncryptedDeviceId, MobileNumber)

// `Code` is part of the wire; the client reads only `LoginId`.
struct RegisterMobileResponseModel {
  std::string Code;
  int64_t LoginId = 0;
};
BRIMBLE_JSON(RegisterMobileResponseModel, Code, LoginId)

struct VerifyMobileRegistrationCodeRequestModel {
  std::string Code;  // the SMS code
  int64_t LoginId = 0;
};
BRIMBLE_JSON(VerifyMobileRegistrationCodeRequestModel, Code, LoginId)

// The permission, issued after a correct SMS code, to set a new password.
struct VerifyMobileRegistrationCodeResponseModel {
  std::string ResetPasswordKey;
};
BRIMBLE_JSON(VerifyMobileRegistrationCodeResponseModel, ResetPasswordKey)

struct LoginRequestModel {
  std::string EncryptedDeviceId;
  std::string MobileNumber;
  std::string Password;
  PublishPlatform Platform = PublishPlatform::Bazaar;
  std::string PlatformVersion;
};
BRIMBLE_JSON(LoginRequestModel, EncryptedDeviceId, MobileNumber, Password, Platform,
             PlatformVersion)

struct LoginResponseModel {
  std::string AccessToken;
  int32_t Expire = 0;  // seconds
  std::string RefreshToken;
};
BRIMBLE_JSON(LoginResponseModel, AccessToken, Expire, RefreshToken)

struct SetNewPasswordRequestModel {
  std::string NewPassword;
  std::string ResetPasswordKey;
};
BRIMBLE_JSON(SetNewPasswordRequestModel, NewPassword, ResetPasswordKey)

struct ChangePasswordRequestModel {
  std::string NewPassword;
  std::string OldPassword;
};
BRIMBLE_JSON(ChangePasswordRequestModel, NewPassword, OldPassword)

struct ForgotPasswordRequestModel {
  std::string EncryptedDeviceId;
  std::string MobileNumber;
};
BRIMBLE_JSON(ForgotPasswordRequestModel, EncryptedDeviceId, MobileNumber)

struct ForgotPasswordResponseModel {
  std::string Code;
  int64_t LoginId = 0;
};
BRIMBLE_JSON(ForgotPasswordResponseModel, Code, LoginId)

// The reply of the browser sign-in's start: the address to open and the sign-in's state.
struct RequestLoginByGoogleResponseModel {
  std::string AuthUri;
  std::string State;
};
BRIMBLE_JSON(RequestLoginByGoogleResponseModel, AuthUri, State)

// The body of the browser sign-in's confirmation; its reply is `Tokens`.
struct LoginByGoogleRequestModel {
  std::string AppMetricaUuid;  // the revenue-analytics service's id of this installation
  std::string EncryptedDeviceId;
  PublishPlatform Platform = PublishPlatform::Bazaar;
  std::string PlatformVersion;
  std::string State;
};
BRIMBLE_JSON(LoginByGoogleRequestModel, AppMetricaUuid, EncryptedDeviceId, Platform,
             PlatformVersion, State)

}  // namespace brimble

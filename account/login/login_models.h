/*
 * Plain data exchanged with the login routes; each BRIMBLE_JSON line lists its struct's fields, so
 * a new field has to be added there too.
 */
#pragma once
#include <cstdint>
#include <string>

#include "foundation/model/game_enums.h"
#include "foundation/net/net_records.h"  // RequestGuestLoginModel, the body of both guest logins
#include "platform/json/fields.h"

namespace brimble {

// The device's guest account as the lookup answers it.
struct GuestAccountResponseModel {
  int32_t Avatar = 0;
  std::string DisplayName;
  int32_t Level = 0;
};
BRIMBLE_JSON(GuestAccountResponseModel, Avatar, DisplayName, Level)

struct RequestLoginByEmailRequestModel {
  std::string Email;
  std::string EncryptedDeviceId;
};
BRIMBLE_JSON(RequestLoginByEmailRequestModel, Email, EncryptedDeviceId)

struct RequestLoginByEmailResponseModel {
  // 0 stands for no pending request: ActivateEmailLoginPanel resumes code entry only with another
  // value.
  int64_t LoginId = 0;
};
BRIMBLE_JSON(RequestLoginByEmailResponseModel, LoginId)

struct LoginByEmailRequestModel {
  std::string Code;
  std::string EncryptedDeviceId;
  // Taken from the stored id of the last code request, see SubmitCodeClicked.
  int64_t LoginId = 0;
  PublishPlatform Platform = PublishPlatform::Bazaar;
  std::string PlatformVersion;
};
BRIMBLE_JSON(LoginByEmailRequestModel, Code, EncryptedDeviceId, LoginId, Platform, PlatformVersion)

}  // namespace brimble

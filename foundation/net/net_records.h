#pragma once
#include <optional>
#include <string>
#include <utility>

#include "foundation/model/game_enums.h"
#include "platform/json/date_time.h"
#include "platform/json/fields.h"

namespace brimble {

// Payload of the start-up data reply: the version gate, the server's clock and the build for
// which the stored access token is valid. Versions are three dot-separated numbers.
struct StartupDataResponseModel {
  std::string MinVersion;
  platform::DateTime ServerTime;
  std::string TargetVersion;
  std::string TokenVersion;
  std::optional<PublishPlatform> TokenPlatform;
  std::string UpdateLink;
  std::string UpdateMessage;
};
BRIMBLE_JSON(StartupDataResponseModel, MinVersion, ServerTime, TargetVersion, TokenVersion,
             TokenPlatform, UpdateLink, UpdateMessage)

// Body of both guest sign-in requests.
struct RequestGuestLoginModel {
  RequestGuestLoginModel() = default;
  RequestGuestLoginModel(PublishPlatform platform, std::string platformVersion,
                         std::string encryptedDeviceId)
      : Platform(platform),
        PlatformVersion(std::move(platformVersion)),
        EncryptedDeviceId(std::move(encryptedDeviceId)) {}

  PublishPlatform Platform = PublishPlatform::NoPlatform;
  std::string PlatformVersion;
  std::string EncryptedDeviceId;
};
BRIMBLE_JSON(RequestGuestLoginModel, Platform, PlatformVersion, EncryptedDeviceId)

// Body of the token refresh.
struct RequestTokensModel {
  RequestTokensModel() = default;
  RequestTokensModel(std::string refreshToken, PublishPlatform platform,
                     std::string platformVersion, std::string encryptedDeviceId)
      : RefreshToken(std::move(refreshToken)),
        Platform(platform),
        PlatformVersion(std::move(platformVersion)),
        EncryptedDeviceId(std::move(encryptedDeviceId)) {}

  std::string RefreshToken;
  PublishPlatform Platform = PublishPlatform::NoPlatform;
  std::string PlatformVersion;
  std::string EncryptedDeviceId;
};
BRIMBLE_JSON(RequestTokensModel, RefreshToken, Platform, PlatformVersion, EncryptedDeviceId)

// Reply of the server directory, not wrapped in an envelope: the current server base without
// its closing "/".
struct GetNewApiModel {
  std::string CurrentServer;
};
BRIMBLE_JSON(GetNewApiModel, CurrentServer)

}  // namespace brimble

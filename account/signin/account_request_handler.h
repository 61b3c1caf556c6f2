#pragma once
#include <functional>

#include "account/signin/account_repository.h"

namespace brimble {

class ErrorSink;

// The REST client of the phone-number account. It keeps no state: each call is sent on the
// app-wide task starter (so it goes on when the popup that asked for it closes) and its reply
// sorted into the success or the failure callback. An Ok reply that lacks the record it should
// carry is a failure with Names::UnexpectedError. A transport failure shows the error popup,
// whose try-again sends the same request to the same callbacks.
class AccountRequestHandler final : public IAccountRepository {
 public:
  // Routes, relative to the server base and API version.
  static constexpr const char* kRegisterMobile = "Auth/RegisterMobile";
  static constexpr const char* kVerifyMobile = "Auth/VerifyMobileRegistrationCode";
  static constexpr const char* kLogin = "Auth/Login";
  static constexpr const char* kSetNewPassword = "Auth/SetNewPassword";
  static constexpr const char* kChangePassword = "Auth/ChangePassword";
  static constexpr const char* kForgotPassword = "Auth/ForgotPassword";

  // The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> errorSink;

  void RequestRegisterMobile(RegisterMobileRequestModel request,
                             Success<RegisterMobileResponseModel> onSuccess,
                             Failure onFailure) override;
  void RequestVerifyMobile(VerifyMobileRegistrationCodeRequestModel request,
                           Success<VerifyMobileRegistrationCodeResponseModel> onSuccess,
                           Failure onFailure) override;
  void RequestLogin(LoginRequestModel request, Success<LoginResponseModel> onSuccess,
                    Failure onFailure) override;
  void SetNewPassword(SetNewPasswordRequestModel request, Success<std::optional<bool>> onSuccess,
                      Failure onFailure) override;
  void ChangePassowrd(ChangePasswordRequestModel request, Success<std::optional<bool>> onSuccess,
                      Failure onFailure) override;
  void ForgotPassword(ForgotPasswordRequestModel request,
                      Success<ForgotPasswordResponseModel> onSuccess, Failure onFailure) override;
};

}  // namespace brimble

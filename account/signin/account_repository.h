#pragma once
#include <functional>
#include <optional>
#include <string>

#include "account/signin/account_models.h"
#include "foundation/net/result_codes.h"

namespace brimble {

// The phone-number account's requests, as the account popup calls them. Each call carries its
// request model and two callbacks: success with the reply's model, or failure with the
// server's message and result code (a caller tells a number that belongs to another account
// by the code). A transport failure calls neither: the error popup offers to send it again.
class IAccountRepository {
 public:
  template <class T>
  using Success = std::function<void(const T& model)>;
  using Failure = std::function<void(const std::string& message, ResultCode code)>;

  virtual ~IAccountRepository() = default;

  virtual void RequestRegisterMobile(RegisterMobileRequestModel request,
                                     Success<RegisterMobileResponseModel> onSuccess,
                                     Failure onFailure) = 0;
  virtual void RequestVerifyMobile(VerifyMobileRegistrationCodeRequestModel request,
                                   Success<VerifyMobileRegistrationCodeResponseModel> onSuccess,
                                   Failure onFailure) = 0;
  virtual void RequestLogin(LoginRequestModel request, Success<LoginResponseModel> onSuccess,
                            Failure onFailure) = 0;
  // The flag of the two password replies means nothing to the client.
  virtual void SetNewPassword(SetNewPasswordRequestModel request,
                              Success<std::optional<bool>> onSuccess, Failure onFailure) = 0;
  virtual void ChangePassowrd(ChangePasswordRequestModel request,
                              Success<std::optional<bool>> onSuccess, Failure onFailure) = 0;
  virtual void ForgotPassword(ForgotPasswordRequestModel request,
                              Success<ForgotPasswordResponseModel> onSuccess,
                              Failure onFailure) = 0;
};

}  // namespace brimble

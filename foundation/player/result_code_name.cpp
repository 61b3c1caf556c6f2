/*
 * Turns result codes into enumerator names and builds a fallback message for the player, a switch
 * doing the naming and the message builder reusing it.
 */
#include "foundation/player/result_code_name.h"

#include "foundation/ui/names.h"

namespace brimble {

std::string ResultCodeName(ResultCode code) {
  switch (code) {
    case ResultCode::Ok:
      return "Ok";
    case ResultCode::GeneralError:
      return "GeneralError";
    case ResultCode::NotFound:
      return "NotFound";
    case ResultCode::InvalidToken:
      return "InvalidToken";
    case ResultCode::InvalidRefreshToken:
      return "InvalidRefreshToken";
    case ResultCode::UserAlreadyInGame:
      return "UserAlreadyInGame";
    case ResultCode::LoginByEmailError:
      return "LoginByEmailError";
    case ResultCode::RequestLoginError:
      return "RequestLoginError";
    case ResultCode::ConfirmEmailError:
      return "ConfirmEmailError";
    case ResultCode::RegisterEmailError:
      return "RegisterEmailError";
    case ResultCode::BoundToAnotherAccount:
      return "BoundToAnotherAccount";
  }
  // Reached by a value that matches no case: a code of 9999 comes back as "9999".
  return std::to_string(static_cast<int32_t>(code));
}

std::string MissingModelText(ResultCode code, const std::string& message) {
  // The server's text wins unchanged, so the code's name shows up only when that text is empty.
  if (!message.empty()) return message;
  return std::string(Names::HttpUnknownError()) + ResultCodeName(code);
}

}  // namespace brimble

/*
 * Builds the profile screens on the lobby's menu and connects them to the fixture's shared parts:
 * one error recorder, one short-of-currency popup and one game data manager. Derived fixtures call
 * this SetUp first and then add their answers.
 */
#pragma once
#include <string>

#include "account/lobby_fixture.h"
#include "account/profile/profile_views.h"
#include "engine/ui/event_data.h"
#include "foundation/ui/errors/error_views.h"
#include "foundation/ui/errors/notice.h"
#include "standin/http_types.h"

namespace brimble::testing {

// The profile screens as the menu builds them, against routes the tests answer.
class ProfileFixture : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    eng::Engine::ConstructionScope building(engine);
    screens = BuildProfileScreens(*menu, style, true);
    notice = BuildNotice(*menu, style);
    Profile& p = *screens.profile;
    // The same handler is copied to the other screens, so errors from all of them land in
    // `errors.shown`.
    p.errorHandler = [this]() -> ErrorSink* { return &errors; };
    p.gameDataManager = data;
    p.notice = notice;
    screens.sendGift->errors = p.errorHandler;
    screens.sendGift->notEnoughCurrencyPopup = shortPopup;
    AvatarPanel& a = *screens.avatars;
    a.apiData = &api;
    a.gameDataManager = data;
    a.errorHandler = p.errorHandler;
    a.notEnoughCurrencyPanel = shortPopup;
    ChangeName& r = *screens.rename;
    r.gameDataManager = data;
    r.error = p.errorHandler;
    r.notEnoughResources = shortPopup;
    Frame();
  }

  static void Tap(eng::ui::Button* button) {
    // The assertion leaves only Tap itself: the calling test is marked as failed but carries on.
    ASSERT_NE(button, nullptr);
    eng::ui::PointerEventData e;
    button->OnPointerClick(e);
  }
  // An empty handle reads as empty text.
  static std::string TextOf(const eng::Handle<eng::ui::Text>& t) { return t ? t->text() : ""; }
  void Answer(const char* method, const std::string& route, standin::Reply reply) {
    server.Route(method, "/api/v1/" + route, std::move(reply));
  }

  PopupStyle style;
  ProfileScreens screens;
  Notice* notice = nullptr;
};

}  // namespace brimble::testing

/*
 * Ties the match scene to its server: Awake builds the game hub client, Connect starts it, and a
 * started connection asks for the match over REST. The reply reaches GameUpdatedWithApi, which
 * offers a way on after a refusal or hands the model to the opening deal or to GameUpdated. Seat
 * lookups that find no one go back to the same fetch, so a mismatch is settled by a new snapshot.
 * Start works without the network and fills the seats from stored preferences until the server's
 * data comes.
 */
#include "match/engine/gameplay_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/net/http_request_service.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/result_code_name.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"
#include "match/engine/cards_manager.h"
#include "match/engine/discard_pile.h"
#include "match/engine/draw_pile.h"
#include "match/engine/player.h"
#include "match/engine/seat_order.h"
#include "platform/json/json.h"

namespace brimble {

// Creation and life.

void GameplayManager::Awake() {
  lastRequest_ = engine().clock().unscaledTime();
  // Without addresses client_ stays null for the methods below, which is why they test it before
  // use.
  if (!apiData) {
    eng::Log::Info("GameplayManager has no server addresses: no game hub");
    return;
  }
  PlayerPrefsManager* prefs = AppServices::Current().prefs;
  std::string token = prefs ? prefs->GetAccessToken() : std::string();
  auto disconnected = eng::BindAlive(this, [](GameplayManager* self) {
    ErrorSink* sink = self->Errors();
    if (!sink) {
      eng::Log::Error(std::string(Names::SignalDisconnectedError()));
      return;
    }
    // No reconnection of its own: a reloaded scene is a new driver and a new client.
    sink->ShowErrorMessage(Names::SignalDisconnectedError(), ErrorType::TryAgain,
                           eng::BindAlive(self, &GameplayManager::LoadScene, 1));
  });
  client_ = std::make_unique<GameHubSignalRClient>(apiData->SignalRGameHubUrl(), std::move(token),
                                                   disconnected, Callbacks());
  // Added once here, outside Connect, because Connect can run again for the same client and would
  // add a second listener each time. The two callbacks Connect sets are plain assignments, so a
  // repeat only replaces them.
  client_->ErrorReceived.AddListener(
      eng::BindAlive(this, [](GameplayManager* self, const std::string& text) {
        // A refusal of the server's: the gift that waited for its answer is settled.
        self->GiftRefused();
        RaiseError(self->Errors(), text, ErrorType::Close);
      }));
  StartTask(Connect(0));
}

void GameplayManager::Start() {
  if (PlayerPrefsManager* prefs = AppServices::Current().prefs) {
    // Read before any fetch reply is handled: the match start report and the handling of gifts at
    // bot tables both depend on it. With no stored table info the type stays None.
    if (auto table = prefs->GetTableInfo()) tableType_ = table->Type;
  }
  StartTableTalk();
  ShowInitialSeats();
}

// Disposing doesn't reset client_, so the same client can get Dispose from here, from
// OnApplicationQuit and from DisposeSignalR.
void GameplayManager::OnDestroy() {
  if (client_) client_->Dispose();
}

void GameplayManager::OnApplicationQuit() {
  if (client_) client_->Dispose();
  // A quit counts as leaving a running match only while no result has been shown.
  if (!resultShown_)
    if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) analytics->GameQuitted();
}

void GameplayManager::DisposeSignalR(std::function<void()> callback) {
  // With no hub to close the callback runs at once, so a caller that continues from it is never
  // left waiting.
  if (!client_) {
    if (callback) callback();
    return;
  }
  client_->Dispose(std::move(callback));
}

// One attempt to start the hub. A delay of 0 still waits for the next frame, so the work never
// runs inside the Awake that asked for it; a repeat waits kConnectRetry, 2 seconds. The callbacks
// are set before the start so that they are in place whenever it reports.
eng::Task GameplayManager::Connect(double delay) {
  if (delay > 0) {
    co_await eng::Seconds{delay};
  } else {
    co_await eng::NextFrame{};
  }
  if (!client_) co_return;
  client_->OnConnectionStarted = eng::BindAlive(this, [](GameplayManager* self) {
    self->RequestGameData();
    self->HubConnectionStarted.Invoke();
  });
  client_->ConnectionFailed = eng::BindAlive(this, [](GameplayManager* self) {
    ErrorSink* sink = self->Errors();
    auto reload = eng::BindAlive(self, &GameplayManager::LoadScene, 1);
    if (sink) {
      sink->ShowErrorMessage(Names::SignalConnectError(), ErrorType::TryAgain, reload);
    } else {
      eng::Log::Error(std::string(Names::SignalConnectError()));
    }
  });
  // The retry is a new Connect task, not a loop: this one ends once its own start has finished.
  eng::Task start = client_->StartConnectionAsync(eng::BindAlive(
      this, [](GameplayManager* self) { self->StartTask(self->Connect(kConnectRetry)); }));
  co_await std::move(start);
}

// Outside the scene.

ErrorSink* GameplayManager::Errors() const {
  // Can return null, so callers here either test the result and fall back to the log or pass it on
  // to RaiseError.
  return links.errorSink ? links.errorSink() : ErrorDisplayer::CurrentErrorSink();
}

void GameplayManager::LoadScene(int scene) {
  if (links.loadScene) {
    links.loadScene(scene);
  } else {
    ChangeScene(scene);
  }
}

void GameplayManager::Bug(const std::string& message) {
  eng::Log::Warning(message);
  if (links.bugEvent) {
    links.bugEvent(message);
  } else if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) {
    analytics->BugEvent(kCriticalSeverity, message);
  }
}

void GameplayManager::ShowNotice(std::string_view text) {
  if (LocalHandLink* hand = localHand.get()) {
    hand->ShowInvalidActionNotice(text, false);
  } else {
    eng::Log::Info(std::string(text));
  }
}

// The id is looked up once and then kept, including the 0 that stands for missing preferences.
int64_t GameplayManager::ThisPlayerId() {
  if (!thisPlayerId_) {
    PlayerPrefsManager* prefs = AppServices::Current().prefs;
    thisPlayerId_ = prefs ? prefs->GetPlayerId() : 0;
  }
  return *thisPlayerId_;
}

// The stored count is the one others read; the label and the pile are only views of it, and either
// may be missing.
void GameplayManager::SetRemainingCardsCount(int32_t count) {
  remainingCardsCount_ = count;
  if (eng::ui::Text* text = remainingCards.get()) {
    text->gameObject().SetActive(true);
    text->SetText(std::to_string(count));
  }
  if (DrawPile* pile = drawPile.get()) {
    pile->remainingCardCount = count;
    pile->UpdateCards();
  }
}

// Seats.

std::vector<Player*> GameplayManager::Seats() const {
  std::vector<Player*> seats;
  // Handles whose player is gone are dropped, so an index into the result matches an index into
  // players only while all handles are live.
  for (const auto& handle : players)
    if (Player* p = handle.get()) seats.push_back(p);
  return seats;
}

// Seat number 0 is left out along with vacant places, so neither can come up as the next player.
std::vector<int> GameplayManager::PresentSeats() const {
  std::vector<int> seats;
  for (Player* p : Seats())
    if (!p->Vacant() && p->Seat != 0) seats.push_back(p->Seat);
  return seats;
}

// Null is a normal result that callers must handle: the fetch started on a miss answers later, not
// within this call. Vacant places never match, though their ids still appear in the report.
Player* GameplayManager::FindPlayer(int64_t id) {
  for (Player* p : Seats())
    if (!p->Vacant() && p->Id == id) return p;
  std::string all;
  for (Player* p : Seats()) all += std::to_string(p->Id) + "---";
  Bug("No user found. GamePlayManager -> FindPlayer\nall IDs: " + all + "\nsearching for " +
      std::to_string(id));
  RequestGameData();
  return nullptr;
}

Player* GameplayManager::GetPlayer(int seat) {
  for (Player* p : Seats())
    if (!p->Vacant() && p->Seat == seat) return p;
  std::string all;
  for (Player* p : Seats()) all += std::to_string(p->Seat) + "---";
  Bug("No user found. GamePlayManager -> FindPlayer\nall seats: " + all + "\nsearching for " +
      std::to_string(seat));
  RequestGameData();
  return nullptr;
}

// Before the first snapshot is stored the direction counts as clockwise. When NextSeat finds no
// seat the result is null without a report or a fetch, unlike a miss in GetPlayer.
Player* GameplayManager::GetNextPlayer(const Player& current) {
  TurnDirection direction =
      lastGameModel_ ? lastGameModel_->Game.Direction : TurnDirection::clockwise;
  std::optional<int> next = NextSeat(current.Seat, direction, PresentSeats());
  if (!next) return nullptr;
  return GetPlayer(*next);
}

void GameplayManager::RestoreCardPositions() {
  for (Player* p : Seats()) {
    if (CardsManager* hand = p->GetCardsManager()) {
      hand->ResetToDefault();
      hand->ReOrderCards(0.2f, false);
    }
  }
}

// Shows names and avatars from the stored match data, turned so that the local player takes visual
// seat 0. Nothing is touched if the data is missing, empty, larger than the table or without the
// local player.
void GameplayManager::ShowInitialSeats() {
  PlayerPrefsManager* prefs = AppServices::Current().prefs;
  if (!prefs) return;
  std::optional<std::vector<GameStartPlayerModel>> stored = prefs->GetInitialMatchData();
  if (!stored || stored->empty() || stored->size() > players.size()) return;
  std::vector<GameStartPlayerModel> entries = *stored;
  // The rotation below walks this order, so the entries must be sorted by seat first.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.Seat < b.Seat; });
  int64_t me = ThisPlayerId();
  auto local = std::find_if(entries.begin(), entries.end(),
                            [me](const GameStartPlayerModel& e) { return e.Id == me; });
  if (local == entries.end()) return;
  size_t a = static_cast<size_t>(local - entries.begin());
  std::vector<Player*> seats = Seats();
  for (size_t k = 0; k < seats.size(); ++k) {
    if (k >= entries.size()) {
      seats[k]->SetVacant(true);
      continue;
    }
    // Example: with sorted entries A, B, C, D and the local player C, a is 2; k = 0 to 3 gives
    // indexes 2, 3, 0, 1, so the places show C, D, A, B. The modulo wraps past the last entry.
    const GameStartPlayerModel& e = entries[(a + k) % entries.size()];
    seats[k]->SetAvatar(e.Avatar);
    seats[k]->SetDisplayName(e.DisplayName);
  }
}

// Fetching.

void GameplayManager::RequestGameData() {
  StartTask(FetchGame());
}

// The outcome comes through the two callbacks, not through the awaited task. Without a request
// handler the fetch ends silently.
eng::Task GameplayManager::FetchGame() {
  RequestHandler* handler = RequestHandler::Instance();
  if (!handler) co_return;
  RequestHandler::EnvelopeCallback<UserGameModel> onReply =
      eng::BindAlive(this, &GameplayManager::GameUpdatedWithApi);
  RequestHandler::FailCallback onFail =
      eng::BindAlive(this, [](GameplayManager* self, const std::string& text, HttpErrorCode code) {
        ErrorSink* sink = self->Errors();
        if (!sink) {
          eng::Log::Error("Match fetch: " + text);
          return;
        }
        // The match must come: every failure offers a way on. A refused token restarts (back to
        // the menu); anything else fetches again, also where the failure's own popup would only
        // close.
        auto again = eng::BindAlive(self, &GameplayManager::RequestGameData);
        if (code == HttpErrorCode::ServerError || code == HttpErrorCode::UnknownError) {
          sink->ShowErrorMessage(text, ErrorType::TryAgain, again);
        } else {
          sink->ShowErrorMessage(text, code, again, {});
        }
      });
  eng::Task call = handler->GetHttpRequest<UserGameModel>(getGameApi, {}, std::move(onReply),
                                                          std::move(onFail), {});
  co_await std::move(call);
}

void GameplayManager::GameUpdatedWithApi(const ApiResultModel<UserGameModel>& reply) {
  // Comes before the code is checked, so a refused reply also silences the audio.
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->StopAllAudios();
  if (reply.Code == ResultCode::NotFound) {
    RaiseError(Errors(), Names::MatchNotFound(), ErrorType::Restart);
    return;
  }
  // The request itself succeeded here but the server refused it; transport failures go to onFail
  // in FetchGame instead. Nothing of the model is applied on this path, and isInitialized_ keeps
  // its value.
  if (reply.Code != ResultCode::Ok) {
    eng::Log::Warning("Match fetch answered " + ResultCodeName(reply.Code));
    std::string text = std::string(Names::HttpUnknownError()) + ResultCodeName(reply.Code);
    if (ErrorSink* sink = Errors()) {
      sink->ShowErrorMessage(text, ErrorType::TryAgain,
                             eng::BindAlive(this, &GameplayManager::RequestGameData));
    } else {
      eng::Log::Error(text);
    }
    return;
  }
  const UserGameModel& model = reply.Model;
  ReportMatchStart(model.Game);
  // Must be read before the flag is set: later replies update the table but must not repeat the
  // set-up and music at the end of this method.
  bool first = !isInitialized_;
  isInitialized_ = true;
  if (VoiceRoomLink* voice = voiceChat.get()) {
    voice->SetGameId(model.Game.id);
    if (model.VoiceServer)
      voice->SetIpAndPort(model.VoiceServer->HostAddress, model.VoiceServer->Port);
  }
  // A match with no turn yet opens with the deal; the next snapshot settles the rest.
  if (GameStartAnimationLink* deal = gameStartAnimation.get(); deal && !model.Game.Event) {
    // True keeps this call from assigning the cards; the deal receives them through
    // PlayStartAnimation below.
    GetGameModel(model.Game, true);
    deal->SubscribeEnded(eng::BindAlive(this, [](GameplayManager* driver) {
      for (Player* p : driver->Seats())
        if (!p->Vacant()) p->ShowGiftButton(false);
    }));
    deal->PlayStartAnimation(model.Player.Cards);
  } else {
    GameUpdated(model);
    for (Player* p : Seats())
      if (!p->Vacant()) p->ShowGiftButton(true);
  }
  if (first) {
    // The opening deal applies no snapshot, so the first model is the reply's own.
    UserGameModel firstModel = model;
    // At bot tables the gifts are cleared twice: in the copy that waits for the inventory and in
    // the stored snapshot, which exists only if one has been applied.
    if (tableType_ == TableType::Bot) {
      firstModel.Game.Gifts.reset();
      if (lastGameModel_) lastGameModel_->Game.Gifts.reset();
    }
    StartTask(SetUpWhenInventory(std::move(firstModel)));
    if (AudioClipManager* audio = AudioClipManager::Instance())
      audio->PlayAudio(AudioName::GamePlay, true);
  }
}

void GameplayManager::ReportMatchStart(const GameModel& game) {
  auto* analytics = GameAnalyticsManager::InstanceOrNull();
  PlayerPrefsManager* prefs = AppServices::Current().prefs;
  // The stored match id limits the report to once per match, even after the scene is reloaded and
  // the match fetched again. Without analytics the id isn't stored, so a later fetch can still
  // report the start.
  if (!analytics || !prefs || prefs->GetMatchId() == game.id) return;
  prefs->StoreMatchId(game.id);
  analytics->MatchStarted(tableType_);
  analytics->SecondGameStarted();
  analytics->FirstGameStarted();
}

// Takes the model by value because the wait outlasts the reply it came from. The inventory is
// checked at once and then every kSetUpRetry, 1 second, with no limit on the number of tries.
eng::Task GameplayManager::SetUpWhenInventory(UserGameModel first) {
  while (!inventory_) co_await eng::Seconds{kSetUpRetry};
  InitializeTalk(first);
}

}  // namespace brimble

/*
 * Drives the seats of a match table through a fixture and checks what each one shows as names,
 * turns, time, connection, death, chat and mutes change. Most tests call a seat's methods or
 * invoke its buttons, step the engine so that animations and per-frame updates run, and then read
 * the widgets back. Small fakes stand in for the friend service and the sticker panel, recording
 * what a seat asks of them. The seat order functions are tested on plain records without an
 * engine; one deals in indexes from 0, the other in server seats from 1.
 */
#include "match/engine/player.h"

#include <gtest/gtest.h>

#include "foundation/ui/names.h"
#include "match/engine/hierarchy_position.h"
#include "match/engine/match_view_fixture.h"
#include "match/engine/seat_order.h"
#include "match/interaction/sticker_displayer.h"

namespace brimble {
namespace {

using testing::MatchViewFixture;

class Seats : public MatchViewFixture {
 protected:
  // Index 0 is the local player's seat and 1 to 3 are the others; several rules below differ
  // between the two.
  Player& seat(int k) { return *parts.seats[static_cast<size_t>(k)]; }
  AvatarHolder& avatar(int k) { return *seat(k).avatarHolder; }
  bool Active(const eng::Handle<eng::GameObject>& o) { return o->activeSelf(); }
};

// Real glyphs are needed here, so the test installs the default text engine and compares glyph
// counts instead of strings.
TEST_F(Seats, NamesShowAsTypedEvenWithTags) {
  events->SetTextEngine(eng::text::TextEngine::CreateDefault());
  ASSERT_NE(events->textEngine(), nullptr) << "the default fonts are missing";
  engine.StepFrames(1);
  const std::string typed = "<color=red>Bob</color><b>x";
  seat(1).SetDisplayName(typed);
  EXPECT_EQ(seat(1).DisplayName(), typed);
  eng::ui::Text& text = *seat(1).displayNameHolder;
  // With overflow allowed, a narrow plate cannot cut glyphs off and spoil the count.
  text.SetOverflow(eng::text::Overflow::Overflow);
  const eng::text::TextLayout* layout = text.CurrentLayout();
  ASSERT_NE(layout, nullptr);
  size_t shown = layout->glyphs.size();
  // The same characters laid out as plain text: no tag was taken as markup.
  eng::text::TextStyle plain = text.style();
  plain.richText = false;
  size_t wanted = events->textEngine()->Layout(typed, plain, 0, 0).glyphs.size();
  EXPECT_EQ(shown, wanted);
  // One glyph per byte holds because the name is plain ASCII: 26 characters give 26 glyphs. Had
  // the tags been taken as markup, only the four letters of "Bobx" would be left.
  EXPECT_EQ(wanted, typed.size());
}

TEST_F(Seats, ALongNameEndsInAnEllipsisWithinItsPlate) {
  events->SetTextEngine(eng::text::TextEngine::CreateDefault());
  ASSERT_NE(events->textEngine(), nullptr) << "the default fonts are missing";
  engine.StepFrames(1);
  // The second name is Persian, so the cut is also checked on right-to-left, joined script.
  for (const std::string name :
       {"TheLongestNameAPlayerEverTypedIntoTheGame", "بازیکن خیلی خیلی خوش شانس و همیشه برنده"}) {
    SCOPED_TRACE(name);
    seat(2).SetDisplayName(name);
    eng::ui::Text& text = *seat(2).displayNameHolder;
    const eng::text::TextLayout* layout = text.CurrentLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->lineCount, 1);
    EXPECT_TRUE(layout->truncated);
    const eng::ui::Rect plate = text.rectTransform().rect();
    for (const eng::text::GlyphQuad& g : layout->glyphs) {
      // One unit of slack is allowed on either side, and a quarter of the plate's height below.
      EXPECT_GE(g.x, -1);
      EXPECT_LE(g.x + g.w, plate.width + 1);
      EXPECT_LE(g.y + g.h, plate.height * 5 / 4);
    }
  }
}

TEST_F(Seats, AvatarIsAppliedOnlyWhenItChangesAndOpensThatPlayersProfile) {
  engine.StepFrames(1);
  AvatarHolder& a = avatar(2);
  std::vector<std::string> opened;
  a.profile = [&](const std::string& id, std::optional<int32_t>) { opened.push_back(id); };
  // Starting from 99 makes it visible that id 0 was ignored: had it been applied, the holder would
  // read 0.
  a.UpdateAvatar(99);    // the scene's default picture
  seat(2).SetAvatar(0);  // the first id 0 is not applied
  EXPECT_EQ(a.AvatarId, 99);
  seat(2).Id = 2003;
  seat(2).SetAvatar(7);
  EXPECT_EQ(a.AvatarId, 7);
  // This changes the holder behind the seat's back. The seat still takes 7 as its current avatar,
  // so asking for 7 again does nothing and the 1 stays.
  a.UpdateAvatar(1);
  seat(2).SetAvatar(7);  // the same id again is not re-applied
  EXPECT_EQ(a.AvatarId, 1);
  a.button()->onClick().Invoke();
  EXPECT_EQ(opened, (std::vector<std::string>{"2003"}));
}

// The icon appears at 2 and, once shown, survives the drop to 1; it takes a count of 0 to hide it.
TEST_F(Seats, TurnCountShowsOnlyAboveOne) {
  engine.StepFrames(1);
  Player& s = seat(1);
  s.SetRemainingTurnCount(2);
  EXPECT_TRUE(Active(s.RemainingTurnIcon));
  EXPECT_EQ(s.remainingTurnDisplayer->text(), "2");
  s.SetRemainingTurnCount(1);  // only the text changes
  EXPECT_TRUE(Active(s.RemainingTurnIcon));
  EXPECT_EQ(s.remainingTurnDisplayer->text(), "1");
  s.SetRemainingTurnCount(0);
  EXPECT_FALSE(Active(s.RemainingTurnIcon));
  // Shows the display without raising the count, which is still 0 from the call above; that is why
  // the next play hides it.
  s.ShowRemainingTurn(3);
  s.CardPlayed(Make(CardType::Skip, 4), nullptr);  // a play at 0 turns owed hides it
  EXPECT_FALSE(Active(s.RemainingTurnIcon));
}

TEST_F(Seats, TimerTurnsYellowThenRedAndTheLocalSeatCountsDown) {
  engine.StepFrames(1);
  const eng::ui::Color green = eng::ui::Color::From32({0, 255, 0, 255});
  const eng::ui::Color yellow = eng::ui::Color::From32({255, 235, 4, 255});
  const eng::ui::Color red = eng::ui::Color::From32({255, 0, 0, 255});
  for (int k : {0, 1}) {
    SCOPED_TRACE(k);
    // Sounds left looping by the previous seat would otherwise count for this one.
    audio->looping.clear();
    Player& s = seat(k);
    s.TotalTime = 10.0f;
    s.RemainingTime = 10.0f;
    engine.Step(1.0 / 60);  // the bar counts the frame it starts in
    s.ShowRemainingTimeBar();
    struct Step {
      int tenths;  // since the start
      eng::ui::Color colour;
      bool countDown;
    };
    int t = 0;
    // With 10 s in all, 4.8 s gone leaves 5.2 s (green), 7.3 s leaves 2.7 s (yellow) and 8 s
    // leaves 2 s (red). Elapsed time runs on from one entry to the next, so the entries must stay
    // in ascending order. The count-down sound goes with red, and only on seat 0.
    for (Step st : {Step{48, green, false}, Step{73, yellow, false}, Step{80, red, k == 0}}) {
      for (; t < st.tenths; ++t) engine.Step(0.1);
      EXPECT_EQ(s.timeBar->color(), st.colour) << st.tenths;
      EXPECT_EQ(audio->IsPlaying(MatchSound::CountDown), st.countDown) << st.tenths;
    }
    // About 2 of the 10 seconds are left, so the bar should fill a fifth of its filler, within 2
    // units for the extra frame.
    float width = s.remainingTimeBar->rect().width;
    EXPECT_NEAR(width, 0.2f * s.remainingTimeFiller->rect().width, 2);
    s.StopRemainingTimeBar();
    EXPECT_FALSE(Active(s.remainingTimeHolder));
    EXPECT_FALSE(audio->IsPlaying(MatchSound::CountDown));
    // Stopping and hiding differ: a stop freezes the remaining time where it is, while hiding sets
    // it to 0.
    float kept = *s.RemainingTime;
    engine.Step(0.5);
    EXPECT_FLOAT_EQ(*s.RemainingTime, kept);  // stopping leaves the times alone
    s.HideRemainingTimeBar();
    EXPECT_EQ(s.RemainingTime, 0.0f);
  }
}

// The first flag says the player has left, the second that they are connected. Having left wins
// over being disconnected, so the two icons are not shown together.
TEST_F(Seats, ConnectionStatesAndTheLeftIconStays) {
  engine.StepFrames(1);
  Player& s = seat(2);
  s.ShowConnectionState(false, false);
  EXPECT_TRUE(Active(s.disconnectedIcon));
  EXPECT_FALSE(Active(s.leftIcon));
  s.ShowConnectionState(false, true);
  EXPECT_FALSE(Active(s.disconnectedIcon));
  s.ShowConnectionState(true, false);
  EXPECT_TRUE(Active(s.leftIcon));
  EXPECT_FALSE(Active(s.disconnectedIcon));
  // A later report of a connected player who has not left does not take the left icon away.
  s.ShowConnectionState(false, true);
  EXPECT_TRUE(Active(s.leftIcon));
}

TEST_F(Seats, DeathBurnsTheSeatOnce) {
  engine.StepFrames(1);
  Player& s = seat(3);
  s.ChangeCards(4);
  s.SetRemainingTurnCount(2);
  // Lifted above everything by an animation when the death comes.
  StoreHierarchyPosition(s.gameObject());
  // The seat now hangs under the canvas with its old place on record. Death has to drop that
  // record, since the seat's place from then on is under its dead group.
  s.Rect().SetParent(&canvas->gameObject(), true);
  s.Killed();
  EXPECT_FALSE(HasHierarchyPosition(s.gameObject()));
  EXPECT_TRUE(s.IsDead());
  EXPECT_TRUE(Active(s.Burned));
  EXPECT_EQ(s.gameObject().parent(), s.deadNpcs.get());
  EXPECT_EQ(s.burnedAvatar->texture(), driver->burned);
  EXPECT_EQ(s.remainingTurnDisplayer->text(), "");
  EXPECT_FALSE(avatar(3).gameObject().activeSelf());
  Settle(1);
  EXPECT_FLOAT_EQ(parts.hands[3]->ActiveCardHolders()[0]->cardIcon->color().a, 0);

  // A second death only shows the burned look and the scale again.
  s.Burned->SetActive(false);
  s.Rect().SetLocalScale(1.4f);
  // The driver has no picture to give any more, so a texture still there after the second death is
  // the one set by the first.
  driver->burned = nullptr;
  s.Killed();
  EXPECT_TRUE(Active(s.Burned));
  EXPECT_FLOAT_EQ(s.Rect().localScale().x, s.OriginalScale);
  EXPECT_NE(s.burnedAvatar->texture(), nullptr);
  // A dead seat can no longer be a target.
  s.CanBeTargetted([] {});
  EXPECT_FALSE(s.targetIcon->gameObject().activeSelf());

  // The local seat joins the dead ones, above the felt (first under the table it would lie
  // behind it).
  seat(0).Killed();
  EXPECT_EQ(seat(0).gameObject().parent(), seat(0).deadNpcs.get());
  eng::GameObject* rim = parts.table->FindChild("Rim");
  ASSERT_NE(rim, nullptr);
  // Later siblings are drawn over earlier ones, so the dead group needs the larger index.
  EXPECT_GT(seat(0).deadNpcs->siblingIndex(), rim->siblingIndex());
}

// Fake friend service that records each requested id and holds the latest callback, so a test
// chooses when the answer comes and what it says.
class Friends : public eng::Component, public SeatFriendsLink {
 public:
  std::vector<int64_t> asked;
  std::function<void(ResultCode)> answer;
  void RequestFriendship(int64_t userId, std::function<void(ResultCode)> result) override {
    asked.push_back(userId);
    answer = std::move(result);
  }
};

TEST_F(Seats, AFriendRequestGoesOutOnceWhateverTheServerSays) {
  engine.StepFrames(1);
  Friends* friends = nullptr;
  {
    eng::Engine::ConstructionScope scope(engine);
    friends = engine.CreateObject("Friends")->AddComponent<Friends>();
  }
  for (ResultCode code : {ResultCode::Ok, ResultCode::GeneralError}) {
    // Each result code gets a fresh seat, because an answered request leaves the button of its
    // seat disabled.
    Player& s = seat(code == ResultCode::Ok ? 1 : 2);
    s.friendRepo = friends;
    s.Id = 4000 + s.VisualSeat;
    ASSERT_TRUE(s.addFriendButton->interactable());
    s.addFriendButton->onClick().Invoke();
    ASSERT_EQ(friends->asked.back(), s.Id);
    EXPECT_TRUE(s.addFriendButton->interactable()) << "until the server answers";
    // A general error disables the button just as success does, so a failed request cannot be
    // repeated from this seat.
    friends->answer(code);
    EXPECT_FALSE(s.addFriendButton->interactable());
  }
  // Without a report popup in the scene the report button is not offered.
  EXPECT_FALSE(seat(1).reportButton->gameObject().activeSelf());
}

// Fake for both the sticker lookup and the bubble. Everything goes into one list, so the order
// between text and animations is checked as well.
class Stickers : public eng::Component, public StickerPanelLink, public SpeechBubbleLink {
 public:
  std::vector<std::string> said;
  std::optional<StickerInfo> FindSticker(int32_t id) const override {
    return StickerInfo{"sticker " + std::to_string(id), 2.5f};
  }
  void PlayMessageAnimation(std::string_view m, eng::ui::Vec3, float seconds) override {
    // The cast drops fractions. A sticker of 2.5 s would read 2 here, so the expected "for 3"
    // shows that the seat asks for more time than the sticker's own.
    said.push_back(std::string(m) + " for " + std::to_string(static_cast<int>(seconds)));
  }
  void PlayStickerAnimation(int32_t id, eng::ui::Vec3, float) override {
    said.push_back("animation " + std::to_string(id));
  }
};

TEST_F(Seats, StickersAndChatLinesShowInTheSeatsBubbleUnlessMuted) {
  engine.StepFrames(1);
  Stickers* stickers = nullptr;
  {
    eng::Engine::ConstructionScope scope(engine);
    stickers = engine.CreateObject("Stickers")->AddComponent<Stickers>();
  }
  Player& s = seat(1);
  s.stickerPanel = stickers;
  s.stickerDisplayer = stickers;
  // Ids 40 and 41 fall on either side of a switch: the first goes out as a text message, the
  // second as an animation.
  s.StickerPlayed(40);
  s.StickerPlayed(41);
  s.MessageSent("salam");
  EXPECT_EQ(stickers->said,
            (std::vector<std::string>{"sticker 40 for 3", "animation 41", "salam for 6"}));
  s.ToggleMute();
  s.StickerPlayed(3);
  s.MessageSent("again");
  // The count staying at 3 means neither the sticker nor the line got through while muted.
  EXPECT_EQ(stickers->said.size(), 3u);
  s.ToggleMute();
  s.tableType = TableType::Beginner;
  s.MessageSent("no chat at a beginner table");
  EXPECT_EQ(stickers->said.size(), 3u);
  // The seat's own bubble shows a line as typed and goes after its time.
  auto* bubble = s.gameObject().GetComponentInChildren<StickerDisplayer>(true);
  s.stickerDisplayer = bubble;
  s.tableType = TableType::Pro;
  s.MessageSent("<b>hi</b>");
  ASSERT_TRUE(bubble->bubble->activeSelf());
  Settle(0.1);
  EXPECT_EQ(bubble->freeChatTextDisplayer->text(), eng::text::EscapeRichText("<b>hi</b>"));
  // Lines are asked for with a little over 6 s at most below 7, so 7.3 s in all outlasts the
  // bubble.
  Settle(7.2);
  EXPECT_FALSE(bubble->bubble->activeSelf());
}

TEST_F(Seats, TargetIconRunsOnlyTheLatestAction) {
  engine.StepFrames(1);
  int first = 0, second = 0;
  seat(1).CanBeTargetted([&] { ++first; });
  // A second offer replaces the first action instead of adding to it, so one click runs one
  // action.
  seat(1).CanBeTargetted([&] { ++second; });
  EXPECT_TRUE(seat(1).targetIcon->gameObject().activeSelf());
  seat(1).targetIcon->onClick().Invoke();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  seat(1).CantBeTargetted();
  EXPECT_FALSE(seat(1).targetIcon->gameObject().activeSelf());
}

// Chat mute and voice mute are separate switches. The button text names what the next press will
// do, so it reads as unmute while the seat is muted.
TEST_F(Seats, MutesFlipOnOtherSeatsOnly) {
  engine.StepFrames(1);
  seat(2).ToggleMute();
  EXPECT_TRUE(seat(2).Muted());
  EXPECT_TRUE(Active(seat(2).isMutedIcon));
  EXPECT_EQ(seat(2).muteButtonText->text(), Names::UnMute());
  seat(2).ToggleMute();
  EXPECT_EQ(seat(2).muteButtonText->text(), Names::Mute());

  std::vector<std::pair<std::string, bool>> raised;
  seat(2).VoiceId = "peer-2";
  // Listeners get the voice id, not the player id, along with the new state.
  seat(2).OnMuteStateChanged.AddListener([&](const std::string& id, bool muted) {
    raised.push_back({id, muted});
  });
  seat(2).ToggleMuteVoice();
  EXPECT_EQ(raised, (std::vector<std::pair<std::string, bool>>{{"peer-2", true}}));
  EXPECT_FLOAT_EQ(seat(2).voiceAmplitudeVisualizer->localScale().x, 0);

  // Both switches do nothing on the local seat, so the player cannot mute themselves.
  seat(0).ToggleMute();
  seat(0).ToggleMuteVoice();
  EXPECT_FALSE(seat(0).Muted());
  EXPECT_FALSE(seat(0).VoiceMuted());
}

TEST_F(Seats, SpeakingIndicatorGrowsWithTheAmplitude) {
  engine.StepFrames(1);
  Player& s = seat(1);
  s.minAmplitudeScale = 0.5f;
  struct Case {
    float amplitude, scale;
  };
  // The scale climbs in a straight line from the minimum at amplitude 0.005 to 1 at 0.1 and is
  // held at both ends. Halfway, 0.0525 gives 0.5 + 0.5 x 0.5 = 0.75, while 0.4 stays at 1.
  for (Case c :
       {Case{0, 0.5f}, Case{0.005f, 0.5f}, Case{0.0525f, 0.75f}, Case{0.1f, 1}, Case{0.4f, 1}}) {
    s.VoiceAmplitudeUpdated(c.amplitude);
    EXPECT_NEAR(s.voiceAmplitudeVisualizer->localScale().x, c.scale, 1e-4) << c.amplitude;
  }
  s.IsSpeaking = true;
  // The microphone's grey effect follows the flag in the frame update, so a frame must pass before
  // it is read.
  engine.StepFrames(1);
  EXPECT_FALSE(s.micGreyEffect->enabled());
  s.IsSpeaking = false;
  engine.StepFrames(1);
  EXPECT_TRUE(s.micGreyEffect->enabled());
}

// Sets the table up for a team match, where frame colours depend on the seat.
class TeamSeats : public MatchViewFixture {
 protected:
  TeamSeats() : MatchViewFixture(12, TableType::ProTeam, GameType::TeamRanked) {}
};

TEST_F(TeamSeats, PartnersWearBlueAndOpponentsRed) {
  engine.StepFrames(1);
  for (int k = 0; k < 4; ++k) {
    Player& s = *parts.seats[static_cast<size_t>(k)];
    // Partners sit opposite each other: seats 0 and 2 are blue, 1 and 3 red.
    EXPECT_EQ(s.avatarFrame->sprite(), k % 2 == 0 ? s.blueFrame : s.redFrame) << k;
  }
  // A game type without teams puts the normal frame back, even on a seat that was red.
  parts.seats[1]->SetAvatarFrame(GameType::Ranked);
  EXPECT_EQ(parts.seats[1]->avatarFrame->sprite(), parts.seats[1]->normalFrame);
}

// Fills in just the id and the server seat that the seat order tests rely on.
GameModel::PlayerModel Record(int64_t id, int seat) {
  GameModel::PlayerModel p;
  p.Id = id;
  p.Seat = seat;
  return p;
}

// Entry k of the result is the index into the player list of whoever sits at visual seat k, not an
// id or a server seat. For local player 30 that is index 2 first, then 3, 0 and 1 in turn.
TEST(SeatOrder, TheLocalPlayerSitsAtTheBottomWhateverTheirServerSeat) {
  std::vector<GameModel::PlayerModel> four = {Record(10, 1), Record(20, 2), Record(30, 3),
                                              Record(40, 4)};
  struct Case {
    int64_t local;
    std::vector<std::optional<size_t>> seats;
  };
  const Case cases[] = {
      {10, {0, 1, 2, 3}}, {20, {1, 2, 3, 0}}, {30, {2, 3, 0, 1}}, {40, {3, 0, 1, 2}}};
  for (const Case& c : cases) EXPECT_EQ(AssignVisualSeats(four, c.local), c.seats) << c.local;
  // A local id that is not in the list gives an empty result, not four empty seats.
  EXPECT_TRUE(AssignVisualSeats(four, 99).empty());
}

TEST(SeatOrder, FewerPlayersLeaveTheLastSeatsEmpty) {
  std::vector<GameModel::PlayerModel> three = {Record(10, 1), Record(20, 2), Record(30, 4)};
  using S = std::vector<std::optional<size_t>>;
  // Gaps between server seats close up. Starting from server seat 2, the next players are at 4 and
  // then 1, giving indexes 1, 2, 0, and the empty place is always last.
  EXPECT_EQ(AssignVisualSeats(three, 20), (S{1, 2, 0, std::nullopt}));
  std::vector<GameModel::PlayerModel> two = {Record(10, 1), Record(20, 3)};
  // With two players the opponent takes visual seat 1, not the one opposite.
  EXPECT_EQ(AssignVisualSeats(two, 20), (S{1, 0, std::nullopt, std::nullopt}));
}

// Seats here are server seats from 1 to 4, and the search wraps at both ends. Clockwise from 3
// with only 1 and 3 present, it passes the absent 4 and arrives at 1. A player alone at the table
// has no next seat, so the result is empty and not their own seat.
TEST(SeatOrder, NextSeatStepsOverEmptySeats) {
  using D = TurnDirection;
  struct Case {
    int current;
    D direction;
    std::vector<int> present;
    std::optional<int> next;
  };
  const Case cases[] = {
      {1, D::clockwise, {1, 2, 3, 4}, 2},        {4, D::clockwise, {1, 2, 3, 4}, 1},
      {1, D::counterClockwise, {1, 2, 3, 4}, 4}, {3, D::counterClockwise, {1, 2, 3, 4}, 2},
      {2, D::clockwise, {1, 2, 4}, 4},           {1, D::counterClockwise, {1, 2, 4}, 4},
      {4, D::counterClockwise, {1, 2, 4}, 2},    {3, D::clockwise, {1, 3}, 1},
      {1, D::clockwise, {1}, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextSeat(c.current, c.direction, c.present), c.next)
        << c.current << (c.direction == D::clockwise ? " cw" : " ccw");
}

TEST_F(Seats, EmptySeatsAreHidden) {
  engine.StepFrames(1);
  std::vector<GameModel::PlayerModel> three = {Record(10, 1), Record(20, 2), Record(30, 4)};
  auto assigned = AssignVisualSeats(three, 10);
  // The free server seat is 3, but the players close up, so visual seat 3 is the one left vacant.
  for (size_t k = 0; k < 4; ++k) parts.seats[k]->SetVacant(!assigned[k].has_value());
  EXPECT_TRUE(seat(2).gameObject().activeInHierarchy());
  EXPECT_FALSE(seat(3).gameObject().activeInHierarchy());
  // The hand goes out of view with its vacant seat and comes back once the seat is filled.
  EXPECT_FALSE(parts.hands[3]->gameObject().activeInHierarchy());
  EXPECT_TRUE(seat(3).Vacant());
  seat(3).SetVacant(false);
  EXPECT_TRUE(parts.hands[3]->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace brimble

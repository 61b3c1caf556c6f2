// The match's talk: stickers, emoji, emotes and chat lines relayed to every seat, and gifts
// paid for on the server (a coupon of the kind first, else the price) before they are relayed.
#include <algorithm>

#include "standin/hub.h"
#include "standin/server.h"
#include "standin/world/match_world.h"

namespace standin {

namespace {

using json = nlohmann::json;

// SendEmote takes ids 41 to 85 as emoji and charges one token for each; at the edges, 40 and 86
// pass without a charge.
constexpr int32_t kLastTextSticker = 40;
constexpr int32_t kLastEmoji = 85;
constexpr const char* kNoEmoji = "توکن ایموجی نداری";
constexpr const char* kNoBalance = "موجودی کافی نیست";
constexpr const char* kNoSuchGift = "این هدیه در این بازی نیست";
constexpr const char* kNoSuchPlayer = "این بازیکن در این بازی نیست";
constexpr const char* kNoSuchReason = "دلیل گزارش معتبر نیست";
constexpr int kReportNotFound = 2;
constexpr int kReportRefused = 1;

// Reads one call argument as an integer. A value that is not an array, an index past its end and a
// number sent as a float (3.0) all give nullopt, so handlers can test the result instead of
// catching an exception.
std::optional<int64_t> Whole(const json& arguments, size_t index) {
  if (!arguments.is_array() || arguments.size() <= index) return std::nullopt;
  const json& v = arguments.at(index);
  if (!v.is_number_integer()) return std::nullopt;
  return v.get<int64_t>();
}

// What the bots say, in turn.
const char* const kBotLines[] = {"سلام به همه!", "<b>بمب</b> پیش منه؟", "نوبت کیه؟"};
// The ids fall on both sides of the emoji range: 41 and 44 lie inside it, 86 just above. Bots go
// straight to Sticker, so none of these costs a token.
const int32_t kBotStickers[] = {1, 41, 7, 86, 3, 44};

}  // namespace

// Takes no lock itself, so the caller must hold mutex_. A coupon kind spent down to zero keeps its
// entry and is still listed, with Count 0.
json MatchWorld::InventoryLocked() const {
  json coupons = json::array();
  for (const auto& [type, count] : coupons_) coupons.push_back({{"Type", type}, {"Count", count}});
  return {{"Emojis", emojis_}, {"Emotes", options_.emotes}, {"GiftCoupons", coupons}};
}

// An empty offer list is written as null rather than as an empty array. The caller holds mutex_.
json MatchWorld::GiftsLocked() const {
  if (options_.gifts.empty()) return nullptr;
  return options_.gifts;
}

void MatchWorld::RegisterTalk(Server& server, Hub& hub) {
  // A report names a player of this match and one of the three reasons.
  server.Route("POST", options_.apiPrefix + options_.reportRoute, [this](const Request& request) {
    // With exceptions switched off, malformed JSON becomes a discarded value; is_object() is false
    // for it, so it gets the same reply as an unknown player.
    json body = json::parse(request.body, nullptr, false);
    std::lock_guard lock(mutex_);
    // The order of the tests matters: indexing a body that is not an object could throw, and
    // indexing a missing key would insert it.
    if (!body.is_object() || !body.contains("UserId") || !body["UserId"].is_number_integer() ||
        !Find(body["UserId"].get<int64_t>()))
      return Reply::Envelope(kReportNotFound, kNoSuchPlayer);
    if (!body.contains("Type") || !body["Type"].is_number_integer() || body["Type"] < 0 ||
        body["Type"] > 2)
      return Reply::Envelope(kReportRefused, kNoSuchReason);
    // Keeps the body as it came, extra members included; repeated reports of the same player are
    // all kept.
    reports_.push_back(body);
    return Reply::Envelope(0);
  });
  // The call is ignored: whichever connection invokes, the sender is the first seat that is not a
  // bot. The pointer goes into seats_, so use it only while mutex_ is held.
  auto local = [this](const Invocation& call) -> Seat* {
    (void)call;
    for (Seat& s : seats_)
      if (!s.bot) return &s;
    return nullptr;
  };
  hub.OnInvocation("SendEmote", [this, local, &hub](const Invocation& call) {
    std::lock_guard lock(mutex_);
    Seat* me = local(call);
    std::optional<int64_t> id = Whole(call.arguments, 0);
    if (!me || !id) return Completion::Void();
    bool emoji = *id > kLastTextSticker && *id <= kLastEmoji;
    if (emoji) {
      // Checked before the decrement so the count cannot go below zero. The refusal goes to the
      // calling connection alone, and nothing is relayed.
      if (emojis_ <= 0) {
        hub.Invoke(call.connectionId, "ErrorReceived", json::array({kNoEmoji}));
        return Completion::Void();
      }
      --emojis_;
    }
    Sticker(*me, static_cast<int32_t>(*id));
    return Completion::Void();
  });
  hub.OnInvocation("SendMessage", [this, local](const Invocation& call) {
    std::lock_guard lock(mutex_);
    Seat* me = local(call);
    // Anything but exactly one string argument is dropped without an error to the client.
    if (me && call.arguments.size() == 1 && call.arguments.at(0).is_string())
      Line(*me, call.arguments.at(0).get<std::string>());
    return Completion::Void();
  });
  hub.OnInvocation("SendGift", [this, local, &hub](const Invocation& call) {
    std::lock_guard lock(mutex_);
    Seat* me = local(call);
    std::optional<int64_t> receiver = Whole(call.arguments, 0);
    std::optional<int64_t> type = Whole(call.arguments, 1);
    // Ends before any coupon or balance is touched, so a gift to someone outside the match costs
    // nothing.
    if (!me || !receiver || !type || !Find(*receiver)) return Completion::Void();
    auto offer = std::find_if(options_.gifts.begin(), options_.gifts.end(),
                              [&](const json& g) { return g.at("Type") == *type; });
    const char* refusal = nullptr;
    if (offer == options_.gifts.end()) {
      refusal = kNoSuchGift;
    } else if (auto coupon = coupons_.find(static_cast<int32_t>(*type));
               coupon != coupons_.end() && coupon->second > 0) {
      // A coupon covers the whole price: this branch skips the payment below. The entry stays in
      // the map at zero, which the condition above treats as having none.
      --coupon->second;
    } else {
      int32_t price = offer->at("Price").get<int32_t>();
      int32_t currency = offer->at("Currency").get<int32_t>();
      bool paid = false;
      // When set, the spendGift hook alone decides whether the gift is paid, and gems_ and coins_
      // are left as they are. It runs with mutex_ held.
      if (options_.spendGift) {
        paid = options_.spendGift(me->id, price, currency);
      } else {
        // A reference, so the subtraction changes the member itself. Currency 0 draws on gems_,
        // any other value on coins_: with 100 coins a price of 30 leaves 70, while 120 is refused
        // and leaves 100.
        int32_t& balance = currency == 0 ? gems_ : coins_;
        if (balance >= price) {
          balance -= price;
          paid = true;
        }
      }
      if (!paid) refusal = kNoBalance;
    }
    // Must come before Gift, which does not check payment.
    if (refusal) {
      hub.Invoke(call.connectionId, "ErrorReceived", json::array({refusal}));
      return Completion::Void();
    }
    Gift(*me, *receiver, static_cast<int32_t>(*type));
    return Completion::Void();
  });
}

// Like Line and Gift, takes no lock and charges nothing: the caller holds mutex_ and has settled
// any cost. Each of the three logs to talk_ before it sends.
void MatchWorld::Sticker(Seat& sender, int32_t stickerId) {
  talk_.emplace_back(sender.id, "sticker " + std::to_string(stickerId));
  Send("StickerReceived", json::array({sender.id, stickerId}));
}

void MatchWorld::Line(Seat& sender, const std::string& line) {
  talk_.emplace_back(sender.id, "line " + line);
  Send("MessageReceived", json::array({sender.id, line}));
}

void MatchWorld::Gift(Seat& sender, int64_t receiverId, int32_t giftType) {
  // Keeps just the newest gift for each receiver; the full sequence is in talk_.
  lastGift_[receiverId] = giftType;
  talk_.emplace_back(sender.id,
                     "gift " + std::to_string(giftType) + " to " + std::to_string(receiverId));
  Send("GiftReceived", json::array({sender.id, receiverId, giftType}));
}

void MatchWorld::BotTalk(Seat& bot) {
  // With botTalkEvery at zero or below the counter does not move. At 3, the bots talk on acts 3,
  // 6, 9 and so on, counted over all bots together.
  if (options_.botTalkEvery <= 0 || ++botActs_ % options_.botTalkEvery != 0) return;
  int n = botTalks_++;
  // The remainder picks the kind of talk and n / 3 the entry in its list, so each list advances
  // once per round. For n = 4 the remainder is 1 and the index 1: the second line.
  switch (n % 3) {
    case 0:
      Sticker(bot, kBotStickers[(n / 3) % std::size(kBotStickers)]);
      break;
    case 1:
      Line(bot, kBotLines[(n / 3) % std::size(kBotLines)]);
      break;
    default:
      // Without gifts on offer this turn passes in silence, though botTalks_ has already counted
      // it.
      if (!options_.gifts.empty())
        Gift(bot, options_.localPlayerId,
             options_.gifts[static_cast<size_t>(n / 3) % options_.gifts.size()]
                 .at("Type")
                 .get<int32_t>());
      break;
  }
}

// Takes the lock that Sticker expects to be held; an id that Find does not know does nothing.
void MatchWorld::BotSticker(int64_t botId, int32_t stickerId) {
  std::lock_guard lock(mutex_);
  if (Seat* bot = Find(botId)) Sticker(*bot, stickerId);
}

void MatchWorld::BotLine(int64_t botId, std::string line) {
  std::lock_guard lock(mutex_);
  if (Seat* bot = Find(botId)) Line(*bot, line);
}

void MatchWorld::BotGift(int64_t botId, int64_t receiverId, int32_t giftType) {
  std::lock_guard lock(mutex_);
  if (Seat* bot = Find(botId)) Gift(*bot, receiverId, giftType);
}

int32_t MatchWorld::localCoins() const {
  std::lock_guard lock(mutex_);
  return coins_;
}

int32_t MatchWorld::emojis() const {
  std::lock_guard lock(mutex_);
  return emojis_;
}

int32_t MatchWorld::coupons(int32_t giftType) const {
  std::lock_guard lock(mutex_);
  auto it = coupons_.find(giftType);
  return it == coupons_.end() ? 0 : it->second;
}

std::vector<json> MatchWorld::reports() const {
  std::lock_guard lock(mutex_);
  return reports_;
}

// Returns a copy made under the lock, so the caller can read it while the match goes on.
std::vector<std::pair<int64_t, std::string>> MatchWorld::talk() const {
  std::lock_guard lock(mutex_);
  return talk_;
}

}  // namespace standin

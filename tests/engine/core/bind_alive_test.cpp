/*
 * Checks callbacks tied to an object's lifetime: they reach the object while it lives, and
 * afterwards do nothing or return a fallback. Each is made from a living Receiver, stored in a
 * std::function and called before or after that receiver goes, with the receiver's list showing
 * which calls arrived.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/bind_alive.h"

namespace eng {
namespace {

class Receiver : public Trackable {
 public:
  std::vector<std::string> heard;
  void Ping() { heard.push_back("ping"); }
  void Say(const std::string& what, int times) { heard.push_back(what + std::to_string(times)); }
  void Die() { MarkDead(); }
  float Height(int row) const { return 10.0f * row; }
};

TEST(BindAlive, CallsWithBoundThenGivenArgumentsWhileTheObjectLives) {
  auto receiver = std::make_unique<Receiver>();
  std::function<void()> ping = BindAlive(receiver.get(), &Receiver::Ping);
  // The bound "x" fills the first parameter and the later 2 the second, giving "x2"; the next
  // callback binds nothing and takes both.
  std::function<void(int)> say = BindAlive(receiver.get(), &Receiver::Say, std::string("x"));
  std::function<void(const std::string&, int)> echo = BindAlive(receiver.get(), &Receiver::Say);
  ping();
  say(2);
  echo("y", 3);
  EXPECT_EQ(receiver->heard, (std::vector<std::string>{"ping", "x2", "y3"}));
}

TEST(BindAlive, DropsTheCallOnceTheObjectIsGone) {
  // Both ways an object goes: marked dead while its memory stays, and freed.
  auto marked = std::make_unique<Receiver>();
  std::function<void()> late = BindAlive(marked.get(), &Receiver::Ping);
  marked->Die();
  late();
  EXPECT_TRUE(marked->heard.empty());

  auto freed = std::make_unique<Receiver>();
  std::function<void(int)> reply = BindAlive(freed.get(), &Receiver::Say, std::string("z"));
  freed.reset();
  reply(1);  // no access to the freed receiver (the sanitizer build would see one)
}

// The checks are made at compile time. std::bind would silently drop surplus arguments; here a
// mismatched signature is refused.
TEST(BindAlive, IsNotCallableWithArgumentsTheMethodDoesNotTake) {
  Receiver receiver;
  auto ping = BindAlive(&receiver, &Receiver::Ping);
  static_assert(std::is_invocable_v<decltype(ping)>);
  static_assert(!std::is_invocable_v<decltype(ping), int>);
  static_assert(!std::is_constructible_v<std::function<void(int)>, decltype(ping)>);
}

TEST(BindAliveOr, AnswersWhileTheObjectLivesAndTheFallbackOnceItIsGone) {
  auto receiver = std::make_unique<Receiver>();
  std::function<float(int)> height = BindAliveOr(-1.0f, receiver.get(), &Receiver::Height);
  // The result type is spelled out because nullptr alone would not deduce to Receiver*. A lambda
  // taking the object serves in place of a method.
  std::function<Receiver*()> self =
      BindAliveOr<Receiver*>(nullptr, receiver.get(), [](Receiver* r) { return r; });
  EXPECT_EQ(height(3), 30.0f);
  EXPECT_EQ(self(), receiver.get());
  receiver.reset();
  EXPECT_EQ(height(3), -1.0f);
  EXPECT_EQ(self(), nullptr);
}

}  // namespace
}  // namespace eng

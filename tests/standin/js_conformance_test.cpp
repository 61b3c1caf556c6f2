// The official JavaScript hub client against the stand-in: if both agree, and our client agrees
// with the stand-in, our client speaks what real servers speak.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "standin/child_process.h"
#include "standin/hub.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "support/source_tree.h"

namespace standin {
namespace {

TEST(JsConformance, OfficialClientAgreesWithTheStandIn) {
  const std::string js = eng::testing::SourcePath("tools/js").string();
  struct stat st {};
  if (!FindInPath("node")) GTEST_SKIP() << "node is not installed";
  if (stat((js + "/node_modules/@microsoft/signalr").c_str(), &st) != 0)
    GTEST_SKIP() << "tools/js has no node_modules (scripts/setup installs them)";

  Server server;
  Hub& hub = server.AddHub("hubs/main");
  hub.SetPingInterval(0.1);
  hub.OnInvocation("Add", [](const Invocation& i) {
    return Completion::Result(i.arguments.at(0).get<int>() + i.arguments.at(1).get<int>());
  });
  hub.OnInvocation("Fail", Completion::Error("not your turn"));
  // The script's closing call: the handler ends the connection from the server's side, with a
  // reason.
  hub.OnInvocation("Ready", [&hub](const Invocation& i) {
    hub.Close(i.connectionId, "conformance over");
    return Completion::Void();
  });
  ASSERT_TRUE(server.Start());

  auto node = ChildProcess::Spawn({"node", js + "/conformance.mjs", server.url("hubs/main")});
  ASSERT_TRUE(node);
  ASSERT_TRUE(WaitUntil([&] { return hub.openConnectionIds().size() == 1; }, 20));
  // The id is kept because the connection is closed by the time its record is read below.
  const std::string id = hub.openConnectionIds()[0];
  // The arguments mix a number, non-ASCII text, a nested object and null, so each kind crosses the
  // wire.
  ASSERT_TRUE(hub.Invoke(id, "Welcome", {42, "سلام", {{"seat", 2}, {"cards", {1, 2}}}, nullptr}));
  EXPECT_EQ(node->Wait(30), 0);

  const auto info = hub.connection(id);
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->negotiated);
  // The headers must come with the negotiation and again with the connection itself.
  for (const auto& headers : {info->negotiateHeaders, info->headers}) {
    Request r;
    r.headers = headers;
    EXPECT_EQ(r.header("Authorization"), "Bearer conformance-token");
    EXPECT_EQ(r.header("UniqueId"), "conformance-device");
  }
  const auto negotiations = server.requests("POST", "hubs/main/negotiate");
  ASSERT_EQ(negotiations.size(), 1u);
  EXPECT_EQ(negotiations[0].queryValue("negotiateVersion"), "1");

  const auto adds = hub.invocations("Add");
  ASSERT_EQ(adds.size(), 1u);
  // `Add` waits for a result and so carries an invocation id; `Ready` is sent without expecting
  // one and has none.
  EXPECT_TRUE(adds[0].invocationId.has_value());
  const auto ready = hub.invocations("Ready");
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_FALSE(ready[0].invocationId.has_value());
  EXPECT_EQ(ready[0].arguments, nlohmann::json({"all checked"}));
}

}  // namespace
}  // namespace standin

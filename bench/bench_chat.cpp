// A chat of 5,000 messages in the chat window's pooled bubbles: opening it, and scrolling it from
// the newest message to the oldest and back, each frame laid out and drawn (null backend). The
// history either comes whole with the opening or page by page (50 a page) as the player scrolls
// up to it. Counters: the bubbles made (fixed whatever the length) and the memory the process
// grew by while the chat was built and opened.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/shapes.h"
#include "engine/render/ui_renderer.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/text/text_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tree.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/popups/popup_views.h"
#include "social/friends/chat_window_view.h"

namespace {

using namespace eng;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kMessages = 5000;
constexpr int kPage = 50;
constexpr int64_t kMe = 1001, kPartner = 3001;
// A quick fling: a screen in under half a second.
constexpr float kSpeed = 60;

// The resident memory of this process in bytes.
long ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4096;
}

// Message i (0 the oldest): lines of several lengths, from both sides.
brimble::ChatMessageModel Message(int i) {
  static const char* const kTexts[] = {
      "سلام",
      "بازی دیشب عالی بود، آخرش با یه خنثی‌کن نجات پیدا "
      "کردم",
      "فردا ساعت ۹؟",
      "کارت جاسوس رو دیدی؟ خیلی به درد می‌خوره وقتی بمب "
      "نزدیکه "
      "و "
      "نمی‌دونی "
      "کجاست",
      "ok 👍",
  };
  brimble::ChatMessageModel m;
  m.MessageId = 100000 + i;
  m.SenderUserId = i % 3 == 0 ? kMe : kPartner;
  m.ReceiverUserId = m.SenderUserId == kMe ? kPartner : kMe;
  m.Message = std::to_string(i + 1) + ". " + kTexts[i % 5];
  m.CreatedDate =
      platform::DateTime(638400000000000000 + int64_t{i} * 600000000, platform::DateTimeKind::Utc);
  m.Seen = true;
  return m;
}

// Page p (from 1) of the history, newest first.
brimble::GetChatMessagesResponseModel Page(int p, int size) {
  brimble::GetChatMessagesResponseModel page;
  for (int k = (p - 1) * size; k < p * size && k < kMessages; ++k)
    page.Messages.push_back(Message(kMessages - 1 - k));
  return page;
}

struct ChatScreen {
  explicit ChatScreen(bool paged) : paged(paged) {
    const long before = ResidentBytes();
    prefs.SetPlayerId(kMe);
    events = engine.CreateObject("EventSystem")->AddComponent<ui::EventSystem>();
    events->SetScreen(ui::ScreenInfo::Full(1080, 2520));
    events->SetTextEngine(text::TextEngine::CreateDefault());
    GameObject* root = engine.CreateObject("Canvas");
    ui::RectTransform::Of(*root);
    canvas = root->AddComponent<ui::Canvas>();
    brimble::PopupStyle style;
    style.panel = render::RoundedRectSprite(40);
    style.button = render::RoundedRectSprite(28);
    style.circle = render::CircleSprite(128);
    GameObject* page = ui::CreateUiObject(*root, "Page");
    ui::RectTransform::Of(*page)->Stretch({0, 280, 0, 470});
    auto* confirmation = brimble::BuildConfirmationPopup(*root, style);
    auto* options = brimble::BuildPlayerOptionsPopup(*root, style);
    chat = brimble::BuildChatWindow(*page, {}, *root, *confirmation, *options, style);
    renderer = std::make_unique<render::UiRenderer>(backend);
    engine.SetRenderHook([this] { renderer->Render(engine, {0, 0, 0, 255}); });
    engine.StepFrames(2);
    Open(paged);
    grewBytes = ResidentBytes() - before;
  }

  void Open(bool paged) {
    brimble::ChatView::PageRequest older;
    if (paged)
      older = [this](int64_t partner, int32_t p) {
        chat->ShowOlderMessages(partner, p, Page(p, kPage));
      };
    chat->OpenChat(paged ? Page(1, kPage) : Page(1, kMessages), kPartner, "پارسا", {}, {},
                   std::move(older));
    engine.StepFrames(3);  // laid out, glyphs cached
  }

  // Scrolls one frame's worth, turning at either end of the whole history.
  void Frame() {
    brimble::ObjectPoolingForScroll& list = *chat->chatParent;
    ui::RectTransform& content = *list.content;
    const float maxY = std::max(0.0f, content.rect().height - list.displayArea->rect().height);
    const bool atOldest =
        list.objectIdentifier().front().Id == 1 && (!paged || chat->historyComplete());
    const bool atNewest =
        list.objectIdentifier().back().Id == static_cast<int>(chat->messages().size());
    float y = content.anchoredPosition().y + direction * kSpeed;
    if (direction < 0 && y <= 0 && atOldest) {
      y = 0;
      direction = 1;
      ++passes;
    } else if (direction > 0 && y >= maxY && atNewest) {
      y = maxY;
      direction = -1;
      ++passes;
    }
    content.SetAnchoredPosition({0, std::clamp(y, 0.0f, maxY)});
    engine.Frame(kFrame);
  }

  Engine engine;
  MemoryKeyValueStore store;
  brimble::LocalTime localTime;
  brimble::PlayerPrefsManager prefs{
      store, localTime,
      brimble::CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
      [] { return std::string("device-0"); }};
  brimble::AppServices::Scope services{brimble::AppServices{&engine, &prefs, &localTime, nullptr}};
  render::NullBackend backend{1080, 2520};
  ui::EventSystem* events = nullptr;
  ui::Canvas* canvas = nullptr;
  brimble::ChatView* chat = nullptr;
  std::unique_ptr<render::UiRenderer> renderer;
  bool paged = false;
  float direction = -1;  // up, towards the oldest
  int passes = 0;
  long grewBytes = 0;
};

// Opening a chat that brings all 5,000 messages at once: every bubble is measured.
void BM_ChatOpenWhole(benchmark::State& state) {
  ChatScreen s(false);
  for (auto _ : state) s.Open(false);
  state.counters["messages"] = static_cast<double>(s.chat->messages().size());
}

void Scroll(benchmark::State& state, bool paged) {
  ChatScreen s(paged);
  for (auto _ : state) s.Frame();
  state.counters["passes"] = s.passes;
  state.counters["messages"] = static_cast<double>(s.chat->messages().size());
  state.counters["bubbles"] = static_cast<double>(s.chat->chatParent->objects.size());
  state.counters["grew_MB"] = static_cast<double>(s.grewBytes) / (1024.0 * 1024.0);
}

// The frame as the player sees it while the chat scrolls end to end.
void BM_ChatScrollFrameWhole(benchmark::State& state) {
  Scroll(state, false);
}
// The same with the history coming 50 messages a page as the top is reached.
void BM_ChatScrollFramePaged(benchmark::State& state) {
  Scroll(state, true);
}

BENCHMARK(BM_ChatOpenWhole)->Unit(benchmark::kMillisecond)->MinTime(2);
// Long enough for several passes over the whole history.
BENCHMARK(BM_ChatScrollFrameWhole)->Unit(benchmark::kMicrosecond)->MinTime(10);
BENCHMARK(BM_ChatScrollFramePaged)->Unit(benchmark::kMicrosecond)->MinTime(10);

}  // namespace

BENCHMARK_MAIN();

// The app-wide managers that scene 0 builds once per run: analytics, the remote pictures, the
// picture downloader, the audio clips and the wealth checks.
#include "app/app_version.h"
#include "app/assets.h"
#include "app/audio_clips.h"
#include "app/runtime.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tree.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/services/analytics/mobile_services_manager.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/services/assets/texture_downloader.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/state/device_identifier.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/popups/popup_parts.h"
#include "match/engine/view_parts.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;

constexpr int kAudioSources = 8;
constexpr std::string_view kDownloadTitle = "دریافت تصاویر";

// The download prompt on the scene's notice. It needs an answer: a tap beside it does not
// close it, so start-up never waits on a prompt that is gone.
void AskToDownload(const std::string& text, std::function<void(bool)> answer) {
  // Both the displayer and its notice may be absent. The download is then accepted at once, so the
  // caller still gets its answer.
  ErrorDisplayer* displayer = ErrorDisplayer::InstanceOrNull();
  Notice* notice = displayer ? displayer->Notice() : nullptr;
  if (!notice) {
    eng::Log::Warning("no notice for the picture download prompt; downloading");
    answer(true);
    return;
  }
  // Neither path through this function answers false: the prompt's action and the missing notice
  // both mean yes.
  notice->Announcement(text, [answer] { answer(true); });
  if (PopupBehaviour* popup = notice->popupBehaviour()) popup->SetNeedsAction(true);
}

// The download's progress box: a title, the bar with its percentage below it, the amounts.
eng::GameObject* MakeDownloadBox(GameObject& parent, const PopupStyle& style) {
  GameObject* box = Node(parent, "DownloadBox", {0, 0}, {860, 360});
  Paint(*box, style.box, style.panel);
  GameObject* title = Node(*box, "Title", {0, 110}, {780, 80});
  Label(*title, "Text", kDownloadTitle, 44, style.text)
      ->SetDirection(eng::text::TextDirection::RightToLeft);
  GameObject* bar = Node(*box, "Bar", {0, 10}, {760, 44});
  Paint(*bar, style.boxRaised, style.button)->SetRaycastTarget(false);
  auto* slider = bar->AddComponent<eng::ui::Slider>();
  GameObject* fill = eng::ui::CreateUiObject(*bar, "Fill");
  eng::ui::RectTransform::Of(*fill)->Stretch();
  Paint(*fill, style.positive, style.button)->SetRaycastTarget(false);
  slider->SetFillRect(eng::ui::RectTransform::Of(*fill));
  // The bar fills from the right, in the reading direction of the title and the amounts.
  slider->SetDirection(eng::ui::Slider::Direction::RightToLeft);
  // The slider only shows progress; the player must not be able to drag it.
  slider->SetInteractable(false);
  // The percentage is a child of the bar, so its offset counts from there: 10 - 60 puts it at -50
  // in the box, between the bar and the amounts at -130.
  GameObject* percent = Node(*bar, "Percent", {0, -60}, {300, 60});
  Label(*percent, "Text", "", 36, style.text);
  GameObject* amounts = Node(*box, "Amounts", {0, -130}, {780, 60});
  Label(*amounts, "Text", "", 36, style.textMuted)
      ->SetDirection(eng::text::TextDirection::RightToLeft);
  return box;
}

void AddAudio(GameObject& parent, eng::Engine& engine) {
  // An audio system that the engine already has is reused. Otherwise the new one goes on the
  // parent, the managers' object, and so is kept across scene loads with it.
  eng::audio::AudioSystem* system = eng::audio::AudioSystem::Find(engine);
  if (!system) system = parent.AddComponent<eng::audio::AudioSystem>();
  GameObject* audio = parent.CreateChild("Audio");
  for (int i = 0; i < kAudioSources; ++i)
    audio->CreateChild("Source")->AddComponent<eng::audio::AudioSource>();
  auto* clips = audio->AddComponent<AudioClipManager>();
  LoadAudioClips(*clips, *system, AssetPath("audio"));
}

}  // namespace

void AppRuntime::AddRunManagers(eng::Scene& scene, const PopupStyle& style) {
  // The analytics manager stands for the whole set: everything below is created together and kept
  // across loads, so when it exists, building again would duplicate all of it.
  if (GameAnalyticsManager::InstanceOrNull()) return;
  GameObject* managers = scene.CreateObject("RunManagers");
  // analyticsSink_ is dereferenced here, so StartAnalytics must have run; Create calls it before
  // it returns the runtime.
  managers->AddComponent<GameAnalyticsManager>(*analyticsSink_,
                                               analyticsSettings_.AttributionAppId);
  // Saving the e-mail of a code request is what reports the request.
  prefs_->onEmailSaved = [] {
    // Looked up at the time of saving rather than captured, because prefs_ belongs to the runtime
    // and may outlive the manager.
    if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) analytics->EmailCodeRequested();
  };
  managers->AddComponent<MobileServicesManager>(*analyticsSink_, kAppVersion, InstallId(),
                                                analyticsSettings_.UserIdSalt);
  auto* assets = managers->AddComponent<AddressableManager>();
  assets->apiData = &apiData_;
  // A plain placeholder of 2 x 2 pixels at four bytes each, which gives the 16 bytes. The vector's
  // size has to follow if the dimensions change.
  assets->defaultTexture =
      std::make_shared<eng::render::Texture>(2, 2, std::vector<uint8_t>(16, 0x9a));
  assets->defaultAvatar = view_parts::PaintDefaultAvatar(128, style.boxRaised, style.textMuted);
  assets->errorHandler = &ErrorDisplayer::CurrentErrorSink;
  assets->notice = &AskToDownload;
  // The style is captured by value because the box is made later, when the style local to the
  // scene's builder no longer exists.
  assets->downloadBox = [style](GameObject& parent) { return MakeDownloadBox(parent, style); };
  managers->AddComponent<TextureDownloader>();
  managers->AddComponent<WealthManager>();
  AddAudio(*managers, scene.engine());
  // Marks the parent object, which carries the components and the audio child along into later
  // scenes.
  scene.engine().DontDestroyOnLoad(managers);
}

}  // namespace brimble

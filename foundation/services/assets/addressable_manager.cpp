/*
 * Drives the picture set from start-up to ready: fetch the catalogue, measure the download, ask
 * the player, download, then load every slot into memory. `stage_` marks the step under way and
 * keeps a second StartAddressable from starting a parallel pass. A pass ends in RaiseStarted, on
 * success, refusal or failure alike, because start-up waits for it; `Initialized` tells ready
 * pictures from a pass that gave up. The Request methods read the maps that Deliver fills and fall
 * back to default pictures.
 */
#include "foundation/services/assets/addressable_manager.h"

#include <algorithm>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/net/api_data.h"
#include "foundation/net/loggable_url.h"
#include "foundation/services/assets/addressable_log_lines.h"
#include "foundation/services/assets/cache_folders.h"
#include "foundation/services/assets/download_texts.h"
#include "foundation/startup/app_services.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/names.h"
#include "platform/assets/remote_asset_loader.h"

namespace brimble {

using platform::assets::AssetDownload;
using platform::assets::RemoteAssetLoader;

// Constructor and destructor are defined here because the header only forward-declares
// RemoteAssetLoader, and destroying the `unique_ptr` to it needs the complete type.
AddressableManager::AddressableManager() = default;
AddressableManager::~AddressableManager() = default;

// May be called again at any time: a finished set raises Started at once, and a pass that failed
// or was declined left the stage Idle, so it starts over.
void AddressableManager::StartAddressable() {
  if (Initialized) {
    RaiseStarted();
    return;
  }
  // Built-in avatars need no catalogue, so the set is ready without touching the network.
  if (!rawAvatars.empty()) {
    Initialized = true;
    RaiseStarted();
    return;
  }
  if (stage_ == Stage::Prompting) {
    // The earlier prompt may have gone with the scene that showed it: ask again.
    AskToDownload(downloadBytes_);
    return;
  }
  if (stage_ != Stage::Idle) return;  // the pass under way raises Started when it ends
  stage_ = Stage::Initializing;
  const std::string url = CatalogueUrl();
  // A loader that never got its catalogue follows a server base learned since.
  if (loader_ && !loader_->initialized() && loaderUrl_ != url) loader_.reset();
  if (!loader_) {
    platform::HttpClient* http = AppServices::Current().http;
    const std::filesystem::path folder = cacheFolder.empty() ? CacheFolder("assets") : cacheFolder;
    // The log reason names the first thing missing, in the order client, address, folder.
    if (!http || url.empty() || folder.empty()) {
      Fail("StartAddressable", !http         ? "no HTTP client"
                               : url.empty() ? "no catalogue address"
                                             : "no data folder");
      return;
    }
    platform::assets::LoaderOptions options;
    options.catalogueUrl = url;
    options.cacheFolder = folder;
    loader_ = std::make_unique<RemoteAssetLoader>(*http, std::move(options));
    loaderUrl_ = url;
  }
  loader_->Initialize(eng::BindAlive(this, &AddressableManager::OnLoaderReady));
}

void AddressableManager::OnLoaderReady(bool ok, const std::string& error) {
  if (!ok) {
    Fail("StartAddressable", error);
    return;
  }
  ApplyCatalogue();
  const RemoteAssetLoader::SizeResult size = loader_->GetDownloadSize(key);
  if (!size.ok) {
    Fail("GetDownloadSize", size.error);
    return;
  }
  // Only a size of zero bytes gives exactly 0.0f here; a single byte is about 0.00000095 MB and
  // still leads to the prompt.
  if (ToMegabytes(size.bytes) == 0.0f) {
    LoadPictures();
    return;
  }
  AskToDownload(size.bytes);
}

void AddressableManager::ApplyCatalogue() {
  // A retry after a failed or declined download comes through here again; without this flag each
  // retry would append every slot a second time. Entries of any other group are ignored.
  if (catalogueApplied_) return;
  catalogueApplied_ = true;
  for (const platform::assets::AssetEntry& e : loader_->catalogue().Assets) {
    AddressableTexture2D slot{e.Id, {e.Url, nullptr}};
    if (e.Group == "avatar")
      Avatars.push_back(std::move(slot));
    else if (e.Group == "shop")
      ShopPictures.push_back(std::move(slot));
    else if (e.Group == "crown")
      Crowns.push_back(std::move(slot));
  }
}

void AddressableManager::AskToDownload(int64_t bytes) {
  stage_ = Stage::Prompting;
  downloadBytes_ = bytes;
  // Each prompt gets its own number. If prompt 1 is replaced by prompt 2, the stage is still
  // Prompting, so only the number shows that a late answer to prompt 1 is stale.
  const int generation = ++promptGeneration_;
  if (!notice) {
    eng::Log::Warning("no download prompt in this scene; downloading the pictures");
    Download();
    return;
  }
  notice(DownloadSizeText(ToMegabytes(bytes)),
         eng::BindAlive(this, [generation](AddressableManager* m, bool accepted) {
           if (m->stage_ != Stage::Prompting || generation != m->promptGeneration_) return;
           if (accepted) {
             m->Download();
             return;
           }
           // Start-up goes on; the pictures show as the default one and the next start asks again.
           eng::Log::Warning("the picture download was declined");
           // `Initialized` stays false, which is what lets the next StartAddressable go through
           // the whole pass again.
           m->stage_ = Stage::Idle;
           m->RaiseStarted();
         }));
}

void AddressableManager::Download() {
  stage_ = Stage::Downloading;
  std::shared_ptr<const AssetDownload> download = loader_->DownloadDependencies(
      key, eng::BindAlive(this, [](AddressableManager* m, const AssetDownload& d) {
        m->OnDownloaded(d.succeeded(), d.error());
      }));
  // A download that has already ended gets no progress box.
  if (!download->IsDone()) StartTask(ShowProgress(download, ToMegabytes(downloadBytes_)));
}

void AddressableManager::OnDownloaded(bool succeeded, const std::string& error) {
  if (succeeded)
    LoadPictures();
  else
    Fail("LoadAvatarsIfDownloadSucceeded", error);
}

// The download is taken by value so that the suspended task shares ownership and can keep polling
// it between frames.
eng::Task AddressableManager::ShowProgress(std::shared_ptr<const AssetDownload> download,
                                           float megabytes) {
  // Stays empty when there is no factory or no canvas; the loop then just waits for the end. The
  // handle is asked again every frame, since the box can disappear while the task sleeps.
  eng::Handle<eng::GameObject> box;
  if (downloadBox) {
    if (auto* canvas = engine().FindObjectOfType<eng::ui::Canvas>()) {
      if (eng::GameObject* made = downloadBox(canvas->gameObject())) {
        eng::ui::RectTransform::Of(*made)->SetAnchoredPosition({0, 0});
        box = made;
      }
    }
  }
  // The box goes when the download ends, whether or not every picture arrived.
  while (!download->IsDone()) {
    // A fraction from 0 to 1: at 0.5 of an 8 MB download the box shows 50% and 4.00 of 8.00
    // megabytes.
    const float p = download->PercentComplete();
    if (eng::GameObject* b = box.get()) {
      if (eng::GameObject* bar = b->GetChild(1)) {
        if (auto* slider = bar->GetComponentInChildren<eng::ui::Slider>(true)) {
          slider->SetValue(p);
          if (auto* percent = slider->gameObject().GetComponentInChildren<eng::ui::Text>(true))
            percent->SetText(PercentText(p));
        }
      }
      if (eng::GameObject* amounts = b->GetChild(2))
        if (auto* text = amounts->GetComponentInChildren<eng::ui::Text>(true))
          text->SetText(AmountText(megabytes * p, megabytes));
    }
    co_await eng::NextFrame{};
  }
  if (eng::GameObject* b = box.get()) b->Destroy();
}

void AddressableManager::LoadPictures() {
  stage_ = Stage::Loading;
  // All groups are counted before any load starts: cached pictures answer at once, and the
  // avatars alone must not reach the count.
  const auto total = static_cast<int32_t>(Avatars.size() + ShopPictures.size() + Crowns.size());
  // Both counters run on over later passes and are never reset. With 3 avatars, 2 shop pictures
  // and 1 crown a first pass counts to 6, so three cached avatars leave `doneCount` at 3 and the
  // pass open.
  loadCount += total;
  // With no slots Deliver would never run, so the pass has to be closed here.
  if (total == 0) {
    stage_ = Stage::Idle;
    Initialized = true;
    RaiseStarted();
    return;
  }
  // Read ahead only what StartLoad will ask the loader for: a slot loading already is not.
  std::vector<std::string> cold;
  for (Group g : {Group::Avatar, Group::Shop, Group::Crown}) {
    const std::vector<int>& inFlight = InFlight(g);
    const auto& slots = Slots(g);
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
      const AddressableTexture2D& slot = slots[static_cast<size_t>(i)];
      if (slot.reference.valid() && !slot.reference.asset &&
          std::find(inFlight.begin(), inFlight.end(), i) == inFlight.end())
        cold.push_back(slot.reference.address);
    }
  }
  loader_->Prefetch(cold);
  for (Group g : {Group::Avatar, Group::Shop, Group::Crown}) {
    const int count = static_cast<int>(Slots(g).size());
    for (int i = 0; i < count; ++i) StartLoad(g, i);
  }
}

// Every path must lead to exactly one Deliver per call, now or through OnLoaded; a missed one
// would leave `doneCount` short and Started would not be raised.
void AddressableManager::StartLoad(Group group, int position) {
  AddressableTexture2D& slot = Slots(group)[static_cast<size_t>(position)];
  if (!slot.reference.valid()) {
    Deliver(group, 0, Missing(group));
    return;
  }
  std::vector<int>& inFlight = InFlight(group);
  // For a slot still in flight the asset is null, so this Deliver moves the count and stores
  // nothing; the earlier load stores the picture when it arrives.
  if (slot.reference.asset ||
      std::find(inFlight.begin(), inFlight.end(), position) != inFlight.end()) {
    Deliver(group, slot.Id, slot.reference.asset);
    return;
  }
  // Recorded before Load, because a cached picture can answer inside the call: OnLoaded would then
  // find nothing to erase, and the position would stay marked as loading.
  inFlight.push_back(position);
  loader_->Load(slot.reference.address,
                eng::BindAlive(this, &AddressableManager::OnLoaded, group, position));
}

// The slot is found again by its position, so the slot lists must not shrink or be reordered while
// loads are in flight.
void AddressableManager::OnLoaded(Group group, int position,
                                  std::shared_ptr<eng::render::Texture> picture,
                                  const std::string& error) {
  std::erase(InFlight(group), position);
  AddressableTexture2D& slot = Slots(group)[static_cast<size_t>(position)];
  if (picture)
    slot.reference.asset = picture;
  else
    eng::Log::Warning("picture " + std::to_string(slot.Id) + " (" +
                      LoggableUrl(slot.reference.address) + ") did not load: " + error);
  Deliver(group, slot.Id, picture);
}

void AddressableManager::Deliver(Group group, int32_t id,
                                 const std::shared_ptr<eng::render::Texture>& picture) {
  // A failed picture is not stored, so its id keeps answering with the default picture.
  if (picture) {
    switch (group) {
      case Group::Avatar:
        avatarsAsTexture[id] = picture;
        break;
      case Group::Shop:
        shopPicturesAsTexture[id] = picture;
        break;
      case Group::Crown:
        crownTextures->SetCrown(id, eng::render::Sprite::Create(picture));
        break;
    }
  }
  // Counted after the picture is stored, so whoever Started wakes finds the last picture in place
  // too.
  ++doneCount;
  if (doneCount == loadCount && stage_ == Stage::Loading) {
    // The state is settled before the action runs, since the action may call back into this
    // manager.
    stage_ = Stage::Idle;
    Initialized = true;
    RaiseStarted();
  }
}

// Shows the error and still raises Started, so start-up is not held up. `Initialized` is left
// false and the stage goes back to Idle, which allows another try.
void AddressableManager::Fail(const std::string& method, const std::string& reason) {
  if (!reason.empty()) eng::Log::Warning("pictures: " + reason);
  eng::Log::Error(std::string(kCantLoadAvatars) + method);
  RaiseError(errorHandler ? errorHandler() : nullptr, Names::CantLoadAddressableAssets(),
             ErrorType::Close);
  stage_ = Stage::Idle;
  RaiseStarted();
}

void AddressableManager::RaiseStarted() {
  // A copy: the action may set a new one.
  if (std::function<void()> started = Started) started();
}

// With built-in avatars the id is a position, and one out of range shows the first: of 4 avatars,
// ids -1 and 4 both give position 0.
std::shared_ptr<eng::render::Texture> AddressableManager::RequestAvatar(int avatarId) const {
  if (!rawAvatars.empty()) {
    const bool inRange = avatarId >= 0 && static_cast<size_t>(avatarId) < rawAvatars.size();
    return rawAvatars[inRange ? static_cast<size_t>(avatarId) : 0];
  }
  auto it = avatarsAsTexture.find(avatarId);
  return it != avatarsAsTexture.end() && it->second ? it->second : Missing(Group::Avatar);
}

// `rawAvatars` decides the mode here as well; an id absent from `rawShopItems` then shows the
// first built-in avatar.
std::shared_ptr<eng::render::Texture> AddressableManager::RequestShopItem(int shopItemId) const {
  if (!rawAvatars.empty()) {
    for (const ShopTexture& s : rawShopItems)
      if (s.Id == shopItemId) return s.Texture;
    return rawAvatars.front();
  }
  auto it = shopPicturesAsTexture.find(shopItemId);
  return it != shopPicturesAsTexture.end() && it->second ? it->second : defaultTexture;
}

// Remote avatars are counted by catalogue slot, including those whose picture did not load.
int AddressableManager::GetTotalAvatarCount() const {
  return static_cast<int>(rawAvatars.empty() ? Avatars.size() : rawAvatars.size());
}

std::shared_ptr<eng::render::Texture> AddressableManager::Missing(Group group) const {
  if (group == Group::Crown) return nullptr;
  if (group == Group::Avatar && defaultAvatar) return defaultAvatar;
  return defaultTexture;
}

std::vector<AddressableTexture2D>& AddressableManager::Slots(Group group) {
  switch (group) {
    case Group::Avatar:
      return Avatars;
    case Group::Shop:
      return ShopPictures;
    case Group::Crown:
      break;
  }
  return Crowns;
}

std::vector<int>& AddressableManager::InFlight(Group group) {
  switch (group) {
    case Group::Avatar:
      return avatarsGettingLoaded;
    case Group::Shop:
      return shopPicturesGettingLoaded;
    case Group::Crown:
      break;
  }
  return crownsGettingLoaded;
}

// The parts are joined as they are. The default route has no leading slash, so the base must end
// with one. An empty result makes StartAddressable fail.
std::string AddressableManager::CatalogueUrl() const {
  if (!apiData || apiData->mainUrl.empty()) return {};
  return apiData->mainUrl + catalogueRoute;
}

}  // namespace brimble

#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "foundation/model/game_enums.h"
#include "foundation/services/assets/addressable_texture.h"
#include "foundation/services/assets/crown_textures.h"
#include "foundation/startup/singleton.h"

namespace platform::assets {
class AssetDownload;
class RemoteAssetLoader;
}  // namespace platform::assets

namespace brimble {

struct ApiData;
class ErrorSink;

// The avatar, shop and crown pictures by id. Either the build carries built-in avatars, or the
// pictures come from the game server's catalogue: downloaded once into the disk cache (after the
// player accepts the download's size, with a progress box) and then loaded into memory.
// Start-up waits for `Started`, which is raised once the pictures are ready or have failed; a
// picture that fails to load counts as done and shows as `defaultTexture` (`defaultAvatar`
// for an avatar).
class AddressableManager : public Singleton<AddressableManager> {
 public:
  // Asks the player to accept the download described by `text`. The prompt must call `answer`
  // once: true downloads, false goes on without the pictures.
  using DownloadPrompt =
      std::function<void(const std::string& text, std::function<void(bool accepted)> answer)>;
  // Builds the progress box under `parent` and returns it. Its second child holds the slider
  // with the percentage text below it, its third child the amounts text.
  using DownloadBoxFactory = std::function<eng::GameObject*(eng::GameObject& parent)>;

  AddressableManager();
  ~AddressableManager() override;

  // Scene data.
  std::vector<std::shared_ptr<eng::render::Texture>> rawAvatars;  // position = avatar id
  std::vector<ShopTexture> rawShopItems;
  // Filled from the catalogue's "avatar", "shop" and "crown" pictures.
  std::vector<AddressableTexture2D> Avatars;
  std::vector<AddressableTexture2D> ShopPictures;
  std::vector<AddressableTexture2D> Crowns;
  std::string key = "pictures";  // the download label that covers them
  DownloadBoxFactory downloadBox;
  std::shared_ptr<eng::render::Texture> defaultTexture;
  // What an avatar without its picture shows (it sits in round frames); defaultTexture if empty.
  std::shared_ptr<eng::render::Texture> defaultAvatar;
  // Where the catalogue lives: `catalogueRoute` on the server base in use.
  const ApiData* apiData = nullptr;
  std::string catalogueRoute = "assets/catalogue.json";
  std::filesystem::path cacheFolder;  // empty: the data folder's asset cache
  std::function<ErrorSink*()> errorHandler;
  DownloadPrompt notice;
  // The crown sprites, shared with the avatar widgets.
  std::shared_ptr<CrownTextures> crownTextures = std::make_shared<CrownTextures>();

  // Run time.
  std::map<int32_t, std::shared_ptr<eng::render::Texture>> avatarsAsTexture;
  std::map<int32_t, std::shared_ptr<eng::render::Texture>> shopPicturesAsTexture;
  std::vector<int> avatarsGettingLoaded;
  std::vector<int> shopPicturesGettingLoaded;
  std::vector<int> crownsGettingLoaded;
  int32_t loadCount = 0;  // loads started over the run
  int32_t doneCount = 0;  // loads finished (loaded or failed)
  // Set once the pictures are ready; never cleared.
  bool Initialized = false;
  // Raised when the pictures are ready or have failed. Start-up sets it before StartAddressable.
  std::function<void()> Started;
  // Hand-over of the table type from the match to the player data store; unused here.
  std::optional<TableType> recentTable;

  // Makes the pictures ready and raises Started.
  void StartAddressable();
  std::shared_ptr<eng::render::Texture> RequestAvatar(int avatarId) const;
  std::shared_ptr<eng::render::Texture> RequestShopItem(int shopItemId) const;
  // The built-in avatars, or with remote pictures the catalogue's avatars.
  int GetTotalAvatarCount() const;

 private:
  enum class Group { Avatar, Shop, Crown };
  enum class Stage { Idle, Initializing, Prompting, Downloading, Loading };

  void OnLoaderReady(bool ok, const std::string& error);
  void AskToDownload(int64_t bytes);
  void Download();
  void OnDownloaded(bool succeeded, const std::string& error);
  eng::Task ShowProgress(std::shared_ptr<const platform::assets::AssetDownload> download,
                         float megabytes);
  void ApplyCatalogue();
  void LoadPictures();
  void StartLoad(Group group, int position);
  void OnLoaded(Group group, int position, std::shared_ptr<eng::render::Texture> picture,
                const std::string& error);
  void Deliver(Group group, int32_t id, const std::shared_ptr<eng::render::Texture>& picture);
  void Fail(const std::string& method, const std::string& reason);
  void RaiseStarted();
  std::vector<AddressableTexture2D>& Slots(Group group);
  // What a picture of `group` shows when it is missing.
  std::shared_ptr<eng::render::Texture> Missing(Group group) const;
  std::vector<int>& InFlight(Group group);
  std::string CatalogueUrl() const;

  std::unique_ptr<platform::assets::RemoteAssetLoader> loader_;
  std::string loaderUrl_;
  Stage stage_ = Stage::Idle;
  bool catalogueApplied_ = false;
  int64_t downloadBytes_ = 0;
  int promptGeneration_ = 0;  // answers of earlier prompts are ignored
};

}  // namespace brimble

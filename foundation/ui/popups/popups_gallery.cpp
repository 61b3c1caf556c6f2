/*
 * Builds a grid of two columns and four rows with a sample popup, notice or overlay in each cell,
 * and opens them together. BuildPopupsGallery prepares the style, builds the views hidden inside
 * their cells and stores handles to them on a GalleryDriver component. When the driver starts, it
 * goes through those handles and opens the views with sample texts, passing over a handle that
 * gives null. The button actions it hands out report back through one shared toast, so a tap can
 * be seen to arrive.
 */
#include "foundation/ui/popups/popups_gallery.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/errors/error_views.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"
#include "foundation/ui/popups/popup_views.h"

namespace brimble {
namespace {

using eng::ui::RectTransform;

// A sample of what the server sends as its update message.
constexpr std::string_view kSampleUpdateMessage = "نسخه جدید بازی آماده است";
constexpr std::string_view kSampleUpdateLink = "https://example.com/update";
constexpr std::string_view kSamplePlayerName = "Sara_۱۴۰۳";

// Opens everything once the screen has started, and reports taps in the toast.
class GalleryDriver : public eng::Component {
 public:
  eng::Handle<ConfirmationPopup> confirmation;
  eng::Handle<ConfirmPurchasePopup> purchase;
  eng::Handle<ConfirmItemPurchasePopup> itemPurchase;
  eng::Handle<PlayerOptionsPopup> options;
  eng::Handle<ErrorHandler> error;
  eng::Handle<Notice> notice;
  eng::Handle<LoadingScreen> loading;
  eng::Handle<Notification> toast;
  // The node the options popup is built under; Start measures the popup's position from it.
  eng::Handle<RectTransform> optionsCell;
  std::shared_ptr<eng::render::Sprite> emojiPicture;

  void Start() override {
    // Makes a button action that reports a text in the toast. The text is copied into a string
    // because the action runs long after this call, when the view it was given may no longer hold.
    auto said = [this](std::string_view what) {
      return [this, what = std::string(what)] { Toast(what); };
    };
    if (auto* p = confirmation.get())
      p->OpenConfirmationPopup(Names::RemoveFriendConfirmation(), Names::RemoveFriend(),
                               said(Names::RemoveFriend()), false);
    if (auto* p = purchase.get())
      p->OpenPopup(Names::ConfirmCardPurchase(), 1500, ShopType::Gem, said(Names::Confirm()));
    if (auto* p = itemPurchase.get())
      p->OpenPopup(PriceModel{2500, Currency::Coin}, emojiPicture, 5, said(Names::Confirm()), {});
    if (auto* p = options.get()) {
      eng::ui::Vec3 at{0, 0, 0};
      // The options popup is placed by coordinates, not by its parent alone: a point 330 units up
      // in the cell's own space is converted out of that space. Without the cell the point stays
      // at the origin.
      if (auto* cell = optionsCell.get()) at = cell->TransformPoint({0, 330, 0});
      std::vector<Option> list = {
          {said(Names::Profile()), std::string(Names::Profile()), FeedbackType::Neutral},
          {said(Names::SendMessage()), std::string(Names::SendMessage()), FeedbackType::Positive},
          {said(Names::Report()), std::string(Names::Report()), FeedbackType::Cautious},
          {said(Names::RemoveFriend()), std::string(Names::RemoveFriend()), FeedbackType::Negative},
      };
      p->OpenUserOptions(list, at.x, at.y, kSamplePlayerName);
    }
    if (auto* e = error.get())
      e->ShowErrorMessage(Names::ConnectionError(), ErrorType::TryAgain, said(Names::Resend()));
    if (auto* n = notice.get())
      n->ChoiceUpdate(kSampleUpdateMessage, kSampleUpdateLink, said(Names::Confirm()));
    if (auto* l = loading.get()) l->ShowLoadingScreen();
    Toast(Names::FriendAdded());
  }

 private:
  void Toast(std::string_view text) {
    if (auto* t = toast.get()) t->ShowNotification(text, NotificationType::Positive);
  }
};

// One half-size cell of the grid: a full-screen-sized node scaled to half.
eng::GameObject* Cell(eng::GameObject& root, int column, int row, eng::ui::Color color) {
  eng::GameObject* frame = eng::ui::CreateUiObject(root, "Cell");
  RectTransform* f = RectTransform::Of(*frame);
  // Rows count from the top while anchors count from the bottom, hence the subtraction from 1. Row
  // 0 gets the y anchors 0.75 to 1 and row 3 gets 0 to 0.25; column 1 gets the x anchors 0.5 to 1.
  // A column above 1 or a row above 3 would fall outside the root.
  f->SetAnchors({0.5f * static_cast<float>(column), 1 - 0.25f * static_cast<float>(row + 1)},
                {0.5f * static_cast<float>(column + 1), 1 - 0.25f * static_cast<float>(row)});
  // With stretched anchors the size is relative to the anchored area, so this makes the frame 8
  // units smaller each way and leaves a gap between neighbours.
  f->SetSizeDelta({-8, -8});
  popup_parts::Paint(*frame, color, nullptr)->SetRaycastTarget(false);
  // Clips whatever the sample draws beyond its cell, which would otherwise cover the neighbours.
  frame->AddComponent<eng::ui::RectMask>();
  eng::GameObject* inner = eng::ui::CreateUiObject(*frame, "Screen");
  RectTransform* r = RectTransform::Of(*inner);
  // The popup lays itself out against 1080 by 1260 units, yet takes up 540 by 630 after the scale.
  // The inner node is returned, not the frame, so that what is built under it gets this size.
  r->SetSizeDelta({1080, 1260});
  r->SetLocalScale(0.5f);
  return inner;
}

}  // namespace

void BuildPopupsGallery(eng::GameObject& canvas, const eng::ui::GalleryStyle& galleryStyle) {
  PopupStyle style = PopupStyle::From(galleryStyle);
  std::shared_ptr<eng::render::Sprite> emoji;
  // Without an event system the style keeps the coin and gem it came with, and the emoji stays
  // null and is passed on as null.
  if (eng::ui::EventSystem* events = eng::ui::EventSystem::Find(canvas.engine())) {
    style.coin = events->sprites().Find("Coin");
    style.gem = events->sprites().Find("Gem");
    emoji = events->sprites().Find("Heart");
  }
  eng::GameObject* root = eng::ui::CreateUiObject(canvas, "Popups");
  RectTransform::Of(*root)->Stretch();
  popup_parts::Paint(*root, galleryStyle.background, nullptr)->SetRaycastTarget(false);

  // The handles below must be filled before the driver's Start runs, since it reads them once and
  // opens nothing later.
  auto* driver = root->AddComponent<GalleryDriver>();
  const eng::ui::Color cell = galleryStyle.surfaceRaised;
  driver->confirmation = BuildConfirmationPopup(*Cell(*root, 1, 0, cell), style);
  driver->purchase = BuildConfirmPurchasePopup(*Cell(*root, 0, 0, cell), style);
  driver->itemPurchase = BuildConfirmItemPurchasePopup(*Cell(*root, 1, 1, cell), style);
  eng::GameObject* optionsCell = Cell(*root, 0, 1, cell);
  driver->options = BuildPlayerOptionsPopup(*optionsCell, style);
  driver->optionsCell = RectTransform::Of(*optionsCell);
  driver->error = BuildErrorPopup(*Cell(*root, 1, 2, cell), style);
  driver->notice = BuildNotice(*Cell(*root, 0, 2, cell), style);
  LoadingScreen* loading = BuildLoadingScreen(*Cell(*root, 1, 3, cell), style);
  // Set before the driver asks for the overlay, so that it is shown with no delay.
  loading->delay = 0;
  driver->loading = loading;
  driver->toast = BuildNotification(*Cell(*root, 0, 3, cell), style);
  driver->emojiPicture = std::move(emoji);
}

}  // namespace brimble

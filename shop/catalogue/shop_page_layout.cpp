/*
 * Builds the shop page and its popups in code and hands the pieces to the view and controller
 * through their public fields. BuildShopPage leads: it adds the components first, then the header,
 * the scrolling list of sections and the card factories, and last the popups. Small helpers make
 * the repeated parts, and the card factories are stored to be run later, so they carry their own
 * copy of the look. Sibling order matters throughout, because later siblings are drawn over
 * earlier ones. Many texts start empty and several objects start inactive, to be filled or shown
 * at run time.
 */
#include "shop/catalogue/shop_page_layout.h"

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/buttons/custom_scroll_rect.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"
#include "foundation/ui/popups/popup_views.h"

namespace brimble {
namespace {

using eng::GameObject;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Vec2;
using namespace popup_parts;
namespace cards = card_layouts;

constexpr float kContentWidth = 1080;
// The list's room between the header and the bottom bar.
constexpr float kListTopInset = 676;
constexpr float kListBottomInset = 276;
constexpr int kTileColumns = 3;
constexpr int kDayColumns = 4;

// `holder` is the whole section, while `parent` is the container inside it that receives the
// cards. `titleRow` is kept so that a countdown can be added to it afterwards.
struct Section {
  GameObject* holder = nullptr;
  GameObject* parent = nullptr;
  GameObject* titleRow = nullptr;
};

// The grid gives each card the size `cell`, whatever size the card was made with. The column count
// is fixed, so more cards add rows: 7 cards in 3 columns take 3 rows.
GameObject* Grid(GameObject& holder, Vec2 cell, int columns) {
  GameObject* grid = eng::ui::CreateUiObject(holder, "Cards");
  auto* layout = grid->AddComponent<eng::ui::GridLayoutGroup>();
  layout->SetCellSize(cell);
  layout->SetSpacing({16, 18});
  layout->SetConstraint(eng::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  layout->SetConstraintCount(columns);
  layout->SetChildAlignment(eng::ui::TextAnchor::UpperCenter);
  // Right to left: the first card stands at the right.
  layout->SetStartCorner(eng::ui::GridLayoutGroup::Corner::UpperRight);
  return grid;
}

GameObject* Column(GameObject& holder) {
  GameObject* column = eng::ui::CreateUiObject(holder, "Cards");
  auto* layout = column->AddComponent<eng::ui::VerticalLayoutGroup>();
  layout->SetSpacing(24);
  // The cards keep the size they were built with; the column only places them one below the other,
  // unlike Grid, which sizes its cells.
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  layout->SetChildAlignment(eng::ui::TextAnchor::UpperCenter);
  return column;
}

// A section: its holder with a title row and a container made by `container`.
template <class Container>
Section MakeSection(GameObject& content, const char* name, std::string_view title,
                    const PopupStyle& s, Container container) {
  Section out;
  out.holder = eng::ui::CreateUiObject(content, name);
  // The panel takes no raycasts, so a drag that starts on it reaches the list behind.
  Paint(*out.holder, s.box, s.panel)->SetRaycastTarget(false);
  auto* layout = out.holder->AddComponent<eng::ui::VerticalLayoutGroup>();
  layout->SetPadding({24, 24, 18, 30});
  layout->SetSpacing(16);
  // The holder sizes its children from their preferred heights, and its own preferred height grows
  // with the cards. The list's content is measured from that, so a section must not be given a
  // fixed height.
  layout->SetChildControlSize(true, true);
  layout->SetChildForceExpand(true, false);
  out.titleRow = eng::ui::CreateUiObject(*out.holder, "Title");
  // The row has no layout group to give it a height, so it needs this preferred one; without it
  // the holder's layout could squeeze it to nothing.
  out.titleRow->AddComponent<eng::ui::LayoutElement>()->SetPreferredHeight(84);
  eng::ui::Text* text = Label(*out.titleRow, "Text", title, 50, s.text, eng::text::HAlign::Right);
  text->SetBold(true);
  out.parent = container(*out.holder);
  return out;
}

// The rotation countdown at the left of a section's title row.
eng::ui::Text* RotationTime(GameObject& titleRow, const PopupStyle& s) {
  // Anchors and pivot are moved to the left edge, away from the title, which is aligned to the
  // right. The row has no layout group, so the pill stays where it is put. The returned time text
  // is empty until its owner fills it.
  GameObject* pill = Node(titleRow, "Rotation", {0, 0}, {420, 70});
  RectTransform* r = RectTransform::Of(*pill);
  r->SetAnchors({0, 0.5f}, {0, 0.5f});
  r->SetPivot({0, 0.5f});
  Paint(*pill, s.boxRaised, s.button)->SetRaycastTarget(false);
  GameObject* label = Node(*pill, "Label", {90, 0}, {220, 60});
  Label(*label, "Text", Names::ShopRotationLabel(), 30, s.textMuted);
  GameObject* time = Node(*pill, "Time", {-100, 0}, {200, 60});
  eng::ui::Text* text = Label(*time, "Text", "", 34, s.cautious);
  text->SetBold(true);
  return text;
}

template <class Popup>
void CloseOnTap(CustomButton& button, Popup& popup) {
  // The listener holds a handle and not the reference, so a tap after the popup is gone does
  // nothing.
  eng::Handle<Popup> handle(&popup);
  button.onClick().AddListener([handle] {
    if (handle) handle->ClosePopup();
  });
}

// Builds the frame of the details popup with empty texts. The title, badge, discount, time and
// rows differ from pack to pack, so their targets are stored in the component's fields.
PackDetailsPopup* BuildPackDetails(GameObject& parent, const cards::CardLook& look) {
  const PopupStyle& s = look.style;
  GameObject* root = ModalRoot(parent, "PackDetails", s);
  GameObject* box = Box(*root, {920, 1400}, s);
  auto* popup = root->AddComponent<PackDetailsPopup>();
  popup->stickerSprites = look.emoteStills;
  GameObject* title = Node(*box, "Title", {0, 600}, {760, 90});
  popup->title = Label(*title, "Text", "", 58, s.text);
  popup->title->SetBold(true);
  GameObject* badge = Node(*box, "Badge", {0, 505}, {420, 70});
  Paint(*badge, Color::White(), s.ButtonIn(s.cautious))->SetRaycastTarget(false);
  popup->badge = Label(*badge, "Text", "", 34, {0.2f, 0.12f, 0.05f, 1});
  GameObject* discount = Node(*box, "Discount", {-340, 560}, {150, 110});
  Paint(*discount, Color::White(), s.ButtonIn(s.negative))->SetRaycastTarget(false);
  popup->discountPercent = Label(*discount, "Text", "", 46, s.onButton);
  popup->discountPercent->SetBold(true);
  GameObject* time = Node(*box, "Time", {0, 420}, {320, 70});
  popup->remainingTime = Label(*time, "Text", "", 44, s.cautious);
  GameObject* rows = Node(*box, "Rows", {0, -90}, {800, 830});
  auto* column = rows->AddComponent<eng::ui::VerticalLayoutGroup>();
  column->SetSpacing(16);
  // Rows keep their own size, so a row made by the factory below must come with its height already
  // set.
  column->SetChildControlSize(false, false);
  column->SetChildForceExpand(false, false);
  column->SetChildAlignment(eng::ui::TextAnchor::UpperCenter);
  popup->assetDisplayerParent = rows;
  // The factory outlives this call while `look` is only a reference, so it captures a copy.
  cards::CardLook copy = look;
  popup->assetDisplayerPrefab = [copy](GameObject& p) { return cards::PackRow(p, copy); };
  CloseOnTap(*CloseCross(*box, {400, 640}, 110, s), *popup);
  return popup;
}

SpecialOfferDetailsPopup* BuildSpecialOfferDetails(GameObject& parent, const PopupStyle& s) {
  GameObject* root = ModalRoot(parent, "SpecialOfferDetails", s);
  GameObject* box = Box(*root, {900, 1140}, s);
  auto* popup = root->AddComponent<SpecialOfferDetailsPopup>();
  GameObject* picture = Node(*box, "Picture", {0, 80}, {820, 820});
  // A RawImage shows a texture directly, which suits the offer picture that ShopController passes
  // to StoreData as a texture.
  popup->popupImage = picture->AddComponent<eng::ui::RawImage>();
  popup->popupImage->SetRaycastTarget(false);
  GameObject* time = Node(*box, "Time", {0, -440}, {340, 90});
  Paint(*time, s.boxRaised, s.button)->SetRaycastTarget(false);
  popup->remainingTimeDisplayer = Label(*time, "Text", "", 48, s.cautious);
  popup->remainingTimeDisplayer->SetBold(true);
  CloseOnTap(*CloseCross(*box, {390, 510}, 110, s), *popup);
  return popup;
}

// Returns the popup's root, which is what gets switched on and off, and writes the column for the
// pack cards to `packsParent`. That pointer must not be null, as it is written without a check.
GameObject* BuildStarterPacksPopup(GameObject& parent, const PopupStyle& s,
                                   GameObject** packsParent) {
  GameObject* root = ModalRoot(parent, "StarterPacks", s);
  auto* popup = root->AddComponent<PopupBehaviour>();
  GameObject* box = Box(*root, {1060, 1640}, s);
  GameObject* title = Node(*box, "Title", {0, 740}, {760, 90});
  Label(*title, "Text", Names::ShopStarterPacksTitle(), 58, s.text)->SetBold(true);
  GameObject* view = Node(*box, "List", {0, -50}, {1040, 1440});
  view->AddComponent<eng::ui::RectMask>();
  // The fully transparent paint gives the view a surface to catch drags in the gaps between cards.
  Paint(*view, {0, 0, 0, 0}, nullptr);
  auto* scroll = view->AddComponent<eng::ui::ScrollRect>();
  scroll->SetAxes(false, true);
  GameObject* packs = eng::ui::CreateUiObject(*view, "Packs");
  RectTransform* rect = RectTransform::Of(*packs);
  // Anchors and pivot sit at the top middle, so the column grows downwards from the top edge as
  // cards are added. The height starts at 0 and is left to the fitter.
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({cards::kWideCard, 0});
  auto* column = packs->AddComponent<eng::ui::VerticalLayoutGroup>();
  column->SetSpacing(20);
  column->SetChildControlSize(false, false);
  column->SetChildForceExpand(false, false);
  column->SetChildAlignment(eng::ui::TextAnchor::UpperCenter);
  // The scroll range follows from this height. Three cards of 300 with the spacing of 20 give 3 *
  // 300 + 2 * 20 = 940; without the fitter the content would stay at height 0.
  packs->AddComponent<eng::ui::ContentSizeFitter>()->SetVerticalFit(
      eng::ui::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(rect);
  *packsParent = packs;
  CloseOnTap(*CloseCross(*box, {470, 760}, 110, s), *popup);
  return root;
}

// The header over the list: the emoji count and the offer buttons with the time left.
void BuildHeader(GameObject& page, ShopController& controller, const PopupStyle& s) {
  GameObject* emojis = Node(page, "Emojis", {-300, 720}, {400, 90});
  Paint(*emojis, s.boxRaised, s.button)->SetRaycastTarget(false);
  controller.emojiCountText = Label(*emojis, "Text", "", 38, s.text);

  eng::ui::Text* label = nullptr;
  GameObject* starter = Node(page, "StarterPacksButton", {290, 720}, {400, 100});
  Paint(*starter, Color::White(), s.ButtonIn(s.cautious));
  controller.openStarterpackPopupButton = starter->AddComponent<CustomButton>();
  label = Label(*starter, "Label", Names::ShopStarterPacksTitle(), 44, {0.2f, 0.12f, 0.05f, 1});
  label->SetBold(true);
  // This button and the special offer button below share the same place and size, so both start
  // inactive. With both active, the special offer button would cover this one.
  starter->SetActive(false);

  GameObject* special = Node(page, "SpecialOfferButton", {290, 720}, {400, 100});
  Paint(*special, Color::White(), s.ButtonIn(s.negative));
  controller.openSpecialpackPopupButton = special->AddComponent<CustomButton>();
  Label(*special, "Label", Names::LimitedOffer(), 44, s.onButton)->SetBold(true);
  special->SetActive(false);

  GameObject* time = Node(page, "OfferTime", {290, 636}, {300, 60});
  controller.offerRemainingTime = Label(*time, "Text", "", 38, s.cautious);
  controller.offerRemainingTime->SetBold(true);
  // The time left starts hidden along with the buttons it stands under.
  time->SetActive(false);
}

}  // namespace

// Adds the shop's components to `page` and its popups to `popups`, and returns the parts the
// caller needs. `look` is used by reference only during the call; whatever runs later has a copy.
ShopPageParts BuildShopPage(GameObject& page, GameObject& popups, const cards::CardLook& look) {
  const PopupStyle& s = look.style;
  ShopPageParts parts;

  // Behind the title and the header: the background the shop lifts on screens that are not
  // tall.
  GameObject* band = Node(page, "ShopTopBg", {0, 790}, {kContentWidth - 20, 300});
  Paint(*band, {s.boxRaised.r, s.boxRaised.g, s.boxRaised.b, 0.45f}, s.panel)
      ->SetRaycastTarget(false);
  // First sibling means drawn first, so the band lies behind whatever else `page` holds, including
  // objects it had before this call.
  band->SetAsFirstSibling();
  auto* behaviour = page.AddComponent<ShopBehaviour>();
  behaviour->shopTopBg = RectTransform::Of(*band);
  parts.behaviour = behaviour;

  // View and controller sit on one object of their own, separate from the visible nodes. They must
  // exist before BuildHeader and the list, which write into their fields.
  GameObject* features = eng::ui::CreateUiObject(page, "Shop");
  auto* view = features->AddComponent<ShopView>();
  auto* controller = features->AddComponent<ShopController>();
  parts.view = view;
  parts.controller = controller;
  controller->shopView = view;
  controller->animations = look.animations;
  view->lottieAnimations = look.animations;
  BuildHeader(page, *controller, s);

  GameObject* listNode = eng::ui::CreateUiObject(page, "Shop list");
  // The list stretches with the page and keeps fixed insets: on a page 1920 high it gets 1920 -
  // 676 - 276 = 968.
  RectTransform::Of(*listNode)->Stretch({0, kListBottomInset, 0, kListTopInset});
  Paint(*listNode, {0, 0, 0, 0}, nullptr);  // takes the drags between the cards
  listNode->AddComponent<eng::ui::RectMask>();
  auto* list = listNode->AddComponent<CustomScrollRect>();
  list->SetAxes(false, true);
  parts.list = list;
  view->scrollRect = list;
  GameObject* content = eng::ui::CreateUiObject(*listNode, "Content");
  RectTransform* crt = RectTransform::Of(*content);
  // The content hangs from the top middle, so a growing section pushes the ones below it down and
  // leaves the start of the list in place.
  crt->SetAnchors({0.5f, 1}, {0.5f, 1});
  crt->SetPivot({0.5f, 1});
  crt->SetSizeDelta({kContentWidth, 0});
  auto* column = content->AddComponent<eng::ui::VerticalLayoutGroup>();
  // The larger bottom padding lets the last section scroll clear of the list's lower edge.
  column->SetPadding({0, 0, 24, 80});
  column->SetSpacing(28);
  column->SetChildControlSize(true, true);
  column->SetChildForceExpand(true, false);
  // The content's height is the sum of the active sections, spacing and padding. A section
  // switched off drops out of the layout, so the list closes the gap and scrolls less.
  content->AddComponent<eng::ui::ContentSizeFitter>()->SetVerticalFit(
      eng::ui::ContentSizeFitter::FitMode::PreferredSize);
  list->SetContent(crt);

  // These three decide how a section lays out its cards: small tiles in 3 columns, days in 4, and
  // wide cards one below the other. MakeSection calls them once, during the build.
  auto tiles = [](GameObject& h) { return Grid(h, cards::kTileCell, kTileColumns); };
  auto days = [](GameObject& h) { return Grid(h, cards::kDayCell, kDayColumns); };
  auto wide = [](GameObject& h) { return Column(h); };
  // The catalogue orders these; the limited offers, which it does not name, stay first.
  Section limited =
      MakeSection(*content, "LimitedOffers", Names::ShopLimitedOffersTitle(), s, wide);
  Section daily = MakeSection(*content, "DailyReward", Names::DailyReward(), s, days);
  Section special =
      MakeSection(*content, "SpecialOffers", Names::ShopSpecialOffersTitle(), s, wide);
  Section starter = MakeSection(*content, "StarterPacks", Names::ShopStarterPacksTitle(), s, wide);
  Section coins = MakeSection(*content, "Coins", Names::ShopCoinsTitle(), s, tiles);
  Section gems = MakeSection(*content, "Gems", Names::ShopGemsTitle(), s, tiles);
  Section avatars = MakeSection(*content, "Avatars", Names::ShopAvatarsTitle(), s, tiles);
  Section emotes = MakeSection(*content, "Emotes", Names::ShopEmotesTitle(), s, tiles);
  Section emojis = MakeSection(*content, "Emojis", Names::ShopEmojisTitle(), s, tiles);
  Section gifts = MakeSection(*content, "Gifts", Names::ShopGiftsTitle(), s, tiles);
  // Each section gives the view two targets: the holder, to show, hide or move the section as a
  // whole, and the parent, to put cards in. Mixing them up would place cards beside the title row.
  view->limitedTimeItemHolder = limited.holder, view->limitedTimeItemParent = limited.parent;
  view->dailyRewardHolder = daily.holder, view->dailyRewardParent = daily.parent;
  view->specialOfferHolder = special.holder, view->specialOfferParent = special.parent;
  view->starterPackHolder = starter.holder, view->starterPackParent = starter.parent;
  view->coinHolder = coins.holder, view->coinParent = coins.parent;
  view->gemHolder = gems.holder, view->gemParent = gems.parent;
  view->avatarHolder = avatars.holder, view->avatarParent = avatars.parent;
  view->emoteHolder = emotes.holder, view->emoteParent = emotes.parent;
  view->emojiHolder = emojis.holder, view->emojiParent = emojis.parent;
  view->giftHolder = gifts.holder, view->giftParent = gifts.parent;
  // Avatars and emotes are the two sections with a rotation countdown, so their title rows are the
  // ones used again here.
  controller->avatarUpdateTime = RotationTime(*avatars.titleRow, s);
  controller->emoteUpdateTime = RotationTime(*emotes.titleRow, s);

  // The factories run after this function has returned, when `look` may be gone, so each captures
  // `l` by value.
  const cards::CardLook l = look;
  view->coinItem = [l](GameObject& p) { return cards::CurrencyCard(p, l, l.coinAccent); };
  view->gemItem = [l](GameObject& p) { return cards::CurrencyCard(p, l, l.gemAccent); };
  // Coin and gem gifts reuse the cards of the currency sections. These two lines must stay below
  // the ones that set coinItem and gemItem, or they would copy empty factories.
  view->giftCoinItem = view->coinItem;
  view->giftGemItem = view->gemItem;
  view->avatarItem = [l](GameObject& p) { return cards::ItemCard(p, l, false); };
  view->emojiItem = [l](GameObject& p) { return cards::ItemCard(p, l, true); };
  view->emoteItem = [l](GameObject& p) { return cards::EmoteCard(p, l); };
  view->starterPackItem = [l](GameObject& p) { return cards::StarterPackCard(p, l); };
  view->specialPackItem = [l](GameObject& p) { return cards::SpecialOfferCard(p, l); };
  view->limitedTimeItem = [l](GameObject& p) { return cards::LimitedOfferCard(p, l); };
  view->dailyRewardItem = [l](GameObject& p) { return cards::DailyRewardCell(p, l); };

  // The details open over the starter packs' popup, whose cards open them.
  GameObject* packsParent = nullptr;
  // The call fills `packsParent` as well as returning the root; the controller gets both further
  // down, one to show the popup and the other to hold its cards.
  parts.starterPacksPopup = BuildStarterPacksPopup(popups, s, &packsParent);
  parts.packDetails = BuildPackDetails(popups, look);
  parts.specialOfferDetails = BuildSpecialOfferDetails(popups, s);
  controller->detailsPopup = parts.packDetails;
  controller->specialOfferDetailsPopup = parts.specialOfferDetails;
  controller->starterPacksPopup = parts.starterPacksPopup;
  controller->starterPackPopupParent = packsParent;

  // The purchase confirmations, above the details popups.
  auto confirmItem = [&](std::string_view message) {
    // Each call builds a popup of its own, so the message set here stays with one kind of item and
    // need not be set again before each showing.
    ConfirmItemPurchasePopup* popup = BuildConfirmItemPurchasePopup(popups, s);
    popup->messageDisplayer->SetText(std::string(message));
    return popup;
  };
  parts.confirmAvatar = confirmItem(Names::ConfirmAvatarPurchase());
  parts.confirmEmote = confirmItem(Names::ConfirmEmotePurchase());
  // The emoji popup is built without a message, unlike the two above, so its text has to come from
  // whoever opens it.
  parts.confirmEmoji = confirmItem({});
  parts.confirmOffer = BuildConfirmationPopup(popups, s);
  controller->confirmAvatarPurchasePopup = parts.confirmAvatar;
  controller->confirmEmotePurchasePopup = parts.confirmEmote;
  controller->confirmEmojiPurchasePopup = parts.confirmEmoji;
  controller->confirmationPopup = parts.confirmOffer;
  return parts;
}

// Builds a small bubble with a pointer at its lower edge, centred on `at` within `parent`. It
// comes back inactive and with an empty text, so the caller has to fill it and switch it on.
DailyRewardHint* BuildDailyRewardHint(GameObject& parent, Vec2 at, const PopupStyle& s) {
  GameObject* root = Node(parent, "DailyRewardHint", at, {250, 84});
  Paint(*root, Color::White(), s.ButtonIn(s.negative))->SetRaycastTarget(false);
  GameObject* tip = Node(*root, "Tip", {0, -44}, {34, 34});
  Paint(*tip, s.negative, nullptr)->SetRaycastTarget(false);
  // Turned by 45 degrees, the 34-wide square reaches about 24 from its centre to each corner. Its
  // centre is at -44 and the bubble's edge at -42, so the lower corner sticks out by about 26.
  RectTransform::Of(*tip)->SetLocalRotationZ(45);
  // Behind the label, the upper half of the tip cannot cover the text.
  tip->SetAsFirstSibling();
  auto* hint = root->AddComponent<DailyRewardHint>();
  hint->hintText = Label(*root, "Text", "", 32, s.onButton);
  hint->hintText->SetBold(true);
  hint->movementAnimation = {1.2f, eng::EaseType::InOutSine};
  root->SetActive(false);
  return hint;
}

}  // namespace brimble

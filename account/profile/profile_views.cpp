/*
 * Builds the profile screens in code: the builders lay out nodes under a shared layer, add the
 * component that runs each screen, and store the texts, buttons and fields they made in that
 * component. Kit carries the style and makes the repeated pieces, so colours and sprites come from
 * one PopupStyle. BuildProfileScreens runs the builders in drawing order, collects the results in
 * ProfileScreens, and links the components once both ends of a link exist. Widgets the app must
 * reach itself, such as the support button, go out through ProfileScreens instead.
 */
#include "account/profile/profile_views.h"

#include <string_view>

#include "engine/core/bind_alive.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::ui::Color;
using eng::ui::Text;
using eng::ui::Vec2;

constexpr std::string_view kClose = "×";
// The row must hold all slots: six of 130 with five gaps of 20 take 880 of its 900 units. A
// seventh would need 1030, so raising this means resizing the slots or the row in BuildMedals.
constexpr int kMedalSlots = 6;
constexpr int kAvatarTiles = 24;  // eight rows of three
constexpr float kTile = 260;

// Holds the style by reference and owns nothing, so the PopupStyle must outlive the Kit.
// BuildProfileScreens keeps one on its stack for the length of the build.
struct Kit {
  const PopupStyle& s;

  // For words the player reads: it sets right-to-left direction on the text. Numbers, such as the
  // value in Stat or the sum in Amount, are made with Label directly and do not get that setting.
  Text* Line(GameObject& parent, const char* name, std::string_view text, Vec2 at, Vec2 size,
             float fontSize, Color color) const {
    Text* t = Label(*Node(parent, name, at, size), "Text", text, fontSize, color);
    t->SetDirection(eng::text::TextDirection::RightToLeft);
    return t;
  }
  CustomButton* Button(GameObject& parent, const char* name, std::string_view label, Vec2 at,
                       Vec2 size, Color color) const {
    GameObject* o = Node(parent, name, at, size);
    // A sprite found for this colour already carries it, so it is painted white to leave its own
    // shades untinted. Without a sprite the plain shape is filled with the colour itself.
    const auto sprite = s.ButtonIn(color);
    Paint(*o, sprite ? Color::White() : color, sprite);
    auto* b = o->AddComponent<CustomButton>();
    Label(*o, "Label", label, 40, s.onButton)->SetBold(true);
    return b;
  }
  // The popup's ×, which the device's back key presses too.
  CustomButton* Cross(GameObject& parent, const char* name, Vec2 at, Vec2 size) const {
    // Only the look and the back key flag are set up here. The caller decides what a press does:
    // Closes for plain popups, ClosePanel for the avatar panel.
    CustomButton* b = Button(parent, name, kClose, at, size, s.negative);
    b->backButtonTriggersOnClick = true;
    return b;
  }
  // Hides the target and leaves it in the tree, so the same popup can be shown again without
  // rebuilding it. The target need not be the button's parent: the bubble and the tutorial hint
  // pass themselves.
  void Closes(CustomButton& button, GameObject& target) const {
    button.onClick().AddListener(eng::BindAlive(&target, &GameObject::SetActive, false));
  }
  // A labelled value: the label on the right as the page reads, the value on the left.
  Text* Stat(GameObject& parent, const char* name, std::string_view label, Vec2 at) const {
    GameObject* row = Node(parent, name, at, {420, 90});
    Paint(*row, s.boxRaised, s.button)->SetRaycastTarget(false);
    Line(*row, "Label", label, {60, 0}, {280, 80}, 32, s.textMuted)
        ->SetAlignment(eng::text::HAlign::Right);
    return Label(*Node(*row, "Value", {-140, 0}, {130, 80}), "Text", "0", 38, s.text);
  }
  AvatarHolder* Avatar(GameObject& parent, const char* name, Vec2 at, float size) const {
    GameObject* frame = Node(parent, name, at, {size, size});
    Paint(*frame, s.cautious, s.circle);
    // The parts scale with the frame, so one number sizes the whole avatar. A size of 300 gives a
    // picture of 270, an offset of 165 upwards and a last pair of 135 by 90.
    return AvatarParts(*frame, size * 0.9f, {0, size * 0.55f}, {size * 0.45f, size * 0.3f});
  }
  // The typed text and the hint are two labels on the same object, and the input field is told
  // which is which. Only the hint is set right-to-left; the typed text is kept from wrapping. The
  // content type is the caller's choice: whole numbers for gift amounts, standard text for a name.
  eng::ui::InputField* Field(GameObject& parent, const char* name, std::string_view hint, Vec2 at,
                             eng::ui::InputField::ContentType type) const {
    GameObject* o = Node(parent, name, at, {640, 110});
    Paint(*o, s.boxRaised, s.button);
    auto* field = o->AddComponent<eng::ui::InputField>();
    Text* typed = Label(*o, "Text", "", 42, s.text);
    typed->SetWrap(false);
    Text* placeholder = Label(*o, "Placeholder", hint, 38, s.textMuted);
    placeholder->SetDirection(eng::text::TextDirection::RightToLeft);
    field->SetTextComponent(typed);
    field->SetPlaceholder(placeholder);
    field->SetCaretColor(s.text);
    field->SetContentType(type);
    return field;
  }
  // A currency mark with an amount beside it.
  Text* Amount(GameObject& parent, const char* name, Vec2 at, bool gem, GameObject** mark) const {
    GameObject* row = Node(parent, name, at, {300, 90});
    GameObject* icon = Node(*row, "Icon", {100, 0}, {70, 70});
    Paint(*icon, Color::White(), gem ? s.gem : s.coin)->SetRaycastTarget(false);
    // Callers that never touch the icon pass null. BuildRename asks for it, because ChangeName
    // keeps the coin icon apart from the amount.
    if (mark) *mark = icon;
    return Label(*Node(*row, "Amount", {-40, 0}, {200, 80}), "Text", "0", 40, s.text);
  }
};

// Fills the medal part of an existing Profile, so the component must be added before this runs.
// The slots are made once and start hidden; the Profile gets them in row order through its medals
// list.
void BuildMedals(const Kit& k, GameObject& box, Profile& profile) {
  GameObject* panel = Node(box, "Medals", {0, -300}, {920, 260});
  Paint(*panel, k.s.boxRaised, k.s.panel)->SetRaycastTarget(false);
  profile.medalPanel = panel;
  profile.medalPanelText =
      &k.Line(*panel, "Title", Names::ProfileMedalsLabel(), {0, 95}, {600, 60}, 34, k.s.textMuted)
           ->gameObject();
  GameObject* row = Node(*panel, "Row", {0, -25}, {900, 170});
  auto* layout = row->AddComponent<eng::ui::HorizontalLayoutGroup>();
  layout->SetSpacing(20);
  // Slots keep the 130 by 150 given below: the row neither resizes nor stretches them, so a few
  // medals stay together in the middle instead of spreading over the full width.
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  layout->SetChildAlignment(eng::ui::TextAnchor::MiddleCenter);
  profile.medalLayoutGroup = layout;
  for (int i = 0; i < kMedalSlots; ++i) {
    GameObject* slot = Node(*row, "Medal", {0, 0}, {130, 150});
    auto* medal = slot->AddComponent<Medal>();
    GameObject* icon = Node(*slot, "Icon", {0, 10}, {120, 120});
    medal->icon = Paint(*icon, Color::White(), k.s.circle);
    GameObject* badge = Node(*slot, "Count", {40, -55}, {80, 50});
    // The badge overlaps the icon's lower corner. With its raycasts off, a tap there goes through
    // to the medal instead of stopping at the count.
    Paint(*badge, k.s.negative, k.s.button)->SetRaycastTarget(false);
    medal->countHolder = badge;
    medal->count = Label(*badge, "Text", "", 28, k.s.onButton);
    medal->button = slot->AddComponent<CustomButton>();
    slot->SetActive(false);
    profile.medals.emplace_back(medal);
  }
  // One bubble serves all the medals. It hangs on the box and not in the row, so the layout group
  // does not place it and it can be moved to the tapped medal.
  GameObject* bubble = Node(box, "MedalDescription", {0, 0}, {520, 120});
  // Raycasts stay on here, unlike on the panel behind, because the bubble is itself a button.
  Paint(*bubble, k.s.box, k.s.button);
  profile.medalDescriptionText = k.Line(*bubble, "Text", "", {0, 0}, {500, 110}, 32, k.s.text);
  profile.medalDescription = eng::ui::RectTransform::Of(*bubble);
  profile.medalDescriptionAnchoredOffset = {0, 140};
  bubble->SetActive(false);
  // A tap on the bubble puts it away.
  k.Closes(*bubble->AddComponent<CustomButton>(), *bubble);
}

// Makes the popup for the player's own profile or for someone else's. The send-gift popup is not
// linked here, as it does not exist yet; BuildProfileScreens does that afterwards.
Profile* BuildProfile(const Kit& k, GameObject& layer, ProfileScreens& out, bool own) {
  const PopupStyle& s = k.s;
  GameObject* root = ModalRoot(layer, "Profile", s);
  auto* profile = root->AddComponent<Profile>();
  GameObject* box = Box(*root, {1000, 1700}, s);
  // The whole box scrolls when medals make it taller than the screen allows.
  auto* scroll = box->AddComponent<eng::ui::ScrollRect>();
  scroll->SetAxes(false, true);
  scroll->SetContent(eng::ui::RectTransform::Of(*box));
  profile->scrollRect = scroll;
  profile->profilePanel = eng::ui::RectTransform::Of(*box);
  k.Line(*box, "Title", Names::Profile(), {0, 770}, {600, 90}, 54, s.text)->SetBold(true);
  k.Closes(*k.Cross(*box, "Close", {420, 770}, {100, 100}), *root);

  profile->avatar = k.Avatar(*box, "Avatar", {260, 520}, 300);
  profile->displayName = k.Line(*box, "Name", "", {-190, 600}, {520, 90}, 50, s.text);
  profile->displayName->SetBold(true);
  profile->level = k.Stat(*box, "Level", Names::ProfileLevelLabel(), {-190, 490});
  GameObject* idRow = Node(*box, "Id", {-190, 380}, {520, 90});
  Paint(*idRow, s.boxRaised, s.button)->SetRaycastTarget(false);
  profile->playerId = Label(*Node(*idRow, "Value", {40, 0}, {320, 80}), "Text", "", 36, s.text);
  CustomButton* copy = k.Button(*idRow, "Copy", Names::CopyId(), {-190, 0}, {130, 80}, s.neutral);
  copy->onClick().AddListener(eng::BindAlive(profile, &Profile::CopyUserId));

  profile->totalWins = k.Stat(*box, "Wins", Names::ProfileWinsLabel(), {230, 230});
  profile->score = k.Stat(*box, "Score", Names::ProfileScoreLabel(), {-230, 230});
  profile->rank = k.Stat(*box, "Rank", Names::ProfileRankLabel(), {230, 120});
  profile->maxScoreRecord =
      k.Stat(*box, "BestLeague", Names::ProfileBestLeagueLabel(), {-230, 120});
  profile->maxEventScoreRecord =
      k.Stat(*box, "BestEvent", Names::ProfileBestEventLabel(), {230, 10});

  GameObject* group = Node(*box, "Group", {0, -110}, {920, 130});
  Paint(*group, s.boxRaised, s.button);
  profile->groupHolder = group->AddComponent<CustomButton>();
  k.Line(*group, "Label", Names::ProfileGroupLabel(), {360, 0}, {180, 80}, 34, s.textMuted);
  profile->groupName = k.Line(*group, "Title", "", {20, 0}, {460, 90}, 42, s.text);
  // Left empty on purpose: only the place and the size are fixed here, and the node is handed out
  // for the badge widget.
  out.groupBadgeHolder = Node(*group, "Badge", {-360, 0}, {110, 110});
  // The group line starts hidden, as a reply can come without a Group.
  group->SetActive(false);

  BuildMedals(k, *box, *profile);

  CustomButton* gift =
      k.Button(*box, "SendGift", Names::SendGift(), {0, -560}, {520, 130}, s.positive);
  profile->sendGiftButton = gift;
  // For another player's profile these two buttons are never made, so their pointers in
  // ProfileScreens stay null and ownProfileOnly stays as the component made it.
  if (own) {
    out.changeAvatarButton =
        k.Button(*box, "ChangeAvatar", Names::ChangeAvatar(), {230, -560}, {420, 130}, s.neutral);
    out.changeNameButton = k.Button(*box, "ChangeName", Names::ChangeNameButton(), {-230, -560},
                                    {420, 130}, s.cautious);
    profile->ownProfileOnly = {&out.changeAvatarButton->gameObject(),
                               &out.changeNameButton->gameObject()};
  }
  return profile;
}

// Lays out the gift popup without wiring its submit button or fields: SendGiftPopup::Awake adds
// those listeners from the handles stored here. Renaming or dropping one of these assignments
// leaves its control without an effect, as null handles are skipped.
SendGiftPopup* BuildSendGift(const Kit& k, GameObject& layer) {
  const PopupStyle& s = k.s;
  using Type = eng::ui::InputField::ContentType;
  GameObject* root = ModalRoot(layer, "SendGift", s);
  auto* popup = root->AddComponent<SendGiftPopup>();
  GameObject* box = Box(*root, {940, 1180}, s);
  k.Line(*box, "Title", Names::SendGift(), {0, 500}, {600, 90}, 54, s.text)->SetBold(true);
  k.Closes(*k.Cross(*box, "Close", {390, 500}, {100, 100}), *root);
  popup->playerAvatar = k.Avatar(*box, "Avatar", {0, 300}, 220);
  popup->playerNameHolder = k.Line(*box, "Name", "", {0, 150}, {700, 80}, 44, s.text);
  popup->ownedCoinsDisplayer =
      k.Line(*box, "OwnedCoins", "", {200, 50}, {400, 70}, 34, s.textMuted);
  popup->ownedGemsDisplayer = k.Line(*box, "OwnedGems", "", {-200, 50}, {400, 70}, 34, s.textMuted);
  // The integer content type narrows what can be typed, but the popup still parses and checks the
  // text on submit.
  popup->coinAmount =
      k.Field(*box, "CoinAmount", Names::GiftCoinsHint(), {0, -80}, Type::IntegerNumber);
  popup->gemAmount =
      k.Field(*box, "GemAmount", Names::GiftGemsHint(), {0, -220}, Type::IntegerNumber);
  popup->submitButton =
      k.Button(*box, "Submit", Names::SendGift(), {0, -420}, {520, 130}, s.positive);
  return popup;
}

AvatarPanel* BuildAvatarPanel(const Kit& k, GameObject& layer) {
  const PopupStyle& s = k.s;
  GameObject* root = Filler(layer, "AvatarPanel");
  // Hidden before the component is added and the tiles are built, so the panel stays out of sight
  // until the change-avatar button activates it.
  root->SetActive(false);
  Paint(*root, s.box, nullptr);
  auto* panel = root->AddComponent<AvatarPanel>();
  k.Line(*root, "Title", Names::AvatarsTitle(), {0, 1120}, {700, 100}, 58, s.text)->SetBold(true);
  CustomButton* close = k.Cross(*root, "Close", {440, 1120}, {110, 110});
  close->onClick().AddListener(eng::BindAlive(panel, &AvatarPanel::ClosePanel));
  panel->selectedAvatar = k.Avatar(*root, "Selected", {280, 900}, 260);
  panel->coinDisplayer = k.Amount(*root, "Coins", {-250, 950}, false, nullptr);
  panel->gemDisplayer = k.Amount(*root, "Gems", {-250, 850}, true, nullptr);

  CustomButton* mine =
      k.Button(*root, "Inventory", Names::MyAvatarsTab(), {250, 700}, {460, 120}, s.neutral);
  CustomButton* shop =
      k.Button(*root, "Shop", Names::AvatarShopTab(), {-250, 700}, {460, 120}, s.cautious);
  // The two tabs share one grid. They only call the panel, which has to keep the marks below and
  // the tiles in step.
  mine->onClick().AddListener(eng::BindAlive(panel, &AvatarPanel::OpenInventory));
  shop->onClick().AddListener(eng::BindAlive(panel, &AvatarPanel::OpenShop));
  // The tab marks: which one shows decides the grid's content.
  panel->inventoryAvatarPanel = Node(mine->gameObject(), "On", {0, -70}, {300, 12});
  Paint(*panel->inventoryAvatarPanel, s.text, nullptr);
  panel->shopAvatarPanel = Node(shop->gameObject(), "On", {0, -70}, {300, 12});
  Paint(*panel->shopAvatarPanel, s.text, nullptr);

  // The fixed window onto the tiles: the mask clips them to it, and the content below moves inside
  // it, up and down only.
  GameObject* view = Node(*root, "Grid", {0, -420}, {960, 2000});
  view->AddComponent<eng::ui::RectMask>();
  // Fully transparent, yet it gives the view a graphic of its own, so a drag that starts in a gap
  // between tiles still has something to land on.
  Paint(*view, {0, 0, 0, 0}, nullptr);
  auto* scroll = view->AddComponent<eng::ui::ScrollRect>();
  scroll->SetAxes(false, true);
  GameObject* content = eng::ui::CreateUiObject(*view, "Tiles");
  auto* rect = eng::ui::RectTransform::Of(*content);
  // Anchored and pivoted at the top centre, so the content grows downwards and its first row stays
  // at the top whatever its height.
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  rect->SetPivot({0.5f, 1});
  // The height starts at zero because the size fitter below sets it from the grid. With all 24
  // tiles showing, eight rows of 320 and seven gaps of 30 make 2770, more than the view's 2000, so
  // the list scrolls.
  rect->SetSizeDelta({960, 0});
  auto* grid = content->AddComponent<eng::ui::GridLayoutGroup>();
  grid->SetCellSize({kTile, kTile + 60});
  grid->SetSpacing({40, 30});
  grid->SetConstraint(eng::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  // Three columns of 260 with two gaps of 40 take 860 of the 960 width. A fourth would need 1160
  // and be cut off by the mask.
  grid->SetConstraintCount(3);
  grid->SetChildAlignment(eng::ui::TextAnchor::UpperCenter);
  content->AddComponent<eng::ui::ContentSizeFitter>()->SetVerticalFit(
      eng::ui::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(rect);
  panel->avatarScrollRect = scroll;
  panel->content = rect;
  panel->avatarLayout = grid;
  panel->canvas = eng::ui::RectTransform::Of(layer);
  // Tiles are made up front and hidden; the panel gets them through avatarHolders in grid order,
  // to fill and show as needed.
  for (int i = 0; i < kAvatarTiles; ++i) {
    GameObject* tile = Node(*content, "Tile", {0, 0}, {kTile, kTile + 60});
    eng::ui::Image* background = Paint(*tile, s.boxRaised, s.button);
    tile->AddComponent<CustomButton>();
    GameObject* frame = Node(*tile, "Frame", {0, 30}, {200, 200});
    Paint(*frame, s.cautious, s.circle)->SetRaycastTarget(false);
    auto* picture = Node(*frame, "Picture", {0, 0}, {186, 186})->AddComponent<eng::ui::RawImage>();
    picture->SetRaycastTarget(false);
    // On the tile itself, so the tile's button takes the taps.
    auto* holder = tile->AddComponent<AvatarHolder>();
    holder->avatar = picture;
    holder->Background = background;
    holder->info = Label(*Node(*tile, "Info", {0, -120}, {240, 60}), "Text", "", 34, s.text);
    // The price row has the same place and size as the info text above, so a tile should show one
    // or the other, not both.
    GameObject* priceRow = Node(*tile, "Price", {0, -120}, {240, 60});
    holder->price = Label(*Node(*priceRow, "Amount", {-30, 0}, {150, 60}), "Text", "", 34, s.text);
    GameObject* currency = Node(*priceRow, "Currency", {70, 0}, {54, 54});
    holder->currencyTexture = currency->AddComponent<eng::ui::RawImage>();
    tile->SetActive(false);
    panel->avatarHolders.emplace_back(holder);
  }
  panel->emptyListText =
      &k.Line(*root, "Empty", Names::NoAvatarsToShow(), {0, 300}, {800, 100}, 40, s.textMuted)
           ->gameObject();

  // The confirmation is a child of the panel and is made after the grid, so it draws over the
  // tiles and disappears with the panel.
  GameObject* confirmRoot = ModalRoot(*root, "Confirm", s);
  GameObject* confirmBox = Box(*confirmRoot, {860, 900}, s);
  k.Line(*confirmBox, "Question", Names::BuyAvatarQuestion(), {0, 350}, {760, 90}, 46, s.text);
  panel->confirmingAvatarImage = k.Avatar(*confirmBox, "Avatar", {0, 130}, 260);
  GameObject* price = Node(*confirmBox, "Price", {0, -80}, {400, 90});
  panel->confirmingPurchasePrice =
      Label(*Node(*price, "Amount", {-40, 0}, {220, 80}), "Text", "", 44, s.text);
  panel->confirmingPurchaseCurrency =
      Node(*price, "Currency", {100, 0}, {70, 70})->AddComponent<eng::ui::RawImage>();
  // "Free" lies over the amount and the currency picture. It is kept as an object of its own so
  // that it can be switched on in their place.
  panel->confirmingPurchasePriceIsFree =
      &k.Line(*price, "Free", Names::Free(), {0, 0}, {300, 80}, 44, s.positive)->gameObject();
  panel->confirmButton =
      k.Button(*confirmBox, "Buy", Names::Buy(), {190, -300}, {340, 120}, s.positive);
  k.Closes(*k.Button(*confirmBox, "Cancel", Names::Cancel(), {-190, -300}, {340, 120}, s.negative),
           *confirmRoot);
  // This popup has no class of its own, so it takes the plain PopupBehaviour that SendGiftPopup
  // derives from; AvatarPanel drives its contents through the handles.
  confirmRoot->AddComponent<PopupBehaviour>();
  panel->confirmPanel = confirmRoot;
  // A style without a currency sprite is allowed: the texture is then left unset instead of
  // reading through null.
  if (s.coin) panel->coinTexture = s.coin->texture;
  if (s.gem) panel->gemTexture = s.gem->texture;
  return panel;
}

ChangeName* BuildRename(const Kit& k, GameObject& layer, ProfileScreens& out) {
  const PopupStyle& s = k.s;
  GameObject* root = ModalRoot(layer, "ChangeName", s);
  auto* popup = root->AddComponent<ChangeName>();
  GameObject* box = Box(*root, {940, 980}, s);
  eng::ui::Text* title =
      k.Line(*box, "Title", Names::ChangeNameTitle(), {0, 400}, {700, 90}, 52, s.text);
  title->SetBold(true);
  // No Closes here, unlike the other popups: the exit button is handed to ChangeName, which may
  // have to refuse or add to the closing.
  popup->exitButton = k.Cross(*box, "Exit", {390, 400}, {100, 100});
  popup->title = title;
  popup->displayName = k.Field(*box, "Name", Names::NameHint(), {0, 220},
                               eng::ui::InputField::ContentType::Standard);
  popup->whatWentWrong = k.Line(*box, "WhatWentWrong", "", {0, 110}, {820, 80}, 34, s.negative);
  GameObject* price = Node(*box, "Price", {0, 0}, {500, 90});
  k.Line(*price, "Label", Names::RenamePriceLabel(), {150, 0}, {200, 80}, 36, s.textMuted);
  GameObject* coin = nullptr;
  popup->price = k.Amount(*price, "Cost", {-60, 0}, false, &coin);
  popup->coinImage = coin;
  // Shares the spot of the cost, so a free rename shows this in place of the coin and the amount.
  popup->free =
      &k.Line(*price, "Free", Names::Free(), {-60, 0}, {260, 80}, 40, s.positive)->gameObject();
  popup->priceHolder = price;
  popup->submitButton =
      k.Button(*box, "Submit", Names::SubmitName(), {0, -170}, {520, 130}, s.positive);
  out.supportButton = k.Button(*box, "Support", Names::Support(), {0, -350}, {360, 100}, s.neutral);
  // The hint is a child of the layer, not of the popup, so it is shown and hidden separately.
  // Being made after the popup, it is drawn above it.
  GameObject* hint = Node(layer, "TutorialHint", {0, -600}, {900, 140});
  Paint(*hint, s.cautious, s.button);
  k.Line(*hint, "Text", Names::FirstGameHint(), {0, 0}, {860, 120}, 40, s.onButton);
  k.Closes(*hint->AddComponent<CustomButton>(), *hint);
  hint->SetActive(false);
  popup->tutorialHint = hint;
  return popup;
}

}  // namespace

// Without ownAccount, the avatars, rename, change and support pointers in the result stay null, so
// callers must check them. The profile, the gift popup and the badge holder are always set.
ProfileScreens BuildProfileScreens(GameObject& layer, const PopupStyle& style, bool ownAccount) {
  const Kit k{style};
  ProfileScreens out;
  // Drawn in this order: the profile, then the panel and popups it opens above it.
  out.profile = BuildProfile(k, layer, out, ownAccount);
  if (ownAccount) out.avatars = BuildAvatarPanel(k, layer);
  out.sendGift = BuildSendGift(k, layer);
  out.profile->sendGiftPopup = out.sendGift;
  // The change buttons used below exist only because BuildProfile got the same ownAccount flag;
  // the two conditions must stay the same or these lines read null pointers.
  if (ownAccount) {
    out.rename = BuildRename(k, layer, out);
    out.rename->profile = out.profile;
    out.avatars->profile = out.profile;
    out.changeAvatarButton->onClick().AddListener(
        eng::BindAlive(out.avatars, [](AvatarPanel* a) { a->gameObject().SetActive(true); }));
    out.changeNameButton->onClick().AddListener(
        eng::BindAlive(out.rename, &ChangeName::OpenNameChangePanel, false));
  }
  return out;
}

}  // namespace brimble

/*
 * Colours the disc by avatar id and toggles the crown, keeping both values even when a widget is
 * unset.
 */
#include "match/engine/seat_avatar.h"

#include <string>

namespace brimble {
namespace {

constexpr uint32_t kDiscColours[] = {0x5B8DEFff, 0xEF6F5Bff, 0x4CC38Aff, 0xB57BEEff,
                                     0xF2B33Dff, 0x3FC1D9ff, 0xE86FB0ff, 0x8C9BB5ff};

}  // namespace

void PlaceholderAvatar::SetAvatar(int avatarId, std::optional<int> crownId) {
  avatarId_ = avatarId;
  constexpr int n = sizeof(kDiscColours) / sizeof(kDiscColours[0]);
  // The second modulo brings negative ids into range: with 8 colours, -3 % 8 is -3, adding 8 gives
  // 5, and index 5 is used.
  int k = ((avatarId % n) + n) % n;
  if (eng::ui::Image* d = disc.get()) d->SetColor(eng::ui::Color::FromRgba(kDiscColours[k]));
  if (eng::ui::Text* t = label.get()) t->SetText(std::to_string(avatarId));
  SetCrown(crownId);
}

void PlaceholderAvatar::SetCrown(std::optional<int> crownId) {
  crownId_ = crownId;
  if (eng::GameObject* c = crown.get()) c->SetActive(crownId.has_value());
}

}  // namespace brimble

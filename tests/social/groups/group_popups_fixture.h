#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/shapes.h"
#include "foundation/state/prefs_records.h"
#include "social/groups/group_popups_view.h"
#include "tests/social/groups/groups_fixture.h"

namespace brimble::testing {

// The group manager with its popups as the menu wires them (details, create and edit with the
// badge editor, search, member options and their confirmation), the device's clipboard being
// the fake device's. Badge art has icons 1 to 3 so the editor has something to choose.
class GroupPopupsFixture : public GroupsFixture {
 protected:
  void SetUp() override {
    GroupsFixture::SetUp();
    prefs.StoreGameData(data->GameData);  // the group price is read from it
    auto art = std::make_shared<BadgeSprites>();
    for (int32_t id : {1, 2, 3}) {
      art->iconSprites.push_back({id, eng::render::CircleSprite(10 + id)});
      art->frameSprites.push_back({id, eng::render::CircleSprite(20 + id)});
    }
    eng::Engine::ConstructionScope building(engine);
    popups = BuildGroupPopups(*menu, art, style, &device);
    popups.editor->errorHandler = popup;
    popups.options->errorHandler = popup;
    groups->groupDetailsPopup = popups.details;
    groups->editGroupDetailsPopup = popups.editor;
    groups->groupSearchPopup = popups.search;
    groups->playerOptionsController = popups.options;
  }

  static void Tap(eng::ui::Button* button) {
    ASSERT_NE(button, nullptr);
    eng::ui::PointerEventData e;
    button->OnPointerClick(e);
  }
  static bool Shown(const eng::Component* part) {
    return part && part->gameObject().activeInHierarchy();
  }
  static bool Shown(const eng::GameObject* part) { return part && part->activeInHierarchy(); }

  // Opens a group's details and waits for them.
  void OpenDetails(int64_t groupId) {
    groups->RequestGroupDetails(groupId);
    ASSERT_TRUE(RunUntil([&] {
      return details()->groupData() && details()->groupData()->Id == groupId &&
             Shown(details()->title.get());
    }));
  }
  GroupDetailsPopup* details() const { return popups.details; }
  // The member rows shown, top first.
  std::vector<GroupMember*> Members() const {
    std::vector<GroupMember*> rows;
    for (const auto& r : details()->objectPooler->objects)
      if (r && r->gameObject().activeSelf())
        rows.push_back(r->gameObject().GetComponent<GroupMember>());
    return rows;
  }
  GroupMember* MemberRow(int64_t id) const {
    for (GroupMember* row : Members())
      if (row->memberData() && row->memberData()->Id == id) return row;
    return nullptr;
  }
  // The option buttons showing: "profile kick promote demote delete report", "-" for hidden.
  std::string Options() const {
    const GroupPlayerOptions& o = *popups.optionsPopup;
    if (!Shown(&o)) return "closed";
    std::string s;
    for (const auto* b : {&o.openProfileButton, &o.kickButton, &o.promoteButton, &o.demoteButton,
                          &o.deleteMessageButton, &o.reportMessageButton})
      s += Shown(b->get()) ? '+' : '-';
    return s;
  }
  // The confirmation's question, or "closed".
  std::string Question() const {
    const ConfirmationPopup& c = *popups.confirmation;
    return Shown(&c) ? c.confirmationTextHolder->text() : "closed";
  }
  void ConfirmQuestion() { Tap(popups.confirmation->confirmButton.get()); }

  // Requests the client sent to a group route, their bodies as JSON.
  std::vector<nlohmann::json> Sent(const std::string& path) const {
    std::vector<nlohmann::json> bodies;
    for (const auto& r : server.requests("POST", "/" + path))
      bodies.push_back(nlohmann::json::parse(r.body, nullptr, false));
    return bodies;
  }

  GroupPopupParts popups;
};

}  // namespace brimble::testing

/*
 * Shows a long list with a fixed pool of rows, of which a sliding window is active, and animates
 * appends and removals one at a time. BeginInitialize resets everything, AssignInitialData fills
 * the rows, and after one automatic layout DisableSizeHelpers freezes their positions; from then
 * on the code places rows itself. Update slides the window. A request that arrives while the list
 * is busy waits in animationsQueue_, and the end of each size tween calls DequeAnimations to start
 * the next. Callbacks carry generation_, so those of an earlier list are ignored.
 */
#include "foundation/ui/lists/expandable_object_pooling_for_scroll.h"

#include <algorithm>
#include <memory>

#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/extensions/input_getter.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {
namespace {

using eng::ui::RectTransform;

// Gives -1 for a row that is not in the list. A null row matches the first handle whose object is
// gone.
template <class List>
int IndexOf(const List& list, const RectTransform* row) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == row) return static_cast<int>(i);
  return -1;
}

template <class List>
void Erase(List& list, const RectTransform* row) {
  std::erase_if(list, [row](const auto& h) { return h.get() == row; });
}

// Empty when the row is missing, has no GroupEventRow or shows no event, so such rows never match
// a requested id.
std::optional<int64_t> EventIdOf(const RectTransform* row) {
  if (!row) return std::nullopt;
  auto* event = row->gameObject().GetComponent<GroupEventRow>();
  return event ? event->Id() : std::nullopt;
}

}  // namespace

// ---- state -----------------------------------------------------------------------------------

std::vector<RectTransform*> ExpandableObjectPoolingForScroll::objectsWithData() const {
  // Rows that were destroyed stay in the result as null, which keeps the positions equal to those
  // in the list.
  std::vector<RectTransform*> out;
  for (const auto& h : objectsWithData_) out.push_back(h.get());
  return out;
}

std::vector<RectTransform*> ExpandableObjectPoolingForScroll::activeObjects() const {
  std::vector<RectTransform*> out;
  for (const auto& h : activeObjects_) out.push_back(h.get());
  return out;
}

// The pointer leads into objectIdentifier_ and holds only until that list is changed, as
// StartAppend does when it moves a row to the back.
ObjectPoolingData* ExpandableObjectPoolingForScroll::Find(const RectTransform* row) {
  for (ObjectPoolingData& d : objectIdentifier_)
    if (d.Obj.get() == row) return &d;
  return nullptr;
}

bool ExpandableObjectPoolingForScroll::ShowsData(const RectTransform* row) const {
  return IndexOf(objectsWithData_, row) >= 0;
}

bool ExpandableObjectPoolingForScroll::IsOnScreen(const RectTransform* row) const {
  auto* area = displayArea.get();
  return area && pooling::IsOnScreen(row, *area);
}

float ExpandableObjectPoolingForScroll::spacing() const {
  auto* layout = verticalLayoutGroup.get();
  return layout ? layout->spacing() : 0.0f;
}

void ExpandableObjectPoolingForScroll::SetAutomaticLayout(bool on) {
  if (auto* layout = verticalLayoutGroup.get()) layout->SetEnabled(on);
  if (auto* fitter = contentSizeFitter.get()) fitter->SetEnabled(on);
}

void ExpandableObjectPoolingForScroll::SetScrollEnabled(bool enabled) {
  auto* c = content.get();
  if (!c) return;
  if (auto* scroll = c->gameObject().GetComponentInParent<eng::ui::ScrollRect>(true))
    scroll->SetEnabled(enabled);
}

// ---- first layout ----------------------------------------------------------------------------

void ExpandableObjectPoolingForScroll::BeginInitialize() {
  // Must come before the kill: killing runs the tween's end handler, which compares generations
  // and would otherwise work on the list being torn down and start queued requests.
  ++generation_;
  eng::Tween running = activeTween_;
  activeTween_ = {};
  running.Kill();
  for (ObjectPoolingData& row : objectIdentifier_)
    if (auto* r = row.Obj.get()) EndFades(*r, false);
  // StartRemoval switched scrolling off, and its end handler no longer passes the generation
  // check, so scrolling has to come back here.
  if (isPlayingRemoveAnimation_) SetScrollEnabled(true);
  isPlayingRemoveAnimation_ = false;
  parked_.clear();
  animationsQueue_.clear();
  removedObjectIndex_ = 0;
  objectIdentifier_.clear();
  // The callback has to be set again before AssignInitialData, which otherwise shows the rows
  // without filling them.
  AssignDataToObject = nullptr;
  StopTask(layoutTask_);
  layoutPending_ = false;
}

void ExpandableObjectPoolingForScroll::AssignInitialData() {
  SetAutomaticLayout(true);
  objectsWithData_.clear();
  activeObjects_.clear();
  auto* c = content.get();
  // The whole pool is hidden and moved under the content first; rows beyond the available count
  // simply stay hidden.
  for (ObjectPoolingData& row : objectIdentifier_) {
    auto* r = row.Obj.get();
    if (!r) continue;
    r->gameObject().SetActive(false);
    if (c) r->SetParent(&c->gameObject(), false);
  }
  int n = static_cast<int>(objectIdentifier_.size());
  // A count of 30 with a pool of 20 gives 20, and a negative count gives 0.
  if (maximumObjectsAvailable_) n = std::clamp(*maximumObjectsAvailable_, 0, n);
  for (int i = 0; i < n; ++i) {
    ObjectPoolingData& row = objectIdentifier_[static_cast<size_t>(i)];
    row.Id = i + 1;
    if (AssignDataToObject) AssignDataToObject(row);
    auto* r = row.Obj.get();
    if (!r) continue;
    objectsWithData_.push_back(r);
    r->gameObject().SetActive(true);
    r->SetAsLastSibling();
  }
  // The layout places the rows when this frame is drawn; they are fixed from the next one.
  layoutPending_ = true;
  // Cancels the pass of an earlier call, so calling twice within a frame freezes the layout once.
  StopTask(layoutTask_);
  DisableSizeHelpersAfterLayout();
}

void ExpandableObjectPoolingForScroll::DisableSizeHelpersAfterLayout() {
  // Right after the frame's drawing, where the layout has placed the rows: the next frame
  // already sees them fixed.
  layoutTask_ = UiExtensions::DelayTask(
      *this, [this] { DisableSizeHelpers(); }, eng::EndOfFrame{});
}

void ExpandableObjectPoolingForScroll::DisableSizeHelpers() {
  // Cleared first, because DequeAnimations at the end starts nothing while a layout is pending.
  layoutPending_ = false;
  SetAutomaticLayout(false);
  // The height is read here because the layout has just set it.
  if (auto* c = content.get()) c->SetAnchoredPosition({c->anchoredPosition().x, c->rect().height});
  activeObjects_.clear();
  for (const auto& h : objectsWithData_)
    if (auto* r = h.get(); r && r->gameObject().activeSelf()) activeObjects_.push_back(h);
  // Rows are dropped from the front, so the window starts out at the end of the list.
  while (static_cast<int>(activeObjects_.size()) > kMaximumActiveObjects) {
    if (auto* r = activeObjects_.front().get()) r->gameObject().SetActive(false);
    activeObjects_.erase(activeObjects_.begin());
  }
  // Rows change parent with their world position kept, so they stay where the layout put them.
  // Hidden pool rows move as well.
  if (auto* holder = objectHolder.get())
    for (ObjectPoolingData& row : objectIdentifier_)
      if (auto* r = row.Obj.get()) r->SetParent(&holder->gameObject(), true);
  DequeAnimations();  // requests that came while the layout was pending
}

void ExpandableObjectPoolingForScroll::OnEnable() {
  // A list hidden before its first layout settled finishes it once shown again.
  if (layoutPending_ && !layoutTask_.IsRunning()) DisableSizeHelpersAfterLayout();
}

// ---- window of active rows -------------------------------------------------------------------

void ExpandableObjectPoolingForScroll::Update() {
  if (objectIdentifier_.empty()) return;
  if (activeTween_.IsActive() && InputGetter::IsScreenTouched(engine())) {
    // Completing the tween runs its end handler, which overwrites activeTween_, so the call is
    // made through a copy.
    eng::Tween running = activeTween_;  // its end starts the next request
    running.Complete();
  }
  MoveWindow();
}

// Shifts the window when its outermost row comes on screen and the list goes on beyond it. With
// rows 10 to 20 active, sliding up shows 9 and hides 20, then shows 8 and hides 19, for up to
// kWindowStep rows. Sliding down shows 21 and hides 10. Each step swaps one row for another, so
// the window keeps its size.
void ExpandableObjectPoolingForScroll::MoveWindow() {
  if (static_cast<int>(activeObjects_.size()) <= kMovingWindowMinimum) return;
  if (objectsWithData_.empty()) return;
  RectTransform* f = activeObjects_.front().get();
  RectTransform* l = activeObjects_.back().get();
  bool slideUp = IsOnScreen(f) && f != objectsWithData_.front().get();
  bool slideDown = !slideUp && IsOnScreen(l) && l != objectsWithData_.back().get();
  int fi = IndexOf(objectsWithData_, f), li = IndexOf(objectsWithData_, l);
  // A window edge that no longer shows data has no neighbours to slide to.
  if (fi < 0 || li < 0) return;
  int count = static_cast<int>(objectsWithData_.size());
  auto swap = [this](RectTransform* hide, RectTransform* show, bool atStart) {
    if (hide) hide->gameObject().SetActive(false);
    Erase(activeObjects_, hide);
    if (!show) return;
    show->gameObject().SetActive(true);
    if (atStart)
      activeObjects_.insert(activeObjects_.begin(), show);
    else
      activeObjects_.push_back(show);
  };
  if (slideUp) {
    for (int k = 1; k <= kWindowStep; ++k) {
      // Stops at the start of the list, so fewer rows than kWindowStep may be swapped.
      if (fi - k < 0 || li - (k - 1) < 0) break;
      swap(objectsWithData_[static_cast<size_t>(li - (k - 1))].get(),
           objectsWithData_[static_cast<size_t>(fi - k)].get(), true);
    }
  } else if (slideDown) {
    for (int k = 1; k <= kWindowStep; ++k) {
      if (li + k >= count || fi + (k - 1) >= count) break;
      swap(objectsWithData_[static_cast<size_t>(fi + (k - 1))].get(),
           objectsWithData_[static_cast<size_t>(li + k)].get(), false);
    }
  }
}

// ---- requests --------------------------------------------------------------------------------

bool ExpandableObjectPoolingForScroll::Busy() const {
  // Covers the wait for the first layout as well as both animations; requests made in these times
  // are queued.
  return layoutPending_ || isPlayingRemoveAnimation_ || activeTween_.IsActive();
}

void ExpandableObjectPoolingForScroll::AddNewObject() {
  if (Busy()) {
    // An empty entry in the queue means an append; a removal is queued as its event id.
    animationsQueue_.push_back(std::nullopt);
    return;
  }
  StartAppend();
}

void ExpandableObjectPoolingForScroll::RemoveObject(int64_t eventId) {
  if (Busy()) {
    animationsQueue_.push_back(eventId);
    return;
  }
  StartRemoval(eventId);
}

// Empties the list but keeps the pool, the queue and a running tween. With no data and no removed
// id left, the next append gets id 1.
void ExpandableObjectPoolingForScroll::ClearData() {
  objectsWithData_.clear();
  activeObjects_.clear();
  removedObjectIndex_ = 0;
  for (ObjectPoolingData& row : objectIdentifier_)
    if (auto* r = row.Obj.get()) r->gameObject().SetActive(false);
}

// Returns true only if it started a tween, whose end will fetch the next request. On false nothing
// has changed, and DequeAnimations goes on by itself.
bool ExpandableObjectPoolingForScroll::StartAppend() {
  if (!maximumObjectsAvailable_) return false;
  RectTransform* c = content.get();
  if (!c || objectIdentifier_.empty()) return false;
  // A row that shows nothing, else the oldest one.
  size_t pick = 0;
  bool reused = true;
  for (size_t i = 0; i < objectIdentifier_.size(); ++i) {
    if (!ShowsData(objectIdentifier_[i].Obj.get())) {
      pick = i;
      reused = false;
      break;
    }
  }
  RectTransform* r = objectIdentifier_[pick].Obj.get();
  if (!r) return false;
  ++*maximumObjectsAvailable_;

  // The row goes below the last one that shows data; an empty list starts at its top.
  RectTransform* p = objectsWithData_.empty() ? nullptr : objectsWithData_.back().get();
  bool previousShows = p ? IsOnScreen(p) : true;
  ObjectPoolingData* previous = p ? Find(p) : nullptr;
  // Ids do not go back after a removal: with rows 1 to 5 and row 5 removed, the last row has 4 but
  // removedObjectIndex_ is 5, so the new row gets 6.
  int id = std::max(removedObjectIndex_, previous ? previous->Id : 0) + 1;

  // Copied because the erase destroys the entry. Moving it to the back keeps the oldest row in
  // front, where the next reuse finds it.
  ObjectPoolingData moved = objectIdentifier_[pick];
  objectIdentifier_.erase(objectIdentifier_.begin() + static_cast<std::ptrdiff_t>(pick));
  objectIdentifier_.push_back(moved);
  ObjectPoolingData& row = objectIdentifier_.back();

  // Measured before the new data arrives, since that can change the height; AppendEnded needs the
  // difference.
  float oldHeight = r->rect().height;
  // A fade-out still running on this row would hide it on completion, after it has been given new
  // data.
  EndFades(*r, false);
  row.Id = id;
  if (AssignDataToObject) AssignDataToObject(row);
  r->gameObject().SetActive(previousShows);
  Erase(objectsWithData_, r);
  Erase(activeObjects_, r);
  objectsWithData_.push_back(r);

  float gap = spacing();
  // Anchored at the top left, so y runs from 0 at the top to negative values further down.
  r->SetAnchors({0, 1}, {0, 1});
  float height = r->rect().height;
  eng::ui::Vec2 position;
  float width;
  if (p && p != r) {
    eng::ui::Vec2 at = p->anchoredPosition();
    // With the previous row at y = -100, 80 high and pivot 0.5, its bottom is -140. A gap of 10
    // and a new row 60 high with pivot 0.5 then give y = -140 - 10 - 30 = -180.
    float bottom = at.y - p->rect().height * p->pivot().y;
    width = p->rect().width;
    position = {at.x, bottom - gap - height * (1 - r->pivot().y)};
  } else {
    eng::ui::RectOffset pad =
        verticalLayoutGroup ? verticalLayoutGroup->padding() : eng::ui::RectOffset{};
    RectTransform* holder = objectHolder.get();
    // Without a previous row, the padding of the disabled layout group is applied by hand to the
    // width and the position.
    width =
        (holder ? holder->rect().width : c->rect().width) - static_cast<float>(pad.horizontal());
    position = {pad.left + width * r->pivot().x, -pad.top - height * (1 - r->pivot().y)};
  }
  r->SetSizeDelta({width, height});
  r->SetAnchoredPosition(position);
  int extra = static_cast<int>(height - oldHeight);

  eng::ui::Vec2 size = c->sizeDelta();
  // The first row has no neighbour above, so no gap is added.
  float grow = p ? height + gap : height;
  activeTween_ = eng::ui::DoSizeDelta(*c, {size.x, size.y + grow}, animationDuration_);
  eng::Handle<RectTransform> handle(r);
  int generation = generation_;
  activeTween_.OnKill(eng::BindAlive(
      this, [handle, reused, extra, generation](ExpandableObjectPoolingForScroll* self) {
        if (self->generation_ == generation) self->AppendEnded(handle, reused, extra);
      }));
  // If the previous row is off screen, the new one stays hidden and outside the window until
  // MoveWindow reaches it.
  if (previousShows) {
    activeObjects_.push_back(r);
    FadeIn(*r);
  }
  r->SetAsLastSibling();
  return true;
}

void ExpandableObjectPoolingForScroll::AppendEnded(eng::Handle<RectTransform> row, bool reused,
                                                   int extra) {
  if (RectTransform* r = row.get()) {
    EndFades(*r, true);
    if (reused) {
      // The reused row left the top of the list: close the space it took there.
      float shift = r->rect().height + spacing() - static_cast<float>(extra);
      if (auto* holder = objectHolder.get())
        holder->SetAnchoredPosition(holder->anchoredPosition() + eng::ui::Vec2{0, shift});
      if (auto* c = content.get()) c->SetSizeDelta(c->sizeDelta() - eng::ui::Vec2{0, shift});
    }
  }
  DequeAnimations();
}

// Returns true only if a tween was started. An id found just on an emptied row counts as already
// removed and is not logged; the log line is for ids that no pool row carries.
bool ExpandableObjectPoolingForScroll::StartRemoval(int64_t eventId) {
  // A row that shows the event, else one that showed it and has been emptied since.
  RectTransform* r = nullptr;
  bool withData = false;
  for (ObjectPoolingData& row : objectIdentifier_) {
    RectTransform* candidate = row.Obj.get();
    if (EventIdOf(candidate) != eventId) continue;
    if (ShowsData(candidate)) {
      r = candidate;
      withData = true;
      break;
    }
    if (!r) r = candidate;
  }
  if (!r) {
    eng::Log::Info(kPooledObjectNotFound);
    return false;
  }
  if (!withData) return false;
  RectTransform* c = content.get();
  if (!c) return false;
  ObjectPoolingData* data = Find(r);
  // Keeps the highest id removed so far, from which StartAppend continues counting.
  removedObjectIndex_ = std::max(removedObjectIndex_, data ? data->Id : 0);
  FadeOut(*r);

  // Puts the rows in event order, so that those from the removed row's index onwards are the ones
  // below it. Rows without an event id sort first, and equal ones keep their order.
  std::stable_sort(
      objectsWithData_.begin(), objectsWithData_.end(),
      [](const auto& a, const auto& b) { return EventIdOf(a.get()) < EventIdOf(b.get()); });
  // The removed row and those below it keep their places on screen while the rows above close in.
  parked_.clear();
  // Looked up while the row is still in the list; it is erased further down, after the parking.
  int index = IndexOf(objectsWithData_, r);
  if (auto* area = displayArea.get(); area && index >= 0) {
    for (size_t i = static_cast<size_t>(index); i < objectsWithData_.size(); ++i) {
      if (RectTransform* below = objectsWithData_[i].get()) {
        below->SetParent(&area->gameObject(), true);
        parked_.push_back(below);
      }
    }
  }

  eng::ui::Vec2 size = c->sizeDelta();
  activeTween_ =
      eng::ui::DoSizeDelta(*c, {size.x, size.y - r->rect().height - spacing()}, animationDuration_);
  isPlayingRemoveAnimation_ = true;
  eng::Handle<RectTransform> handle(r);
  int generation = generation_;
  // The handler is tied to the kill, and the generation is captured by value so that it can be
  // compared with the current one when the tween ends.
  activeTween_.OnKill(
      eng::BindAlive(this, [handle, generation](ExpandableObjectPoolingForScroll* self) {
        if (self->generation_ == generation) self->RemovalEnded(handle);
      }));
  // The row leaves the list's data but stays in the pool for a later append.
  Erase(activeObjects_, r);
  Erase(objectsWithData_, r);
  // Scrolling stays off while rows are parked outside their holder; RemovalEnded turns it on
  // again.
  SetScrollEnabled(false);
  return true;
}

void ExpandableObjectPoolingForScroll::RemovalEnded(eng::Handle<RectTransform> row) {
  // World positions are kept, so the parked rows do not jump when they return.
  if (auto* holder = objectHolder.get())
    for (auto& h : parked_)
      if (RectTransform* r = h.get()) r->SetParent(&holder->gameObject(), true);
  parked_.clear();
  isPlayingRemoveAnimation_ = false;
  SetScrollEnabled(true);
  if (RectTransform* r = row.get()) EndFades(*r, true);  // hidden and opaque again, ready for reuse
  DequeAnimations();
}

void ExpandableObjectPoolingForScroll::DequeAnimations() {
  // The tween that led here has ended; it is dropped before a new request stores its own.
  activeTween_ = {};
  isPlayingRemoveAnimation_ = false;
  // A request that finds nothing to do hands over to the next one.
  while (!animationsQueue_.empty() && !layoutPending_) {
    // A longer queue plays faster: 12 waiting requests give 0.1 s each and 25 give 0.02 s. Fewer
    // than six leave the duration as it is. The count includes the request about to start.
    int queued = static_cast<int>(animationsQueue_.size());
    if (queued >= 21)
      animationDuration_ = 0.02f;
    else if (queued >= 11)
      animationDuration_ = 0.1f;
    else if (queued >= 6)
      animationDuration_ = 0.2f;
    std::optional<int64_t> next = animationsQueue_.front();
    animationsQueue_.pop_front();
    // Leaves the loop at the first request that starts a tween, since that tween's end calls this
    // method again.
    if (next ? StartRemoval(*next) : StartAppend()) return;
  }
}

// ---- fades -----------------------------------------------------------------------------------

void ExpandableObjectPoolingForScroll::FadeIn(RectTransform& row) {
  for (eng::ui::Graphic* g : eng::ui::GraphicsUnder(row.gameObject())) {
    // Ends an earlier fade first, so that two tweens do not drive the same alpha.
    eng::ui::KillTweens(*g);
    g->SetAlpha(0);
    eng::ui::DoFade(*g, 1, animationDuration_);
  }
}

void ExpandableObjectPoolingForScroll::FadeOut(RectTransform& row) {
  std::vector<eng::ui::Graphic*> graphics = eng::ui::GraphicsUnder(row.gameObject());
  // Without graphics no fade would ever complete, so the row is hidden at once.
  if (graphics.empty()) {
    row.gameObject().SetActive(false);
    return;
  }
  // Shared by the callbacks of all graphics: with three of them, the third to finish brings it to
  // 0 and hides the row.
  auto remaining = std::make_shared<int>(static_cast<int>(graphics.size()));
  eng::Handle<RectTransform> handle(&row);
  for (eng::ui::Graphic* g : graphics) {
    eng::ui::KillTweens(*g);
    g->SetAlpha(1);
    eng::Handle<eng::ui::Graphic> graphic(g);
    eng::ui::DoFade(*g, 0, animationDuration_).OnComplete([graphic, handle, remaining] {
      // Each graphic becomes opaque again after its fade, so a later reuse does not start out
      // invisible.
      if (auto* gr = graphic.get()) gr->SetAlpha(1);
      if (--*remaining == 0)
        if (auto* r = handle.get()) r->gameObject().SetActive(false);
    });
  }
}

// With complete set, the fades jump to their end and their callbacks run, which for a fade-out
// hides the row. Otherwise they are dropped where they stand and the alpha is set to 1 by hand.
void ExpandableObjectPoolingForScroll::EndFades(RectTransform& row, bool complete) {
  for (eng::ui::Graphic* g : eng::ui::GraphicsUnder(row.gameObject())) {
    eng::ui::KillTweens(*g, complete);
    if (!complete) g->SetAlpha(1);
  }
}

}  // namespace brimble

/*
 * Steps coroutine tasks from a list of entries, each with a task, an owner and a shared state.
 * Start runs a task to its first wait; RunPhase then resumes those whose innermost coroutine waits
 * for that phase and whose wait predicate holds. Stopping marks the state and ends the frames,
 * while the entry itself is erased later. Resumed tasks and frame destructors may call back into
 * the scheduler, so running_, inPhase_ and releasing_ hold off that erasure until the list is
 * idle.
 */
#include "engine/core/task.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/frame_clock.h"
#include "engine/core/log.h"

namespace eng {

namespace {
// Slack for rounding: ten steps of 0.1 add up to 0.9999999999999999, which still has to meet an
// end time of 1.0.
constexpr double kTimeEpsilon = 1e-9;

Task::Handle Leaf(Task::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}
}  // namespace

// Returning from here leads to final_suspend, so a child that throws counts as done and its parent
// goes on after the co_await.
void Task::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("task failed: ") + e.what());
  } catch (...) {
    Log::Error("task failed with an unknown exception");
  }
}

TaskScheduler::~TaskScheduler() {
  // Emptying entries_ first means a frame destructor that calls Stop finds nothing to walk.
  std::vector<std::unique_ptr<Entry>> entries = std::move(entries_);
  entries_.clear();
  ++releasing_;
  entries.clear();
}

std::shared_ptr<const TaskScheduler::State> TaskScheduler::Start(Task task, const void* owner) {
  if (!task.Valid()) return nullptr;
  auto entry = std::make_unique<Entry>();
  entry->task = std::move(task);
  entry->owner = owner;
  entry->state = std::make_shared<State>();
  entry->state->id = nextId_++;
  entry->task.handle().promise().scheduler = this;
  // Copied out because CompactIfIdle may erase the entry before the return.
  std::shared_ptr<const State> state = entry->state;
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  Resume(e);
  CompactIfIdle();
  return state;
}

void TaskScheduler::Resume(Entry& e) {
  running_.push_back(e.state->id);
  Task::Handle leaf = Leaf(e.task.handle());
  leaf.promise().wait = nullptr;
  // Don't use `leaf` after this: a child that ends resumes its parent, which may then destroy the
  // child's frame.
  leaf.resume();
  running_.pop_back();
  if (e.task.Done()) e.state->finished = true;
  if (e.state->stopped || e.state->finished) {  // release the frames now
    std::vector<Task> done;
    done.push_back(std::move(e.task));
    Release(done);
  }
}

void TaskScheduler::Release(std::vector<Task>& tasks) {
  // A counter rather than a flag, since a frame's destructor may stop another task and so release
  // within this release.
  ++releasing_;
  tasks.clear();
  --releasing_;
}

void TaskScheduler::Stop(uint64_t id) {
  // Frames end after the loop, because their destructors may start tasks and grow entries_ in
  // mid-walk.
  std::vector<Task> released;
  for (auto& e : entries_) {
    if (!e || e->state->id != id || e->state->stopped) continue;
    e->state->stopped = true;
    // A task that stops itself is released once it has suspended again.
    if (!IsExecuting(id)) released.push_back(std::move(e->task));
  }
  Release(released);
  CompactIfIdle();
}

void TaskScheduler::StopAll(const void* owner) {
  std::vector<Task> released;
  for (auto& e : entries_) {
    if (!e || e->owner != owner || e->state->stopped) continue;
    e->state->stopped = true;
    if (!IsExecuting(e->state->id)) released.push_back(std::move(e->task));
  }
  Release(released);
  CompactIfIdle();
}

void TaskScheduler::StopEverything() {
  std::vector<Task> released;
  for (auto& e : entries_) {
    if (!e) continue;
    e->state->stopped = true;
    if (!IsExecuting(e->state->id)) released.push_back(std::move(e->task));
  }
  Release(released);
  CompactIfIdle();
}

int TaskScheduler::RunningCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
    return e && !e->state->stopped && !e->state->finished;
  }));
}

int TaskScheduler::RunningCount(const void* owner) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [owner](const auto& e) {
    return e && e->owner == owner && !e->state->stopped && !e->state->finished;
  }));
}

void TaskScheduler::RunPhase(TaskPhase phase) {
  phase_ = phase;
  ++inPhase_;
  // Tasks started during this phase already ran to their first wait; they wait for the next.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    // The Entry stays put on the heap even if a resumed task starts others and entries_
    // reallocates.
    Entry* e = entries_[i].get();
    if (!e || e->state->stopped || e->state->finished || !e->task.Valid()) continue;
    Task::Handle leaf = Leaf(e->task.handle());
    Task::promise_type& p = leaf.promise();
    if (p.phase != phase) continue;
    if (p.wait && !p.wait()) continue;
    Resume(*e);
  }
  --inPhase_;
  CompactIfIdle();
  phase_ = TaskPhase::Update;
}

bool TaskScheduler::IsExecuting(uint64_t id) const {
  return std::find(running_.begin(), running_.end(), id) != running_.end();
}

void TaskScheduler::CompactIfIdle() {
  // Entries of tasks that are on the call stack, or being released, must stay where they are.
  if (inPhase_ == 0 && running_.empty() && releasing_ == 0) Compact();
}

void TaskScheduler::Compact() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
    return !e || e->state->stopped || e->state->finished;
  });
}

WaitAwaiter TaskScheduler::Make(NextFrame) const {
  const FrameClock* clock = &clock_;
  int64_t frame = clock_.frameCount();
  return {[clock, frame] { return clock->frameCount() > frame; }, TaskPhase::Update};
}

WaitAwaiter TaskScheduler::Make(EndOfFrame) const {
  const FrameClock* clock = &clock_;
  int64_t frame = clock_.frameCount();
  // Awaited during frame 7's end-of-frame phase, the target is frame 8; awaited earlier in frame
  // 7, it is 7.
  if (phase_ == TaskPhase::EndOfFrame && inPhase_ > 0) ++frame;
  return {[clock, frame] { return clock->frameCount() >= frame; }, TaskPhase::EndOfFrame};
}

// The frame test makes even Seconds{0} wait for a later frame. Awaited at time 2.0, Seconds{0.5}
// is ready from 2.5 on.
WaitAwaiter TaskScheduler::Make(Seconds s) const {
  const FrameClock* clock = &clock_;
  double end = clock_.time() + s.seconds;
  int64_t frame = clock_.frameCount();
  return {[clock, end, frame] {
            return clock->frameCount() > frame && clock->time() + kTimeEpsilon >= end;
          },
          TaskPhase::Update};
}

WaitAwaiter TaskScheduler::Make(SecondsRealtime s) const {
  const FrameClock* clock = &clock_;
  double end = clock_.unscaledTime() + s.seconds;
  int64_t frame = clock_.frameCount();
  return {[clock, end, frame] {
            return clock->frameCount() > frame && clock->unscaledTime() + kTimeEpsilon >= end;
          },
          TaskPhase::Update};
}

WaitAwaiter TaskScheduler::Make(WaitUntil w) const {
  const FrameClock* clock = &clock_;
  int64_t frame = clock_.frameCount();
  auto pred = std::move(w.predicate);
  // An empty predicate counts as true, which makes the wait act like NextFrame; pred isn't called
  // until the frame has advanced.
  return {[clock, frame, pred] { return clock->frameCount() > frame && (!pred || pred()); },
          TaskPhase::Update};
}

}  // namespace eng

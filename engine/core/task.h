#pragma once
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class TaskScheduler;

// When a suspended task may be resumed: in the frame's task phase or at the end of the frame.
enum class TaskPhase { Update, EndOfFrame };

// A stepped task: a coroutine that the scheduler resumes once per frame when what it awaits is
// ready. Tasks await the awaitables below, any object with `bool IsDone() const`, or another
// Task (which then runs as part of this one).
class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    std::function<bool()> wait;  // empty: ready at the next resume point
    TaskPhase phase = TaskPhase::Update;
    Handle parent;
    Handle child;
    bool done = false;
    TaskScheduler* scheduler = nullptr;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        promise_type& p = h.promise();
        p.done = true;
        if (p.parent) {
          p.parent.promise().child = {};
          return p.parent;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    template <class A>
    decltype(auto) await_transform(A&& awaitable);
  };

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.promise().done; }
  Handle handle() const { return handle_; }

 private:
  void Reset() {
    // Let go first: ending frames may reach back here (a stop that stops this task again).
    if (Handle h = std::exchange(handle_, {})) h.destroy();
  }
  Handle handle_;
};

// Awaiting another task starts it at once; the awaiting task goes on when it ends.
struct ChildTaskAwaiter {
  Task child;
  bool await_ready() const { return child.Done(); }
  std::coroutine_handle<> await_suspend(Task::Handle parent) {
    Task::Handle c = child.handle();
    c.promise().parent = parent;
    c.promise().scheduler = parent.promise().scheduler;
    parent.promise().child = c;
    parent.promise().wait = nullptr;
    return c;
  }
  void await_resume() const {}
};

// Base of the engine's waits: the task is resumed on a frame where `wait` reads true.
struct WaitAwaiter {
  std::function<bool()> wait;
  TaskPhase phase = TaskPhase::Update;
  bool await_ready() const { return false; }
  void await_suspend(Task::Handle h) {
    h.promise().wait = std::move(wait);
    h.promise().phase = phase;
  }
  void await_resume() const {}
};

// co_await NextFrame{}: resumes on the next frame.
struct NextFrame {};
// co_await EndOfFrame{}: resumes after this frame's updates, tweens and drawing.
struct EndOfFrame {};
// co_await Seconds{s}: scaled time; SecondsRealtime ignores the time scale.
struct Seconds {
  double seconds;
};
struct SecondsRealtime {
  double seconds;
};
// co_await WaitUntil{pred}: resumes on the first frame where pred() is true (checked once a
// frame, first on the next frame).
struct WaitUntil {
  std::function<bool()> predicate;
};

template <class T>
concept Pollable = requires(const T& t) {
  { t.IsDone() } -> std::convertible_to<bool>;
};

// The per-engine runner of stepped tasks. Each task belongs to an owner (a component) and is
// resumed only through here.
class TaskScheduler {
 public:
  TaskScheduler(const class FrameClock& clock) : clock_(clock) {}
  TaskScheduler(const TaskScheduler&) = delete;
  ~TaskScheduler();

  struct State {
    uint64_t id = 0;
    bool stopped = false;
    bool finished = false;
  };

  // Runs the task up to its first wait. Returns the task's state, which handles observe.
  std::shared_ptr<const State> Start(Task task, const void* owner);
  void Stop(uint64_t id);
  void StopAll(const void* owner);
  void StopEverything();
  int RunningCount() const;
  int RunningCount(const void* owner) const;

  void RunPhase(TaskPhase phase);
  TaskPhase currentPhase() const { return phase_; }

  // Builders for the awaitables, used by Task's await_transform.
  WaitAwaiter Make(NextFrame) const;
  WaitAwaiter Make(EndOfFrame) const;
  WaitAwaiter Make(Seconds s) const;
  WaitAwaiter Make(SecondsRealtime s) const;
  WaitAwaiter Make(WaitUntil w) const;

 private:
  struct Entry {
    Task task;
    const void* owner;
    std::shared_ptr<State> state;
  };
  void Resume(Entry& e);
  // Ends released tasks' frames. Their destructors may stop or start other tasks; the list of
  // entries keeps its shape until they are done.
  void Release(std::vector<Task>& tasks);
  void Compact();
  void CompactIfIdle();
  bool IsExecuting(uint64_t id) const;

  const FrameClock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  std::vector<uint64_t> running_;  // ids of the tasks on the call stack, innermost last
  TaskPhase phase_ = TaskPhase::Update;
  int inPhase_ = 0;
  int releasing_ = 0;
};

template <class A>
decltype(auto) Task::promise_type::await_transform(A&& awaitable) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, Task>) {
    return ChildTaskAwaiter{std::forward<A>(awaitable)};
  } else if constexpr (std::is_same_v<D, NextFrame> || std::is_same_v<D, EndOfFrame> ||
                       std::is_same_v<D, Seconds> || std::is_same_v<D, SecondsRealtime> ||
                       std::is_same_v<D, WaitUntil>) {
    return scheduler->Make(std::forward<A>(awaitable));
  } else if constexpr (Pollable<D>) {
    // Keep the awaited object alive in the frame; a stopped task releases it.
    auto held = std::make_shared<D>(std::forward<A>(awaitable));
    return WaitAwaiter{[held] { return static_cast<bool>(held->IsDone()); }};
  } else {
    return std::forward<A>(awaitable);
  }
}

// What StartTask returns: stop the task through it, or ask whether it still runs.
class TaskHandle {
 public:
  TaskHandle() = default;
  TaskHandle(std::weak_ptr<const TaskScheduler::State> state) : state_(std::move(state)) {}
  bool IsRunning() const {
    auto s = state_.lock();
    return s && !s->stopped && !s->finished;
  }
  uint64_t id() const {
    auto s = state_.lock();
    return s ? s->id : 0;
  }

 private:
  std::weak_ptr<const TaskScheduler::State> state_;
};

}  // namespace eng

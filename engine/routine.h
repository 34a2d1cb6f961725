#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <utility>

namespace engine {

class Routine;

namespace routine_detail {

/// What a suspended routine waits for before the scheduler resumes it.
struct Wait {
  /// The routine never resumes in the frame it suspended in.
  std::int64_t frame = -1;
  /// Game clock (scaled seconds) to reach; 0 when only a frame is awaited.
  double until_time = 0;
  /// Extra condition, polled once per frame.
  std::function<bool()> until;
};

struct Promise;
using Handle = std::coroutine_handle<Promise>;

struct Promise {
  Wait wait;
  /// A nested routine this one awaits; ticked in its place until it ends.
  Handle child;
  std::exception_ptr error;

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

/// Clock the awaitables read: set by the world each frame.
struct Clock {
  static std::int64_t frame;
  static double time;
};

}  // namespace routine_detail

/// A resumable timed sequence, written as a C++20 coroutine:
///
///   engine::Routine Blink() {
///     co_await engine::WaitForSeconds(0.5f);
///     ...
///   }
///   StartRoutine(Blink());
///
/// A routine does nothing until a behaviour starts it; its first step then runs inside the
/// starting call. Afterwards the world resumes it once per frame, after the frame updates.
/// It is stopped (and its frame freed) when its behaviour is destroyed or its object
/// deactivated, or by StopRoutine/StopAllRoutines.
class Routine {
 public:
  using promise_type = routine_detail::Promise;

  Routine() = default;
  explicit Routine(routine_detail::Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  /// Runs the routine until its next suspension. Rethrows what the routine threw.
  void Step();
  /// Resumes the routine if what it waits for has come; returns whether it has ended.
  bool Tick();
  /// The game clock its timed wait (or its nested routine's) ends at: while
  /// StillWaiting(ResumeTime()), Tick would not resume it. Minus infinity when it must be
  /// asked every frame (a condition, a finished routine).
  double ResumeTime() const { return handle_ ? ResumeTimeOf(handle_) : kAskEveryFrame; }
  /// Whether the game clock has not yet reached `resume_time`, as a wait counts it.
  static bool StillWaiting(double resume_time) {
    return routine_detail::Clock::time + kTimeSlack < resume_time;
  }
  /// How close to its time a timed wait counts as over (rounding of the summed frame times).
  static constexpr double kTimeSlack = 1e-6;
  static constexpr double kAskEveryFrame = -std::numeric_limits<double>::infinity();

  /// `co_await OtherRoutine()` runs the other routine's first step at once; the awaiting
  /// routine goes on when the other one has ended.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(routine_detail::Handle parent);
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) {
      DestroyChain(handle_);
      handle_ = {};
    }
  }
  static void DestroyChain(routine_detail::Handle handle);
  static bool TickHandle(routine_detail::Handle handle);
  static double ResumeTimeOf(routine_detail::Handle handle);
  static void Rethrow(routine_detail::Handle handle);

  routine_detail::Handle handle_;
};

/// Waits the given seconds of game time: it stands still while the time scale is 0.
/// Like every wait, it lasts at least until the next frame.
struct WaitForSeconds {
  explicit WaitForSeconds(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(routine_detail::Handle handle) const;
  void await_resume() const noexcept {}
};

/// Waits for the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(routine_detail::Handle handle) const;
  void await_resume() const noexcept {}
};

/// Waits until the condition holds, polled once per frame (from the next frame on).
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(routine_detail::Handle handle);
  void await_resume() const noexcept {}
};

}  // namespace engine

/*
 * Drives coroutines that suspend on a wait or on a nested routine. Each awaitable stores a Wait,
 * stamped from Clock, in the promise; Tick descends to the innermost child, tests its Wait and
 * resumes parents as children end. Clock must therefore be advanced between ticks for a wait to
 * end.
 */
#include "engine/routine.h"

namespace engine {
namespace routine_detail {

std::int64_t Clock::frame = 0;
double Clock::time = 0;

Routine Promise::get_return_object() { return Routine(Handle::from_promise(*this)); }

}  // namespace routine_detail

using routine_detail::Clock;

namespace {

bool WaitIsOver(const routine_detail::Wait& wait) {
  // A wait stamped in frame 7 ends in frame 8 at the earliest. The condition comes last, so it is
  // called only once frame and time have passed.
  if (Clock::frame <= wait.frame) return false;
  if (Routine::StillWaiting(wait.until_time)) return false;
  return !wait.until || wait.until();
}
}  // namespace

void Routine::DestroyChain(routine_detail::Handle handle) {
  // The promise holds a bare handle, so destroying the parent alone would leak the child.
  if (handle.promise().child) DestroyChain(handle.promise().child);
  handle.destroy();
}

void Routine::Rethrow(routine_detail::Handle handle) {
  if (auto error = std::exchange(handle.promise().error, nullptr)) std::rethrow_exception(error);
}

void Routine::Step() {
  if (done()) return;
  handle_.resume();
  Rethrow(handle_);
}

bool Routine::Tick() { return !handle_ || TickHandle(handle_); }

bool Routine::TickHandle(routine_detail::Handle handle) {
  if (handle.done()) return true;
  routine_detail::Promise& promise = handle.promise();
  if (promise.child) {
    if (!TickHandle(promise.child)) return false;
    // An ended child stays suspended at its final point until destroyed here.
    promise.child.destroy();
    promise.child = {};
  } else if (!WaitIsOver(promise.wait)) {
    return false;
  }
  // Cleared before resuming, because the resumed body may store its next wait here.
  promise.wait = {};
  handle.resume();
  Rethrow(handle);
  return handle.done();
}

double Routine::ResumeTimeOf(routine_detail::Handle handle) {
  if (handle.done()) return kAskEveryFrame;
  const routine_detail::Promise& promise = handle.promise();
  if (promise.child) return ResumeTimeOf(promise.child);
  // A condition is polled each frame; a frame-only wait has no time (0) and ends next frame.
  if (promise.wait.until) return kAskEveryFrame;
  return promise.wait.until_time;
}

bool Routine::await_suspend(routine_detail::Handle parent) {
  Step();
  if (done()) return false;  // Finished in its first step: the parent goes straight on.
  // Ownership moves to the parent's promise, leaving this Routine empty so its destructor does not
  // free the frame again.
  parent.promise().child = std::exchange(handle_, {});
  return true;
}

void WaitForSeconds::await_suspend(routine_detail::Handle handle) const {
  handle.promise().wait = {Clock::frame, Clock::time + seconds, {}};
}

void NextFrame::await_suspend(routine_detail::Handle handle) const {
  handle.promise().wait = {Clock::frame, 0, {}};
}

void WaitUntil::await_suspend(routine_detail::Handle handle) {
  handle.promise().wait = {Clock::frame, 0, std::move(condition)};
}

}  // namespace engine

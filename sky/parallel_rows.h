#pragma once
// Private to sky/: runs a function over blocks of rows on the machine's cores.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

namespace sky_detail {

// The floating-point status flags are per thread. A worker's faults reach the
// caller through these (parallel_rows.cpp, compiled with the project's strict
// floating-point options, so that no operation moves across them).
// Clears every status flag of the calling thread.
void ClearThreadFpFlags();
// The status flags (FE_* bits) the calling thread has raised.
int ThreadFpFlags();
// Raises flags (FE_* bits) on the calling thread, as its own operations would.
void RaiseThreadFpFlags(int flags);

// Calls fn(rowBegin, rowEnd) over [0, rows) split into `workers` contiguous
// blocks (at most one per row), the calling thread taking the first and one
// new thread each of the others. An exception from any block is rethrown
// after all have ended. The floating-point status flags each worker's block
// raised (invalid, division by zero, overflow, underflow, inexact) are
// raised on the calling thread when they have ended, before any rethrow, so a
// fault in any block is seen by the caller's next checkpoint (fp_guard.h) as
// if its own thread had computed every row.
template <typename Fn>
void ForRowBlocksOn(int32_t workers, int32_t rows, Fn fn) {
  workers = std::max(1, std::min(workers, rows));
  if (workers == 1) {
    fn(0, rows);
    return;
  }
  std::vector<std::exception_ptr> errors(static_cast<size_t>(workers));
  std::vector<int> flags(static_cast<size_t>(workers), 0);
  std::vector<std::thread> threads;
  const auto block = [&](int32_t w) {
    const int32_t begin = static_cast<int32_t>(static_cast<int64_t>(rows) * w / workers);
    const int32_t end = static_cast<int32_t>(static_cast<int64_t>(rows) * (w + 1) / workers);
    try {
      fn(begin, end);
    } catch (...) {
      errors[static_cast<size_t>(w)] = std::current_exception();
    }
  };
  const auto worker = [&](int32_t w) {
    // A new thread starts with its creator's floating-point environment.
    ClearThreadFpFlags();
    block(w);
    flags[static_cast<size_t>(w)] = ThreadFpFlags();
  };
  for (int32_t w = 1; w < workers; ++w) threads.emplace_back(worker, w);
  block(0);
  for (std::thread& t : threads) t.join();
  int raised = 0;
  for (const int f : flags) raised |= f;
  if (raised != 0) RaiseThreadFpFlags(raised);
  for (const std::exception_ptr& e : errors) {
    if (e) std::rethrow_exception(e);
  }
}

// ForRowBlocksOn with one worker per core, up to 8; one worker when the work
// (an estimate in units of about a nanosecond) is under a millisecond, since
// starting a thread costs tens of microseconds.
template <typename Fn>
void ForRowBlocks(int32_t rows, double work, Fn fn) {
  const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
  const int32_t workers = work < 1e6 ? 1 : static_cast<int32_t>(std::min(hardware, 8u));
  ForRowBlocksOn(workers, rows, fn);
}

}  // namespace sky_detail

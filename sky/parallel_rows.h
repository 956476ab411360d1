#pragma once
// Private to sky/: runs a function over blocks of rows on the machine's cores.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

namespace sky_detail {

// Calls fn(rowBegin, rowEnd) over [0, rows) split into contiguous blocks, one
// per worker, the calling thread taking the first. One worker when the work
// (an estimate in units of about a nanosecond) is under a millisecond, since
// starting a thread costs tens of microseconds. An exception from any block
// is rethrown after all have ended.
template <typename Fn>
void ForRowBlocks(int32_t rows, double work, Fn fn) {
  const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
  int32_t workers = work < 1e6 ? 1 : static_cast<int32_t>(std::min(hardware, 8u));
  workers = std::max(1, std::min(workers, rows));
  if (workers == 1) {
    fn(0, rows);
    return;
  }
  std::vector<std::exception_ptr> errors(static_cast<size_t>(workers));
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
  for (int32_t w = 1; w < workers; ++w) threads.emplace_back(block, w);
  block(0);
  for (std::thread& t : threads) t.join();
  for (const std::exception_ptr& e : errors) {
    if (e) std::rethrow_exception(e);
  }
}

}  // namespace sky_detail

// Advice to the kernel about a large buffer that is about to be written
// once from start to end (a file's text, the rows read from it).
#pragma once

#include <cstddef>

// Asks for transparent huge pages (2 MiB) over the whole pages inside
// [data, data + bytes): filling 20 MB of rows then costs a few dozen page
// faults instead of five thousand, which on a virtual machine is a tenth of
// the time of importing a year of observations. Buffers under 4 MiB, and
// systems where the advice is not taken (transparent huge pages "never", or
// not Linux), are left as they are; the contents never change.
void AdviseHugePages(void* data, std::size_t bytes);

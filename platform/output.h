#pragma once
// Checked output of the commands: every write to stdout and to an output
// file is tested, so that a full disk or a closed pipe is a failure with the
// system's reason, never a success with nothing written. No Qt.

#include <cstdio>
#include <string>
#include <string_view>

// A value for a one-line message: in single quotes, its control characters
// written as escapes (\n, \t, \r, \xHH), and, when that is longer than
// 80 bytes, shortened to at most 77 bytes of whole characters followed by
// "...", so that a message never spreads over lines or screens.
std::string QuotedValue(std::string_view text);

// A message made one line for a terminal or a log: control characters
// escaped as in QuotedValue, and each stretch between single quotes (a value
// the message echoes) shortened as QuotedValue shortens it.
std::string OneLineMessage(std::string_view message);

// Writes text to stream and flushes it. Returns an empty string on success,
// otherwise the system's reason (strerror), such as "No space left on device".
std::string WriteAndFlush(std::FILE* stream, std::string_view text);

// Writes bytes to the file at path: into a new file beside it, which then
// replaces path in one step, so that a failed write leaves any earlier file
// as it was and no partial file behind. A file that is replaced keeps its
// permission bits; a new one gets 0666 less the process's umask. A path that
// is a symbolic link replaces the regular file it points to. An existing
// target that is not a regular file (a directory, FIFO, device or socket, or
// a link to one) is refused and left as it is. Returns an empty string on
// success, otherwise the reason (strerror, or "not a regular file").
std::string ReplaceFile(const std::string& path, std::string_view bytes);

// ReplaceFile, or stdout (WriteAndFlush) when path is "-".
std::string WriteOutput(const std::string& path, std::string_view bytes);

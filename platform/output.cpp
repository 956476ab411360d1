#include "output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {
std::string Printable(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      constexpr char kHex[] = "0123456789abcdef";
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
    } else {
      shown += c;
    }
  }
  return shown;
}
}  // namespace

std::string QuotedValue(std::string_view text) {
  // At most 80 characters of the value as shown (control characters take
  // their escapes' room); longer values keep their first 77 and "...".
  constexpr std::size_t kLongest = 80;
  constexpr std::size_t kKept = 77;
  const std::string whole = Printable(text);
  if (whole.size() <= kLongest) return "'" + whole + "'";
  std::string shown;
  std::size_t i = 0;
  while (i < text.size()) {
    // One character: a UTF-8 sequence stays whole.
    std::size_t length = 1;
    while (i + length < text.size() &&
           (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) {
      ++length;
    }
    const std::string piece = Printable(text.substr(i, length));
    if (shown.size() + piece.size() > kKept) break;
    shown += piece;
    i += length;
  }
  return "'" + shown + "...'";
}

std::string OneLineMessage(std::string_view message) {
  std::string out;
  std::size_t i = 0;
  while (i < message.size()) {
    const std::size_t open = message.find('\'', i);
    if (open == std::string_view::npos) {
      out += Printable(message.substr(i));
      break;
    }
    out += Printable(message.substr(i, open - i));
    // The value runs to the last quote that is followed by the end or a
    // space, so that quotes inside it stay in it.
    std::size_t close = std::string_view::npos;
    for (std::size_t k = open + 1; k < message.size(); ++k) {
      if (message[k] == '\'' && (k + 1 == message.size() || message[k + 1] == ' ' ||
                                 message[k + 1] == ':' || message[k + 1] == ')')) {
        close = k;
      }
    }
    if (close == std::string_view::npos) {
      out += Printable(message.substr(open));
      break;
    }
    out += QuotedValue(message.substr(open + 1, close - open - 1));
    i = close + 1;
  }
  return out;
}

std::string WriteAndFlush(std::FILE* stream, std::string_view text) {
  errno = 0;
  const std::size_t written = std::fwrite(text.data(), 1, text.size(), stream);
  if (written != text.size() || std::fflush(stream) != 0 || std::ferror(stream) != 0) {
    const int error = errno;
    return std::strerror(error != 0 ? error : EIO);
  }
  return {};
}

namespace {

// Writes all of bytes to fd, retrying short writes and interruptions.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace

std::string ReplaceFile(const std::string& path, std::string_view bytes) {
  if (path.empty()) return std::strerror(ENOENT);
  // The file a symbolic link names is the one replaced; the link stays.
  std::string target = path;
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) target = resolved;
  }
  mode_t mode = 0;
  if (::stat(target.c_str(), &status) == 0) {
    // Only a regular file is replaced: a directory, a FIFO, a device or a
    // socket (or a link to one) keeps its place and is refused.
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    mode = status.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }

  std::string temporary = target + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return std::strerror(errno);
  int error = WriteAll(fd, bytes);
  if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return std::strerror(error);
  }
  return {};
}

std::string WriteOutput(const std::string& path, std::string_view bytes) {
  if (path == "-") return WriteAndFlush(stdout, bytes);
  return ReplaceFile(path, bytes);
}

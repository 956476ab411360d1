#pragma once
// Reading the test's data files.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

inline std::string ReadTextFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes the expected canvas operations of every press of press_table.h, one
// file per press, <directory>/<name>.txt, one operation per line. Run through
// tools/regenerate-press-goldens.sh after a deliberate change of the drawing;
// review the difference before committing it.
#include <cstdio>
#include <fstream>
#include <string>

#include "press_table.h"
#include "recording_canvas.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: map_press_goldens DIRECTORY\n");
    return 2;
  }
  for (const map_test::Press& press : map_test::kPresses) {
    RecordingCanvas canvas;
    Calculate(canvas, press.texts, press.separator);
    const std::string path = std::string(argv[1]) + "/" + press.name + ".txt";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : canvas.Lines()) file << line << '\n';
    if (!file.good()) {
      std::fprintf(stderr, "map_press_goldens: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

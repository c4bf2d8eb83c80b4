// A small host for the library: makes its folder the program folder, writes
// donnees.inf with the mode given (1 import, 2 export, 4 one drawing) and
// calls the library as the main program does.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "pellago/Pellago.h"
#include "platform/vcl/Application.h"

int main(int argc, char** argv) {
  Application->Initialize();
  const int mode = argc > 1 ? std::atoi(argv[1]) : 2;
  std::vector<char> record(544, 0);
  record[4] = static_cast<char>(mode);
  if (argc > 2) {
    const std::string chemin = argv[2];
    for (std::size_t k = 0; k < chemin.size() && k < 259; ++k) record[20 + k] = chemin[k];
  }
  std::ofstream("donnees.inf", std::ios::binary).write(record.data(), record.size());
  pellago(mode == 1 ? 1 : 2);
  std::printf("pellago returned\n");
  return 0;
}

// A small host for the collection library: makes its folder the program
// folder, writes donnees.inf with the mode given (1 import, 2 export, 4 one
// drawing) and calls the library as the main program does.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/vcl/Application.h"
#include "quindel/Quindel.h"

int main(int argc, char** argv) {
  Application->Initialize();
  const int mode = argc > 1 ? std::atoi(argv[1]) : 2;
  const int fois = argc > 2 ? std::atoi(argv[2]) : 1;
  std::vector<char> record(544, 0);
  record[4] = static_cast<char>(mode);
  for (int k = 0; k < fois; ++k) {
    std::ofstream("donnees.inf", std::ios::binary).write(record.data(), record.size());
    quindel(mode);
    std::printf("quindel returned\n");
  }
  return 0;
}

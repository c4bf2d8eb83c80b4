// "sardoun3.dll": the two Modern mannequins.
#include "plugins/images/Silhouette.h"

extern "C" __attribute__((visibility("default"))) const unsigned char* bitmap_numero(
    int numero, unsigned long* taille) {
  // Numbers 1 and 2 give a picture; any other gives nullptr and size zero.
  return images::garde(numero, [numero] { return images::moderne(numero); }, taille);
}

// "tolbec.dll": the Classique mannequins as empty outlines, numbered from 1.
#include "plugins/images/Silhouette.h"

extern "C" __attribute__((visibility("default"))) const unsigned char* bitmap_numero(
    int numero, unsigned long* taille) {
  return images::garde(numero, [numero] { return images::classique(numero, images::Trait::Vide); }, taille);
}

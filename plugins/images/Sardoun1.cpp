// "sardoun1.dll": the Classique mannequins as filled figures, numbered as in tolbec.
#include "plugins/images/Silhouette.h"

extern "C" __attribute__((visibility("default"))) const unsigned char* bitmap_numero(
    int numero, unsigned long* taille) {
  return images::garde(numero, [numero] { return images::classique(numero, images::Trait::Plein); }, taille);
}

/*
 * Lets a test set the window state through plain fields, which the getters return unchanged, while
 * each requested action is added to one list of texts. Comparing that list checks which actions
 * ran and in what order.
 */
#pragma once
// Stands for the main window: its state and the calls the display context store makes.
#include <string>
#include <vector>

#include "shell/stores/FenetreContexte.h"

namespace ostrel_test {

struct FenetreTemoin : ostrel::FenetreContexte {
  bool visible = false;
  int left = 0, top = 0, width = 380, height = 665;
  bool mode_menu = false, mode_menu_images = false;
  std::vector<std::string> appels;

  bool RappelVisible() override { return visible; }
  int RappelLeft() override { return left; }
  int RappelTop() override { return top; }
  int RappelWidth() override { return width; }
  int RappelHeight() override { return height; }
  // Only records the call: left, top and visible keep the test's values. PlaceRappel(10, 20,
  // false) adds "PlaceRappel 10 20 cache".
  void PlaceRappel(int l, int t, bool v) override {
    appels.push_back("PlaceRappel " + std::to_string(l) + " " + std::to_string(t) + (v ? " visible" : " cache"));
  }
  bool ModeMenuCoche() override { return mode_menu; }
  bool ModeMenuImagesCoche() override { return mode_menu_images; }
  void ModeMenuImages1Click() override { appels.push_back("ModeMenuImages1Click"); }
  void ModeImages1Click() override { appels.push_back("ModeImages1Click"); }
  void ModeMenu1Click() override { appels.push_back("ModeMenu1Click"); }
};

}  // namespace ostrel_test

#pragma once
// What the display context store needs of the main window: the project recall
// window's place and visibility, and the display modes of the Actions menu.
namespace ostrel {

struct FenetreContexte {
  virtual ~FenetreContexte() = default;
  virtual bool RappelVisible() = 0;
  virtual int RappelLeft() = 0;
  virtual int RappelTop() = 0;
  virtual int RappelWidth() = 0;
  virtual int RappelHeight() = 0;
  virtual void PlaceRappel(int left, int top, bool visible) = 0;
  virtual bool ModeMenuCoche() = 0;
  virtual bool ModeMenuImagesCoche() = 0;
  virtual void ModeMenuImages1Click() = 0;
  virtual void ModeImages1Click() = 0;
  virtual void ModeMenu1Click() = 0;
};

}  // namespace ostrel

#pragma once
// The collection edition's settings window: one attachment volume, 5 MB, and a
// warning while a larger volume is stored.
namespace ostrel {

class TForm2;

// The volume list with its one item, before the constructor selects in it.
void forme_reglages_brisane(TForm2& reglages);
// The timer and the volume list's change, once the window is built.
void variantes_reglages_brisane(TForm2& reglages);

// TForm2::Timer1Timer and TForm2::ComboBox1Change of this edition.
void timer1_reglages_brisane(TForm2& reglages);
void combobox1_reglages_brisane(TForm2& reglages);

}  // namespace ostrel

// String lists and the run-time library's string helpers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/vcl/StringList.h"
#include "platform/vcl/SysUtils.h"

namespace {

std::string TempFolder() {
  // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
  // pointer to a literal.
  char tmpl[] = "/tmp/vcl_strings_XXXXXX";
  return mkdtemp(tmpl);
}

std::string ReadAll(const std::string& path) {
  // Binary, so that the bytes compared are exactly those on disk.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(VclStrings, TextSplitsAtEveryKindOfLineBreak) {
  TStringList l;
  // The pair CR LF counts as one break, and a lone LF or CR as one each, which makes four lines.
  l.SetText("un\r\ndeux\ntrois\rquatre");
  ASSERT_EQ(l.Count(), 4);
  EXPECT_EQ(l[3], "quatre");
  // Each line is written with a closing LF, the last one too. Reading follows the same rule, so
  // the break after "seul" adds no empty second line.
  EXPECT_EQ(l.Text(), "un\ndeux\ntrois\nquatre\n");
  l.SetText("seul\n");
  EXPECT_EQ(l.Count(), 1);
  l.SetText("");
  EXPECT_EQ(l.Count(), 0);
}

TEST(VclStrings, IndexOfIsExactUnlessAskedOtherwise) {
  TStringList l;
  l.Add("Utilisateur");
  l.Add("Printemps");
  EXPECT_EQ(l.IndexOf("Printemps"), 1);
  EXPECT_EQ(l.IndexOf("printemps"), -1);
  // Takes effect at once on a list that is already filled.
  l.SetCaseSensitive(false);
  EXPECT_EQ(l.IndexOf("printemps"), 1);
  EXPECT_THROW(l.Strings(2), EStringListError);
  EXPECT_THROW(l.Delete(-1), EStringListError);
}

TEST(VclStrings, SortedListsFindTheirPlaceAndHandleDuplicates) {
  TStringList l;
  l.SetSorted(true);
  l.SetCaseSensitive(false);
  for (const char* s : {"hiver", "Automne", "été", "printemps"}) l.Add(s);
  // "été" is placed by its letter, between a and h, not by its bytes, which would put it last.
  EXPECT_EQ(l.Text(), "Automne\nété\nhiver\nprintemps\n");
  EXPECT_EQ(l.Add("HIVER"), 2);  // dupIgnore: the one there
  EXPECT_EQ(l.Count(), 4);
  l.SetDuplicates(dupError);
  // The setting applies to later additions: the same text that was ignored before now throws, and
  // under dupAccept it goes in as a fifth row.
  EXPECT_THROW(l.Add("hiver"), EStringListError);
  l.SetDuplicates(dupAccept);
  l.Add("hiver");
  EXPECT_EQ(l.Count(), 5);
  // A sorted list chooses the place itself, so inserting at a given index is refused.
  EXPECT_THROW(l.Insert(0, "x"), EListError);
  int at = -1;
  EXPECT_FALSE(l.Find("mars", at));
  // When the text is missing, the index is where it would go: after "Automne", "été" and two
  // "hiver", before "printemps".
  EXPECT_EQ(at, 4);
}

TEST(VclStrings, ObjectsTravelWithTheirTexts) {
  TStringList l;
  // The list holds only the addresses, so the copy points to these same two variables.
  int a = 1, b = 2;
  l.AddObject("a", &a);
  l.AddObject("b", &b);
  l.Exchange(0, 1);
  EXPECT_EQ(l.Objects(0), &b);
  TStringList copy;
  copy.Assign(&l);
  EXPECT_EQ(copy.Objects(1), &a);
  EXPECT_TRUE(copy.Equals(&l));
  // The name is not there yet, so a line "port=587" is added at index 2, where Names and Values
  // read its two halves.
  l.SetValue("port", "587");
  EXPECT_EQ(l.Values("port"), "587");
  EXPECT_EQ(l.Names(2), "port");
}

TEST(VclStrings, UpdatesAnnounceOneChange) {
  TStringList l;
  int changes = 0;
  l.OnChange = [&](TObject*) { ++changes; };
  l.Add("x");
  EXPECT_EQ(changes, 1);
  // The three changes up to EndUpdate are announced together, which takes the count from 1 to 2.
  l.BeginUpdate();
  l.Add("y");
  l.Add("z");
  l.Delete(0);
  l.EndUpdate();
  EXPECT_EQ(changes, 2);
}

TEST(VclStrings, FilesAreUtf8AndOlderOnesReadAsWindows1252) {
  const std::string dir = TempFolder();
  TStringList l;
  l.Add("Expédié le 25/4/2015");
  l.Add("«ok»");
  l.SaveToFile(dir + "/liste.txt");
  EXPECT_EQ(ReadAll(dir + "/liste.txt"), "Expédié le 25/4/2015\n«ok»\n");
  TStringList back;
  back.LoadFromFile(dir + "/liste.txt");
  EXPECT_TRUE(back.Equals(&l));
  {
    // The inner block closes the file, so everything is on disk before it is loaded.
    std::ofstream old(dir + "/ancien.txt", std::ios::binary);
    // The bytes E9 and 80 do not form valid UTF-8 here, so the file is read as Windows-1252, where
    // they are é and €.
    old << "caf\xE9\r\n\x80 5\r\n";
  }
  back.LoadFromFile(dir + "/ancien.txt");
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back[0], "café");
  EXPECT_EQ(back[1], "€ 5");
  EXPECT_THROW(back.LoadFromFile(dir + "/absent.txt"), EFOpenError);
  EXPECT_EQ(back.Count(), 2);  // a failed load keeps the list
  EXPECT_THROW(l.SaveToFile(dir + "/pas/de/dossier.txt"), EFCreateError);
  std::remove((dir + "/liste.txt").c_str());
  std::remove((dir + "/ancien.txt").c_str());
}

TEST(VclSysUtils, NumbersConvertAsOnTheOriginalPlatform) {
  EXPECT_EQ(IntToStr(-42), "-42");
  EXPECT_EQ(StrToInt(" 17 "), 17);
  // A leading $ marks hexadecimal: 1 * 16 + 15 = 31.
  EXPECT_EQ(StrToInt("$1F"), 31);
  // A number followed by anything else is refused whole; the 12 is not given back.
  EXPECT_THROW(StrToInt("12a"), EConvertError);
  EXPECT_THROW(StrToInt(""), EConvertError);
  EXPECT_EQ(StrToIntDef("x", -1), -1);
  EXPECT_EQ(StrToIntDef("2015", -1), 2015);
  EXPECT_EQ(FloatToStr(2.5), "2.5");
  EXPECT_EQ(FloatToStr(3), "3");
  EXPECT_EQ(FloatToStr(0.1), "0.1");
  EXPECT_EQ(FloatToStr(1e20), "1E20");
  struct F {
    const char* format;
    double value;
    const char* text;
  };
  // A 0 always prints a digit and a # only when one is needed. The half in 2.5 rounds up to 3, and
  // -0.04 rounds to zero and loses its sign.
  for (const F& f : {F{"0.00", 3.14159, "3.14"}, F{"0", 2.5, "3"}, F{"#,##0", 1234567, "1,234,567"},
                     F{"0.###", 1.5, "1.5"}, F{"0.0", -0.04, "0.0"}, F{"000", 7, "007"}})
    EXPECT_EQ(FormatFloat(f.format, f.value), f.text) << f.format;
  // The comma is accepted as the decimal separator, although FloatToStr above writes a point.
  EXPECT_DOUBLE_EQ(StrToFloat("2,5"), 2.5);
  EXPECT_EQ(IntToHex(255, 4), "00FF");
}

TEST(VclSysUtils, TextAndFileNameHelpers) {
  EXPECT_EQ(UpperCase("été abc"), "éTé ABC");  // ASCII only, as the original
  EXPECT_EQ(AnsiUpperCase("été"), "ÉTÉ");
  EXPECT_EQ(LowerCase("ABC"), "abc");
  EXPECT_EQ(Trim("\t x y \r\n"), "x y");
  // Positions count from 1, which leaves 0 free to mean not found.
  EXPECT_EQ(Pos("lo", "hello"), 4);
  EXPECT_EQ(Pos("z", "hello"), 0);
  EXPECT_EQ(StringReplace("a-b-c", "-", "+", rfReplaceAll), "a+b+c");
  EXPECT_EQ(StringReplace("A-b", "a", "x", rfIgnoreCase), "x-b");
  struct P {
    const char* path;
    const char* name;
    const char* ext;
    const char* dir;
  };
  // Both separators count, and only a dot after the last of them starts an extension:
  // "dossier.v2/fichier" has none, and "archive.tar.zip" has just ".zip".
  for (const P& p : {P{"C:\\Images\\2015\\photo.JPG", "photo.JPG", ".JPG", "C:\\Images\\2015\\"},
                     P{"/home/u/Ostrel/Mails/liste", "liste", "", "/home/u/Ostrel/Mails/"},
                     P{"archive.tar.zip", "archive.tar.zip", ".zip", ""},
                     P{"dossier.v2/fichier", "fichier", "", "dossier.v2/"}}) {
    EXPECT_EQ(ExtractFileName(p.path), p.name) << p.path;
    EXPECT_EQ(ExtractFileExt(p.path), p.ext) << p.path;
    EXPECT_EQ(ExtractFilePath(p.path), p.dir) << p.path;
  }
  EXPECT_EQ(ChangeFileExt("a/b.bmp", ".jpg"), "a/b.jpg");
  // The dot belongs to the folder, so the new extension is added at the end and replaces nothing.
  EXPECT_EQ(ChangeFileExt("a.d/b", ".jpg"), "a.d/b.jpg");
  // The backslash stays here because without it the text would no longer name the root of the
  // drive.
  EXPECT_EQ(ExtractFileDir("C:\\x"), "C:\\");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/tmp"), "/tmp/");
  EXPECT_LT(AnsiCompareText("école", "Fête"), 0);
  EXPECT_TRUE(SameText("Ostrel", "OSTREL"));
}

// Plain CompareText folds ASCII letters to upper case, then orders by byte ("_"
// after "A"), the shorter first on a common start; SameText is its equality.
TEST(StringsTest, CompareTextFoldsAsciiAndOrdersByByte) {
  struct Cas {
    const char *a, *b;
    int signe;
  };
  // Accented letters are not folded: "é" is C3 A9 and "É" is C3 89, hence 1. "_" is 5F, above "A"
  // at 41 but below "a" at 61, so its case shows that folding goes to upper case.
  const Cas cas[] = {{"Button1", "BUTTON1", 0}, {"abc", "ABD", -1}, {"b", "A", 1},       {"Edit", "Edit1", -1},
                     {"Edit10", "edit1", 1},    {"", "", 0},        {"", "a", -1},       {"_x", "ax", 1},
                     {"é", "É", 1},             {"z", "é", -1},     {"Zone[", "zone{", -1}};
  for (const Cas& c : cas) {
    const int r = CompareText(c.a, c.b);
    // Only the sign is compared, so the size of the result is left open.
    EXPECT_EQ((r > 0) - (r < 0), c.signe) << c.a << " / " << c.b;
    EXPECT_EQ(SameText(c.a, c.b), c.signe == 0) << c.a << " / " << c.b;
  }
}

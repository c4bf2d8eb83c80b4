#include "tests/support/LecturePdf.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace ostrel_test {

namespace {

// Inflate after the model of zlib's "puff": canonical Huffman codes decoded bit by bit.
class Inflate {
 public:
  explicit Inflate(const std::string& in) : in_(in) {}

  std::string run() {
    int dernier = 0;
    do {
      dernier = bits(1);
      const int type = bits(2);
      if (type == 0)
        stocke();
      else if (type == 1)
        fixe();
      else if (type == 2)
        dynamique();
      else
        throw std::runtime_error("bad block");
    } while (!dernier);
    return out_;
  }

  std::size_t pos = 0;

 private:
  struct Huffman {
    std::array<short, 16> count{};
    std::vector<short> symbol;
  };

  int bits(int need) {
    long val = bitbuf_;
    while (bitcnt_ < need) {
      if (pos >= in_.size()) throw std::runtime_error("short");
      val |= static_cast<long>(static_cast<unsigned char>(in_[pos++])) << bitcnt_;
      bitcnt_ += 8;
    }
    bitbuf_ = static_cast<int>(val >> need);
    bitcnt_ -= need;
    return static_cast<int>(val & ((1L << need) - 1));
  }

  void stocke() {
    bitbuf_ = bitcnt_ = 0;
    if (pos + 4 > in_.size()) throw std::runtime_error("short");
    const unsigned len = static_cast<unsigned char>(in_[pos]) | static_cast<unsigned char>(in_[pos + 1]) << 8;
    pos += 4;
    if (pos + len > in_.size()) throw std::runtime_error("short");
    out_.append(in_, pos, len);
    pos += len;
  }

  static Huffman construit(const short* length, int n) {
    Huffman h;
    h.symbol.assign(n, 0);
    for (int s = 0; s < n; ++s) h.count[length[s]]++;
    std::array<short, 16> offs{};
    for (int len = 1; len < 15; ++len) offs[len + 1] = offs[len] + h.count[len];
    for (int s = 0; s < n; ++s)
      if (length[s] != 0) h.symbol[offs[length[s]]++] = static_cast<short>(s);
    return h;
  }

  int decode(const Huffman& h) {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= 15; ++len) {
      code |= bits(1);
      const int count = h.count[len];
      if (code - count < first) return h.symbol[index + (code - first)];
      index += count;
      first += count;
      first <<= 1;
      code <<= 1;
    }
    throw std::runtime_error("bad code");
  }

  void codes(const Huffman& lencode, const Huffman& distcode) {
    static const short lbase[29] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
                                    35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const short lext[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static const short dbase[30] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129,
                                    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static const short dext[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    for (;;) {
      int symbol = decode(lencode);
      if (symbol < 256) {
        out_.push_back(static_cast<char>(symbol));
      } else if (symbol == 256) {
        return;
      } else {
        symbol -= 257;
        if (symbol >= 29) throw std::runtime_error("bad length");
        const int len = lbase[symbol] + bits(lext[symbol]);
        const int ds = decode(distcode);
        if (ds >= 30) throw std::runtime_error("bad distance");
        const std::size_t dist = dbase[ds] + bits(dext[ds]);
        if (dist > out_.size()) throw std::runtime_error("too far");
        for (int i = 0; i < len; ++i) out_.push_back(out_[out_.size() - dist]);
      }
    }
  }

  void fixe() {
    short lengths[288 + 30];
    int s = 0;
    for (; s < 144; ++s) lengths[s] = 8;
    for (; s < 256; ++s) lengths[s] = 9;
    for (; s < 280; ++s) lengths[s] = 7;
    for (; s < 288; ++s) lengths[s] = 8;
    for (int d = 0; d < 30; ++d) lengths[288 + d] = 5;
    codes(construit(lengths, 288), construit(lengths + 288, 30));
  }

  void dynamique() {
    static const short order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    const int nlen = bits(5) + 257, ndist = bits(5) + 1, ncode = bits(4) + 4;
    short lengths[320] = {};
    for (int i = 0; i < ncode; ++i) lengths[order[i]] = static_cast<short>(bits(3));
    const Huffman lencode0 = construit(lengths, 19);
    int index = 0;
    while (index < nlen + ndist) {
      int symbol = decode(lencode0);
      if (symbol < 16) {
        lengths[index++] = static_cast<short>(symbol);
        continue;
      }
      short len = 0;
      if (symbol == 16) {
        if (index == 0) throw std::runtime_error("no last length");
        len = lengths[index - 1];
        symbol = 3 + bits(2);
      } else if (symbol == 17) {
        symbol = 3 + bits(3);
      } else {
        symbol = 11 + bits(7);
      }
      if (index + symbol > nlen + ndist) throw std::runtime_error("too many lengths");
      while (symbol--) lengths[index++] = len;
    }
    codes(construit(lengths, nlen), construit(lengths + nlen, ndist));
  }

  const std::string& in_;
  std::string out_;
  int bitbuf_ = 0, bitcnt_ = 0;
};

}  // namespace

std::string inflate_zlib(const std::string& donnees) {
  if (donnees.size() < 2 || (static_cast<unsigned char>(donnees[0]) & 0x0F) != 8) return {};
  try {
    Inflate inf(donnees);
    inf.pos = 2;
    return inf.run();
  } catch (const std::exception&) {
    return {};
  }
}

PagePdf lit_pdf(const std::filesystem::path& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string pdf = ss.str();
  PagePdf page;
  std::smatch m;
  if (std::regex_search(pdf, m, std::regex(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"))) {
    page.largeur = std::stod(m[1]);
    page.hauteur = std::stod(m[2]);
  }
  const std::regex image(R"(/Subtype\s*/Image[^>]*?/Width\s+(\d+)[^>]*?/Height\s+(\d+))");
  for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), image); it != std::sregex_iterator(); ++it)
    page.images.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
  // Every stream that inflates into drawing commands that show a picture.
  for (std::size_t at = pdf.find("stream"); at != std::string::npos; at = pdf.find("stream", at + 6)) {
    if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) continue;
    std::size_t debut = at + 6;
    if (debut < pdf.size() && pdf[debut] == '\r') ++debut;
    if (debut < pdf.size() && pdf[debut] == '\n') ++debut;
    const std::size_t fin = pdf.find("endstream", debut);
    if (fin == std::string::npos) break;
    const std::string texte = inflate_zlib(pdf.substr(debut, fin - debut));
    if (texte.find(" Do") != std::string::npos) page.contenu += texte;
  }
  return page;
}

}  // namespace ostrel_test

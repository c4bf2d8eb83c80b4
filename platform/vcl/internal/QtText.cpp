/*
 * Cleans up captions and hints, compares text, converts colours and measures text for code that
 * draws with Qt. Most of it works from its arguments alone, but CollateCompare keeps two collators
 * for the whole process, ToQColor reads the application's palette, and TextAdvance keeps measured
 * widths per thread.
 */
#include "platform/vcl/internal/QtText.h"

#include <QApplication>
#include <QCollator>
#include <QFontMetrics>
#include <QPalette>

#include <unordered_map>
#include <utility>

namespace vcl_internal {

QString WithoutAccelerators(const std::string& caption) {
  QString in = Q(caption), out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == '&') {
      // Both signs of a pair are consumed and one is kept: "A&&B" gives "A&B", "A&B" gives "AB",
      // and a lone & at the end disappears.
      if (i + 1 < in.size() && in[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += in[i];
  }
  return out;
}

QString ShortHint(const std::string& hint) {
  QString h = Q(hint);
  qsizetype bar = h.indexOf('|');
  return bar < 0 ? h : h.left(bar);
}

int CollateCompare(const QString& a, const QString& b, bool caseSensitive) {
  // Built once, as setting up a collator for each comparison would slow a sort. The fixed English
  // locale keeps the order the same whatever the desktop's language.
  static QCollator insensitive = [] {
    QCollator c{QLocale(QLocale::English)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  static QCollator sensitive = [] {
    QCollator c{QLocale(QLocale::English)};
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
  }();
  const int r = (caseSensitive ? sensitive : insensitive).compare(a, b);
  // QCollator promises only the sign of its result, so it is reduced to -1, 0 or 1.
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

QColor ToQColor(TColor c) {
  const auto u = static_cast<std::uint32_t>(c);
  // A top byte of 0xFF marks a system colour and the low byte selects it: 0xFF000005 gives the
  // palette's Base. The palette is read on each call, so a changed theme takes effect; unlisted
  // numbers give the window colour.
  if ((u & 0xFF000000u) == 0xFF000000u) {
    const QPalette p = QApplication::palette();
    switch (u & 0xFF) {
      case 5: return p.color(QPalette::Base);          // clWindow
      case 8: return p.color(QPalette::Text);          // clWindowText
      case 15: return p.color(QPalette::Button);       // clBtnFace
      case 18: return p.color(QPalette::ButtonText);   // clBtnText
      case 13: return p.color(QPalette::Highlight);
      case 14: return p.color(QPalette::HighlightedText);
      case 16: return p.color(QPalette::Dark);         // clBtnShadow
      case 17: return p.color(QPalette::Disabled, QPalette::Text);
      case 20: return p.color(QPalette::Light);        // clBtnHighlight
      case 24: return p.color(QPalette::ToolTipBase);
      case 23: return p.color(QPalette::ToolTipText);
      case 4: return p.color(QPalette::Window);        // clMenu
      case 7: return p.color(QPalette::WindowText);    // clMenuText
      default: return p.color(QPalette::Window);
    }
  }
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Alpha is dropped, and a system colour that went through ToQColor comes back as plain RGB, no
// longer following the palette.
TColor FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

namespace {

struct CleTexte {
  QFont font;
  QString text;
  bool operator==(const CleTexte&) const = default;
};

struct HachageTexte {
  // The font's hash seeds the text's, so the same caption in two fonts usually hashes apart.
  std::size_t operator()(const CleTexte& k) const noexcept { return qHash(k.text, qHash(k.font)); }
};

}  // namespace

int TextAdvance(const QFont& font, const QString& text) {
  // Per thread, and per application: another screen may measure otherwise.
  thread_local std::unordered_map<CleTexte, int, HachageTexte> kept;
  thread_local const QCoreApplication* of = nullptr;
  // The whole cache is dropped at 4096 entries, which bounds its memory without tracking the use
  // of each entry.
  if (of != QCoreApplication::instance() || kept.size() >= 4096) {
    kept.clear();
    of = QCoreApplication::instance();
  }
  CleTexte key{font, text};
  if (auto it = kept.find(key); it != kept.end()) return it->second;
  const int w = QFontMetrics(font).horizontalAdvance(text);
  kept.emplace(std::move(key), w);
  return w;
}

}  // namespace vcl_internal

#pragma once
// Internal to platform/ (includes Qt): text and colour conversions.
#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "platform/vcl/Types.h"

namespace vcl_internal {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// "&File" -> "File", "&&" -> "&": a caption as read aloud or drawn without accelerators.
QString WithoutAccelerators(const std::string& caption);
// The short part of a hint ("short|long").
QString ShortHint(const std::string& hint);

// Text order as the original platform sorts lists: letters with accents beside
// their plain letters; case ignored unless asked for.
int CollateCompare(const QString& a, const QString& b, bool caseSensitive = false);

// The width of one line of text in a font, as QFontMetrics gives it; kept, as
// the same captions and list rows are measured again and again.
int TextAdvance(const QFont& font, const QString& text);

QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);

}  // namespace vcl_internal

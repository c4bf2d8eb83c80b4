#pragma once
// String helpers of the original run-time library, on UTF-8 std::string.
#include <cstdint>
#include <string>

#include "platform/vcl/Exception.h"
#include "platform/vcl/Export.h"

using String = std::string;

VCL_API std::string IntToStr(std::int64_t value);
VCL_API std::string IntToHex(std::int64_t value, int digits);
// Throws EConvertError for text that is not a decimal integer (spaces around are allowed).
VCL_API int StrToInt(const std::string& text);
VCL_API int StrToIntDef(const std::string& text, int fallback);
VCL_API bool TryStrToInt(const std::string& text, int& value);
// Shortest text that reads back as the value ("2.5", "3", "1E20"); '.' as separator.
VCL_API std::string FloatToStr(double value);
VCL_API double StrToFloat(const std::string& text);
// Picture formats "0", "0.00", "#,##0.0", "0.###"; '.' and ',' as decimal and thousands marks.
VCL_API std::string FormatFloat(const std::string& format, double value);

// ASCII case only (as the original UpperCase); the Ansi forms fold every letter.
VCL_API std::string UpperCase(const std::string& s);
VCL_API std::string LowerCase(const std::string& s);
VCL_API std::string AnsiUpperCase(const std::string& s);
VCL_API std::string AnsiLowerCase(const std::string& s);
VCL_API int CompareText(const std::string& a, const std::string& b);
VCL_API bool SameText(const std::string& a, const std::string& b);
VCL_API int AnsiCompareText(const std::string& a, const std::string& b);

// Remove characters up to the space (controls included) at either end.
VCL_API std::string Trim(const std::string& s);
VCL_API std::string TrimLeft(const std::string& s);
VCL_API std::string TrimRight(const std::string& s);

// 1-based position of `sub` in `s`, 0 when absent.
VCL_API int Pos(const std::string& sub, const std::string& s);

enum TReplaceFlag : unsigned { rfReplaceAll = 1, rfIgnoreCase = 2 };
VCL_API std::string StringReplace(const std::string& s, const std::string& from, const std::string& to,
                          unsigned flags);

// File name parts; '\', '/' and ':' all separate (Windows paths and native ones).
VCL_API std::string ExtractFileName(const std::string& path);
VCL_API std::string ExtractFileExt(const std::string& path);
VCL_API std::string ExtractFilePath(const std::string& path);
VCL_API std::string ExtractFileDir(const std::string& path);
VCL_API std::string ChangeFileExt(const std::string& path, const std::string& ext);
VCL_API std::string IncludeTrailingPathDelimiter(const std::string& path);

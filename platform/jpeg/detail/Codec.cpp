#include "platform/jpeg/detail/Codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

namespace jpeg::detail {

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: we jump
// back to the session's start. Nothing with a destructor lives between the jump
// and its target (all state sits in a heap session owned above the setjmp).
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// A progressive file may hold thousands of scans, each of them a pass over the
// whole picture: a small crafted file then blocks the decoder for many seconds.
// Encoders write about ten; a file with more than this is refused.
constexpr int kMaxScans = 100;

bool AllRowsRead(j_common_ptr cinfo) {
  if (!cinfo->is_decompressor) return false;
  const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  return d->output_height > 0 && d->output_scanline >= d->output_height;
}

// Warnings that mean pixels are missing (truncated or damaged data) fail the
// decode instead of handing back a picture padded with grey. A file that only
// lacks its end marker has given every row already and is taken. A scan that
// repeats or skips a refinement is a damaged or crafted file.
void OnMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;  // trace output
  const int code = cinfo->err->msg_code;
  if (code == JWRN_BOGUS_PROGRESSION) OnError(cinfo);
  const bool missingData = code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC;
  if (missingData && !AllRowsRead(cinfo)) OnError(cinfo);
  cinfo->err->num_warnings++;
}

// Called by libjpeg between pieces of work, also while it reads the scans of a
// progressive file before the first row comes out.
void OnProgress(j_common_ptr cinfo) {
  if (!cinfo->is_decompressor) return;
  const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number <= kMaxScans) return;
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::snprintf(err->message, sizeof err->message, "more than %d progressive scans", kMaxScans);
  std::longjmp(err->jump, 1);
}

void OnOutput(j_common_ptr) {}

jpeg_error_mgr* Install(ErrorManager& err) {
  jpeg_std_error(&err.pub);
  err.pub.error_exit = OnError;
  err.pub.emit_message = OnMessage;
  err.pub.output_message = OnOutput;
  err.message[0] = '\0';
  return &err.pub;
}

struct DecodeSession {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  jpeg_progress_mgr progress;
  bool created;
  ~DecodeSession() {
    if (created) jpeg_destroy_decompress(&cinfo);
  }
};

struct EncodeSession {
  jpeg_compress_struct cinfo;
  ErrorManager err;
  bool created;
  unsigned char* buffer;  // malloc'ed by libjpeg's memory destination
  unsigned long size;
  ~EncodeSession() {
    if (created) jpeg_destroy_compress(&cinfo);
    std::free(buffer);
  }
};

template <typename T>
std::unique_ptr<T> NewSession() {
  try {
    return std::unique_ptr<T>(new T());  // value-initialised: all zero
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// A file is read this many bytes at a time. The library's own file source takes
// 4 KB: a call to the system each, and near the end of each piece its Huffman
// decoder leaves its fast path, which needs a few hundred bytes ahead.
constexpr std::size_t kFilePiece = 64 << 10;

struct FileSource {
  jpeg_source_mgr pub;
  std::FILE* file;
  JOCTET* buffer;
  bool startOfFile;
};

void InitFileSource(j_decompress_ptr cinfo) { reinterpret_cast<FileSource*>(cinfo->src)->startOfFile = true; }

boolean FillFileSource(j_decompress_ptr cinfo) {
  auto* src = reinterpret_cast<FileSource*>(cinfo->src);
  std::size_t n = std::fread(src->buffer, 1, kFilePiece, src->file);
  if (n == 0) {
    if (src->startOfFile) ERREXIT(cinfo, JERR_INPUT_EMPTY);
    WARNMS(cinfo, JWRN_JPEG_EOF);
    // A file cut short ends as if its end-of-picture marker came there.
    src->buffer[0] = 0xFF;
    src->buffer[1] = JPEG_EOI;
    n = 2;
  }
  src->pub.next_input_byte = src->buffer;
  src->pub.bytes_in_buffer = n;
  src->startOfFile = false;
  return TRUE;
}

void SkipFileSource(j_decompress_ptr cinfo, long count) {
  jpeg_source_mgr* src = cinfo->src;
  if (count <= 0) return;
  while (count > static_cast<long>(src->bytes_in_buffer)) {
    count -= static_cast<long>(src->bytes_in_buffer);
    (*src->fill_input_buffer)(cinfo);
  }
  src->next_input_byte += count;
  src->bytes_in_buffer -= static_cast<std::size_t>(count);
}

void TermFileSource(j_decompress_ptr) {}

void SetFileSource(j_decompress_ptr cinfo, std::FILE* file) {
  const auto common = reinterpret_cast<j_common_ptr>(cinfo);
  auto* src = static_cast<FileSource*>((*cinfo->mem->alloc_small)(common, JPOOL_PERMANENT, sizeof(FileSource)));
  src->buffer = static_cast<JOCTET*>((*cinfo->mem->alloc_small)(common, JPOOL_PERMANENT, kFilePiece));
  src->file = file;
  src->startOfFile = true;
  src->pub.init_source = InitFileSource;
  src->pub.fill_input_buffer = FillFileSource;
  src->pub.skip_input_data = SkipFileSource;
  src->pub.resync_to_restart = jpeg_resync_to_restart;
  src->pub.term_source = TermFileSource;
  src->pub.bytes_in_buffer = 0;
  src->pub.next_input_byte = nullptr;
  cinfo->src = &src->pub;
}

void SetSource(j_decompress_ptr cinfo, const Input& input) {
  if (input.file)
    SetFileSource(cinfo, input.file);
  else
    jpeg_mem_src(cinfo, input.data, static_cast<unsigned long>(input.size));
}

void WritePixel(std::uint8_t* out, Layout layout, int r, int g, int b) {
  switch (layout) {
    case Layout::Rgb:
      out[0] = r, out[1] = g, out[2] = b;
      break;
    case Layout::Bgr:
      out[0] = b, out[1] = g, out[2] = r;
      break;
    case Layout::Bgrx:
      out[0] = b, out[1] = g, out[2] = r, out[3] = 0xFF;
      break;
  }
}

// Rows libjpeg cannot deliver in the target's layout: grey and CMYK.
void ConvertRow(const JSAMPLE* in, int components, bool adobeInverted, bool grey, std::uint8_t* out,
                Layout layout, int width) {
  const int step = BytesPerPixel(layout);
  for (int x = 0; x < width; ++x, out += step) {
    int r, g, b;
    if (components == 1) {
      r = g = b = in[x];
    } else if (components == 4) {
      const JSAMPLE* p = in + 4 * x;
      // Adobe writes CMYK inverted; plain CMYK stores ink amounts.
      const int c = adobeInverted ? p[0] : 255 - p[0];
      const int m = adobeInverted ? p[1] : 255 - p[1];
      const int y = adobeInverted ? p[2] : 255 - p[2];
      const int k = adobeInverted ? p[3] : 255 - p[3];
      r = (c * k + 127) / 255;
      g = (m * k + 127) / 255;
      b = (y * k + 127) / 255;
    } else {
      const JSAMPLE* p = in + 3 * x;
      r = p[0], g = p[1], b = p[2];
    }
    if (grey && components != 1) r = g = b = (r * 299 + g * 587 + b * 114 + 500) / 1000;
    WritePixel(out, layout, r, g, b);
  }
}

J_COLOR_SPACE ColourSpace(Layout layout, bool withAlphaByte) {
  switch (layout) {
    case Layout::Rgb:
      return JCS_RGB;
    case Layout::Bgr:
      return JCS_EXT_BGR;
    case Layout::Bgrx:
      break;
  }
  return withAlphaByte ? JCS_EXT_BGRA : JCS_EXT_BGRX;
}

}  // namespace

int BytesPerPixel(Layout layout) { return layout == Layout::Bgrx ? 4 : 3; }

std::string Decode(const Input& input, const DecodeOptions& options, DecodeTarget& target) {
  std::unique_ptr<DecodeSession> owner = NewSession<DecodeSession>();
  if (!owner) return "Out of memory";
  DecodeSession* const s = owner.get();
  j_decompress_ptr const cinfo = &s->cinfo;
  cinfo->err = Install(s->err);
  if (setjmp(s->err.jump)) return std::string("Damaged JPEG data: ") + s->err.message;

  jpeg_create_decompress(cinfo);
  s->created = true;
  s->progress.progress_monitor = OnProgress;
  cinfo->progress = &s->progress;
  SetSource(cinfo, input);
  jpeg_read_header(cinfo, TRUE);

  if ((options.maxWidth > 0 && cinfo->image_width > static_cast<JDIMENSION>(options.maxWidth)) ||
      (options.maxHeight > 0 && cinfo->image_height > static_cast<JDIMENSION>(options.maxHeight)))
    return "JPEG picture too large (" + std::to_string(cinfo->image_width) + " x " +
           std::to_string(cinfo->image_height) + ", at most " + std::to_string(options.maxWidth) + " x " +
           std::to_string(options.maxHeight) + ")";

  cinfo->scale_num = 1;
  cinfo->scale_denom = static_cast<unsigned>(options.scale);
  const Layout layout = target.RowLayout();
  const J_COLOR_SPACE direct = ColourSpace(layout, true);
  switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
      cinfo->out_color_space = JCS_GRAYSCALE;
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      cinfo->out_color_space = JCS_CMYK;
      break;
    default:
      cinfo->out_color_space = options.grayscale ? JCS_GRAYSCALE : direct;
      break;
  }
  jpeg_start_decompress(cinfo);

  const int width = static_cast<int>(cinfo->output_width);
  const int height = static_cast<int>(cinfo->output_height);
  if (!target.Allocate(width, height))
    return "Not enough memory for a " + std::to_string(width) + " x " + std::to_string(height) + " picture";

  const bool directRows = cinfo->out_color_space == direct;
  JSAMPARRAY scratch = nullptr;
  if (!directRows)
    scratch = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                          cinfo->output_width * cinfo->output_components, 1);
  while (cinfo->output_scanline < cinfo->output_height) {
    std::uint8_t* row = target.Row(static_cast<int>(cinfo->output_scanline));
    if (directRows) {
      JSAMPROW rows[1] = {row};
      jpeg_read_scanlines(cinfo, rows, 1);
    } else {
      jpeg_read_scanlines(cinfo, scratch, 1);
      ConvertRow(scratch[0], cinfo->output_components, cinfo->saw_Adobe_marker, options.grayscale, row,
                 layout, width);
    }
  }
  jpeg_finish_decompress(cinfo);
  return {};
}

std::string ReadInfo(const Input& input, Info& info) {
  std::unique_ptr<DecodeSession> owner = NewSession<DecodeSession>();
  if (!owner) return "Out of memory";
  DecodeSession* const s = owner.get();
  j_decompress_ptr const cinfo = &s->cinfo;
  cinfo->err = Install(s->err);
  if (setjmp(s->err.jump)) return std::string("Damaged JPEG data: ") + s->err.message;

  jpeg_create_decompress(cinfo);
  s->created = true;
  SetSource(cinfo, input);
  jpeg_read_header(cinfo, TRUE);
  info.width = static_cast<int>(cinfo->image_width);
  info.height = static_cast<int>(cinfo->image_height);
  info.components = cinfo->num_components;
  info.progressive = cinfo->progressive_mode != 0;
  return {};
}

std::string Encode(int width, int height, Layout layout, const EncodeSource& source, int quality,
                   bool grayscale, std::vector<std::uint8_t>& out) {
  if (width <= 0 || height <= 0) return "Cannot encode an empty picture";
  if (width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION)
    return "Picture too large for JPEG (" + std::to_string(width) + " x " + std::to_string(height) + ")";
  std::unique_ptr<EncodeSession> owner = NewSession<EncodeSession>();
  if (!owner) return "Out of memory";
  EncodeSession* const s = owner.get();
  j_compress_ptr const cinfo = &s->cinfo;
  cinfo->err = Install(s->err);
  if (setjmp(s->err.jump)) return std::string("JPEG encoding failed: ") + s->err.message;

  jpeg_create_compress(cinfo);
  s->created = true;
  jpeg_mem_dest(cinfo, &s->buffer, &s->size);
  cinfo->image_width = static_cast<JDIMENSION>(width);
  cinfo->image_height = static_cast<JDIMENSION>(height);
  cinfo->input_components = BytesPerPixel(layout);
  cinfo->in_color_space = ColourSpace(layout, false);
  jpeg_set_defaults(cinfo);
  jpeg_set_quality(cinfo, quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
  if (grayscale) jpeg_set_colorspace(cinfo, JCS_GRAYSCALE);
  jpeg_start_compress(cinfo, TRUE);
  while (cinfo->next_scanline < cinfo->image_height) {
    JSAMPROW rows[1] = {const_cast<JSAMPLE*>(source.Row(static_cast<int>(cinfo->next_scanline)))};
    jpeg_write_scanlines(cinfo, rows, 1);
  }
  jpeg_finish_compress(cinfo);

  try {
    out.assign(s->buffer, s->buffer + s->size);
  } catch (const std::bad_alloc&) {
    return "Out of memory";
  }
  return {};
}

}  // namespace jpeg::detail

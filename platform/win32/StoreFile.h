#pragma once
// Whole-record reading and writing of the fixed-size stores.
#include <cstddef>
#include <string>

#include "platform/win32/Export.h"

namespace win32 {

enum class StoreRead {
  Read,     // the file was there; min(size, file length) bytes were copied
  Created,  // the file was missing and has been created empty; nothing copied
  Failed    // it could be neither opened nor created; nothing copied
};

// Reads at most `size` bytes from the start of the file into `image`; bytes the
// file does not supply keep what `image` held. Never changes the file's size
// except by creating a missing file empty (mode 0600). `path` goes through MapPath.
WIN32_API StoreRead ReadStore(const std::string& path, void* image, std::size_t size);

class StoreImage;
// ReadStore into an image: when the file gives the whole image, the bytes read
// become it, with no second copy.
WIN32_API StoreRead ReadStore(const std::string& path, StoreImage& image, std::size_t size);

// Starts reading a store of exactly `size` bytes on a worker thread, for the
// ReadStore into an image of that size that will ask for it (the history, 18 MB,
// read while the main window is being built). Its bytes are used only when the
// file ReadStore opens is still the one read (device, inode, size, modification
// and change times); otherwise ReadStore reads the file itself.
WIN32_API void ReadStoreAhead(const std::string& path, std::size_t size);

// A store's record image: a fixed number of bytes, zero at first. A large one
// takes the system's zeroed pages as they are, so a page the program never
// touches costs nothing (the history's image is 18 MB).
class WIN32_API StoreImage {
 public:
  explicit StoreImage(std::size_t size = 0);
  StoreImage(const StoreImage& other);
  StoreImage(StoreImage&& other) noexcept;
  StoreImage& operator=(StoreImage other) noexcept;
  ~StoreImage();

  std::size_t size() const { return size_; }
  unsigned char* data() { return data_; }
  const unsigned char* data() const { return data_; }
  friend WIN32_API void swap(StoreImage& a, StoreImage& b) noexcept;

 private:
  friend StoreRead ReadStore(const std::string& path, StoreImage& image, std::size_t size);
  unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
};

// Writes `size` bytes to a temporary file beside `path` and renames it over the
// old one, so a failed write leaves the old file whole. A new store is made
// 0600; an existing one keeps its mode. A file that already holds exactly
// these bytes is left untouched. False on failure.
WIN32_API bool WriteStore(const std::string& path, const void* data, std::size_t size);

}  // namespace win32

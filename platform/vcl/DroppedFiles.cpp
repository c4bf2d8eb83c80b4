/*
 * Hands out lists of dropped file names as opaque handles. MakeDroppedFiles registers each handle
 * in a process-wide set, the queries look it up there, and DragFinish removes and frees it. An
 * unregistered handle yields 0 or an empty list.
 */
#include "platform/vcl/DroppedFiles.h"

#include <cstring>
#include <set>

#include "platform/vcl/CustomForm.h"

namespace {

struct DropHandle {
  std::vector<std::string> names;
};

std::set<DropHandle*>& Live() {
  // Allocated once and not deleted, so the set stays usable while other statics are destroyed at
  // exit.
  static auto* s = new std::set<DropHandle*>;
  return *s;
}

DropHandle* Find(HDROP drop) {
  auto* h = static_cast<DropHandle*>(drop);
  // The pointer is only compared with the registered ones here, not dereferenced.
  return Live().count(h) ? h : nullptr;
}

}  // namespace

HDROP MakeDroppedFiles(const std::vector<std::string>& names) {
  auto* h = new DropHandle{names};
  Live().insert(h);
  return h;
}

bool IsDroppedFiles(HDROP drop) { return Find(drop) != nullptr; }

unsigned DragQueryFile(HDROP drop, unsigned index, char* buffer, unsigned size) {
  DropHandle* h = Find(drop);
  if (!h) return 0;
  // Must come before the range test, which would answer 0 for this index.
  if (index == 0xFFFFFFFFu) return static_cast<unsigned>(h->names.size());
  if (index >= h->names.size()) return 0;
  const std::string& name = h->names[index];
  if (!buffer || size == 0) return static_cast<unsigned>(name.size());
  // Cut at a character boundary, never inside a UTF-8 sequence.
  size_t n = name.size() < size - 1 ? name.size() : size - 1;
  while (n > 0 && n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  // n is at most size - 1, which leaves room for the terminator. A 5-byte buffer and "abcé" (5
  // bytes) start at n = 4, inside the é, and step back to 3, giving "abc".
  std::memcpy(buffer, name.data(), n);
  buffer[n] = '\0';
  return static_cast<unsigned>(n);
}

std::vector<std::string> DroppedFileNames(HDROP drop) {
  DropHandle* h = Find(drop);
  return h ? h->names : std::vector<std::string>{};
}

void DragFinish(HDROP drop) {
  DropHandle* h = Find(drop);
  if (!h) return;
  Live().erase(h);
  delete h;
}

void DragAcceptFiles(void* window, bool accept) {
  if (auto* form = static_cast<TCustomForm*>(window)) form->DragAcceptFiles(accept);
}

/*
 * Keeps a tree of owned objects: an owned component sits in its owner's ordered list and, when it
 * has a name, in the owner's name index, so inserting, removing and renaming must keep the two in
 * step. Destruction marks the component, tells its listeners and its owner, frees what it owns,
 * and only then takes it off its owner's list. FreeNotification records the link on both sides, so
 * whichever of the two goes first reaches the other.
 */
#include "platform/vcl/Component.h"

#include <algorithm>
#include <iterator>

#include "platform/vcl/SysUtils.h"

TComponent::TComponent(TComponent* Owner) {
  if (Owner) Owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Does nothing when a subclass destructor has already made this call, as destroying_ is then
  // set.
  BeginDestruction();
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::BeginDestruction() {
  if (destroying_) return;
  destroying_ = true;
  // Tell everyone who holds a reference to this component; they drop it.
  std::vector<TComponent*> listeners;
  // The list is moved out first, because a listener may change notified_ while the loop runs.
  listeners.swap(notified_);
  for (TComponent* c : listeners) {
    // Takes this component off the listener's own list, so that the listener's later destruction
    // does not call a freed object.
    c->RemoveFreeNotification(this);
    c->Notification(this, opRemove);
  }
  if (owner_) owner_->Notification(this, opRemove);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) return nullptr;
  return components_[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  auto& v = owner_->components_;
  auto it = std::find(v.begin(), v.end(), this);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

namespace {

// Folds only the letters a to z: "Edit1" becomes "EDIT1", and other bytes stay as they are.
std::string NameKey(const std::string& name) {
  std::string key = name;
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
  return key;
}

// Several components may share a key, so the entry is chosen by its pointer, not by name alone.
void Unindex(std::unordered_multimap<std::string, TComponent*>& names, const std::string& name, TComponent* c) {
  if (name.empty()) return;
  auto [first, last] = names.equal_range(NameKey(name));
  for (auto it = first; it != last; ++it)
    if (it->second == c) {
      names.erase(it);
      return;
    }
}

}  // namespace

void TComponent::SetName(const std::string& name) {
  if (owner_) {
    // Must run before name_ changes, since the old name is the key to the old entry.
    Unindex(owner_->names_, name_, this);
    if (!name.empty()) owner_->names_.emplace(NameKey(name), this);
  }
  name_ = name;
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  if (name.empty()) return nullptr;
  auto [first, last] = names_.equal_range(NameKey(name));
  if (first == last) return nullptr;
  if (std::next(first) == last) return first->second;
  // The same name twice: the first in the owner's order, as the original finds it.
  for (TComponent* c : components_)
    if (SameText(c->name_, name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  if (!component || component->owner_ == this) return;
  // Leaving the old owner clears owner_, so the new owner is set after this.
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  if (!component->name_.empty()) names_.emplace(NameKey(component->name_), component);
  component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  components_.erase(it);
  Unindex(names_, component->name_, component);
  component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* c = components_.back();
    // The child is unlinked before it is deleted, so its destructor finds no owner and does not
    // call back into this list. The loop reads the end of the list afresh each round, as a
    // destructor may remove siblings.
    components_.pop_back();
    Unindex(names_, c->name_, c);
    c->owner_ = nullptr;
    delete c;
  }
}

void TComponent::AbandonComponents() {
  for (TComponent* c : components_) c->owner_ = nullptr;
  components_.clear();
  names_.clear();
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  if (std::find(notified_.begin(), notified_.end(), component) == notified_.end())
    notified_.push_back(component);
  if (std::find(component->notified_.begin(), component->notified_.end(), this) ==
      component->notified_.end())
    component->notified_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  notified_.erase(std::remove(notified_.begin(), notified_.end(), component), notified_.end());
}

bool TComponent::EventsSuppressed() const {
  // Nor while it or its owners are being destroyed: their handlers belong to
  // objects that are partly gone.
  for (const TComponent* c = this; c; c = c->owner_)
    if (c->BuildingResource() || c->destroying_) return true;
  return false;
}

void TComponent::Notification(TComponent*, TOperation) {}

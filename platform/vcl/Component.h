#pragma once
// TComponent: a named object owned by another; the owner frees what it owns.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/vcl/EventDispatch.h"
#include "platform/vcl/Export.h"
#include "platform/vcl/Types.h"

enum TOperation { opInsert, opRemove };

class VCL_API TComponent : public TObject {
 public:
  explicit TComponent(TComponent* Owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  std::string Name() const { return name_; }
  void SetName(const std::string& name);
  TComponent* Owner() const { return owner_; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  int ComponentIndex() const;
  // Names compare without regard to case, as on the original platform; nullptr when absent.
  TComponent* FindComponent(const std::string& name) const;
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Frees every owned component, last first.
  void DestroyComponents();
  bool Destroying() const { return destroying_; }

  // `component` hears (Notification opRemove) when this one is freed.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // True while the form this component belongs to builds its resource: events
  // are not fired then.
  virtual bool EventsSuppressed() const;

 protected:
  virtual void Notification(TComponent* component, TOperation operation);
  // A form answers true while its resource is being built.
  virtual bool BuildingResource() const { return false; }
  // Calls an event handler unless events are suppressed; see EventDispatch.h.
  template <class Handler, class... Args>
  bool FireEvent(const Handler& handler, Args&&... args) {
    if (!handler || EventsSuppressed()) return false;
    return CallEventHandler(handler, static_cast<Args&&>(args)...);
  }
  // Marks the component as going and tells the components that hear of it.
  void BeginDestruction();
  // Lets go of the owned components without freeing them (the process is ending).
  void AbandonComponents();

 private:
  std::string name_;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  // The owned components by their name in capitals (CompareText's folding): a
  // window of hundreds of controls looks its names up at every creation.
  std::unordered_multimap<std::string, TComponent*> names_;
  std::vector<TComponent*> notified_;  // components told when this one goes
  int tag_ = 0;
  bool destroying_ = false;
};

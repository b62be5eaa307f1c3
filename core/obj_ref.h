// A checked link to another scene object. Objects are deleted by the list walk
// whenever their life state says so, so a link kept across frames must be able
// to answer "gone" instead of pointing at freed memory.
#pragma once
#include <memory>

class C_obj;

// Every C_obj owns one liveness token (a shared pointer to itself); an ObjRef
// keeps a weak reference to it. Get() yields the object while it exists (dying
// objects included, as a raw link would) and nullptr once it has been deleted.
template <class T = C_obj>
class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(T* object) { Set(object); }  // NOLINT: implicit, like the pointer it replaces

  void Set(T* object);
  void Reset() { token_.reset(); }
  T* Get() const {
    auto held = token_.lock();
    return held ? static_cast<T*>(*held) : nullptr;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const T* object) const { return Get() == object; }

 private:
  std::weak_ptr<C_obj*> token_;
};

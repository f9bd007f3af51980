// Owning pointer to a reference-counted VST3 interface: adds a reference when it takes a
// borrowed pointer, releases it when replaced or destroyed.
#pragma once

#include <utility>

namespace Steinberg {

template <class T>
class IPtr
{
public:
  IPtr() = default;
  explicit IPtr(T* ptr) : mPtr(ptr) { if (mPtr) mPtr->addRef(); }
  IPtr(const IPtr& other) : IPtr(other.mPtr) {}
  IPtr(IPtr&& other) noexcept : mPtr(std::exchange(other.mPtr, nullptr)) {}
  ~IPtr() { Reset(); }

  IPtr& operator=(const IPtr& other)
  {
    if (this != &other)
      Assign(other.mPtr);
    return *this;
  }

  IPtr& operator=(IPtr&& other) noexcept
  {
    if (this != &other)
    {
      Reset();
      mPtr = std::exchange(other.mPtr, nullptr);
    }
    return *this;
  }

  // Takes a new reference on ptr (borrowed from the caller) and drops the old one.
  void Assign(T* ptr)
  {
    if (ptr)
      ptr->addRef();
    Reset();
    mPtr = ptr;
  }

  // Takes over a reference the caller already owns (e.g. from queryInterface).
  void Adopt(T* ptr)
  {
    Reset();
    mPtr = ptr;
  }

  void Reset()
  {
    if (T* old = std::exchange(mPtr, nullptr))
      old->release();
  }

  T* Get() const { return mPtr; }
  T* operator->() const { return mPtr; }
  explicit operator bool() const { return mPtr != nullptr; }

private:
  T* mPtr = nullptr;
};

// Asks obj for interface I; the result holds its own reference (null if not offered).
template <class I, class Source>
IPtr<I> QueryInterfacePtr(Source* obj)
{
  IPtr<I> result;
  void* raw = nullptr;
  if (obj && obj->queryInterface(I::iid.Data(), &raw) == 0 && raw)
    result.Adopt(static_cast<I*>(raw));
  return result;
}

} // namespace Steinberg

// A dlopen'ed shared object, closed on destruction.
#pragma once

#include <string>

class SharedLibrary
{
public:
  // Opens the file with RTLD_NOW | RTLD_LOCAL; throws HostError with the loader's reason.
  explicit SharedLibrary(const std::string& path);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // The address of an exported symbol, or null.
  void* Find(const char* symbol) const;
  void* Handle() const { return mHandle; }
  const std::string& Path() const { return mPath; }

private:
  std::string mPath;
  void* mHandle = nullptr;
};

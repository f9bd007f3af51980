#pragma once

#include <mutex>

// Re-entrant mutex: a thread that holds it may lock it again and must unlock
// it as often. Any thread; Lock may block, neither call allocates.
class WDL_Mutex
{
public:
  WDL_Mutex() = default;
  ~WDL_Mutex() = default;
  WDL_Mutex(const WDL_Mutex&) = delete;
  WDL_Mutex& operator=(const WDL_Mutex&) = delete;

  void Lock() { mMutex.lock(); }
  void Unlock() { mMutex.unlock(); }

private:
  std::recursive_mutex mMutex;
};

// Holds a WDL_Mutex for the lifetime of the scope. A null mutex is allowed
// and locks nothing.
class WDL_MutexLock
{
public:
  explicit WDL_MutexLock(WDL_Mutex* pMutex) : mMutex(pMutex)
  {
    if (mMutex)
      mMutex->Lock();
  }
  ~WDL_MutexLock()
  {
    if (mMutex)
      mMutex->Unlock();
  }
  WDL_MutexLock(const WDL_MutexLock&) = delete;
  WDL_MutexLock& operator=(const WDL_MutexLock&) = delete;

private:
  WDL_Mutex* mMutex;
};

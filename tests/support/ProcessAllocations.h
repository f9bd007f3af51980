#pragma once
// Counts every allocation in the test process, those made inside a plug-in
// library it loaded included, through the sanitizer allocator's hooks. The
// hooks exist in the sanitizer builds only: elsewhere AllocationHooksExist()
// is false and the tests that need them skip.

#include <atomic>
#include <cstddef>

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*)) __attribute__((weak));

namespace testsupport
{
namespace detail
{
inline std::atomic<bool> gCountingAllocations{false};
inline std::atomic<int> gAllocations{0};

inline void CountMalloc(const volatile void*, size_t)
{
  if (gCountingAllocations.load())
    gAllocations.fetch_add(1);
}

inline void IgnoreFree(const volatile void*) {}
} // namespace detail

// True in the builds whose allocator offers the hooks.
inline bool AllocationHooksExist()
{
  return __sanitizer_install_malloc_and_free_hooks != nullptr;
}

// Installs the counting hooks once; false when the allocator refused them.
inline bool InstallAllocationHooks()
{
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(detail::CountMalloc, detail::IgnoreFree) != 0;
  return installed;
}

// The allocations anywhere in the process while call() runs.
template <class Call>
int AllocationsDuring(Call&& call)
{
  detail::gAllocations = 0;
  detail::gCountingAllocations = true;
  call();
  detail::gCountingAllocations = false;
  return detail::gAllocations.load();
}
} // namespace testsupport

#include "support/failing_writes.h"

#include <sys/types.h>

#include <cerrno>

namespace vexo {
namespace {

CFailingWrites* g_active = nullptr;

}  // namespace

CFailingWrites::CFailingWrites(int successesFirst, Duration duration)
    : m_successesFirst(successesFirst), m_duration(duration) {
    g_active = this;
}

CFailingWrites::~CFailingWrites() {
    g_active = nullptr;
}

bool CFailingWrites::NextCallFails() {
    if (!g_active)
        return false;
    const int call = g_active->m_calls++;
    const bool fails = g_active->m_duration == Duration::Once ? call == g_active->m_successesFirst
                                                              : call >= g_active->m_successesFirst;
    if (fails)
        errno = ENOSPC;
    return fails;
}

}  // namespace vexo

// The linker sends the test programs' calls here (--wrap), and it dictates these names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

ssize_t __real_pwrite(int descriptor, const void* bytes, size_t count, off_t offset);
int __real_rename(const char* from, const char* to);

ssize_t __wrap_pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    return vexo::CFailingWrites::NextCallFails() ? -1
                                                 : __real_pwrite(descriptor, bytes, count, offset);
}

// Tests never outlive a power cut, so they need not wait for the disk.
int __wrap_fsync(int /*descriptor*/) {
    return vexo::CFailingWrites::NextCallFails() ? -1 : 0;
}

int __wrap_rename(const char* from, const char* to) {
    return vexo::CFailingWrites::NextCallFails() ? -1 : __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier)

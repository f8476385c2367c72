/*
 * Hands out the time through one replaceable pointer, which leads to the host's clock until
 * SetClock points it at another.
 */
#include "platform/clock.h"

#include <ctime>

namespace vexo {
namespace {

class CHostClock final : public Clock {
public:
    std::chrono::milliseconds Now() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

    std::chrono::year_month_day Today() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 give January 2024.
        return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
    }
};

const CHostClock g_hostClock;
const Clock* g_clock = &g_hostClock;

}  // namespace

const Clock& GetClock() {
    return *g_clock;
}

void SetClock(const Clock* clock) {
    g_clock = clock ? clock : &g_hostClock;
}

}  // namespace vexo

#pragma once

#include <chrono>

namespace vexo {

// The time as the program sees it.
class Clock {
public:
    virtual ~Clock() = default;

    // Monotonic, from an arbitrary start.
    [[nodiscard]] virtual std::chrono::milliseconds Now() const = 0;
    // The local date.
    [[nodiscard]] virtual std::chrono::year_month_day Today() const = 0;
};

[[nodiscard]] const Clock& GetClock();

// `clock` must stay alive until it is replaced; null restores the host's clock.
void SetClock(const Clock* clock);

}  // namespace vexo

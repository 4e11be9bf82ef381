// The clock, injected like the generator: what the result files stamp as the moment they were made
// (the calendars' DTSTAMP, the workbook's and the .zip's dates). Tests and the page's test build fix it,
// so the same events give the same bytes on every front end.
#pragma once

#include <chrono>

namespace ligomat {

class Zegar {
public:
    virtual ~Zegar() = default;
    virtual std::chrono::sys_seconds Teraz() const = 0;
};

// Production: the system's clock (UTC, to the second).
class ZegarSystemowy final : public Zegar {
public:
    std::chrono::sys_seconds Teraz() const override {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    }
};

// The moment the test builds stand still at (the page's test build and the desktop's run it is
// compared with): 2025-07-01 10:15:30 UTC.
inline constexpr std::chrono::sys_seconds chwila_testowa{std::chrono::sys_days{std::chrono::year{2025} / 7 / 1} +
                                                         std::chrono::hours{10} + std::chrono::minutes{15} +
                                                         std::chrono::seconds{30}};

// Tests: always the same moment.
class ZegarStaly final : public Zegar {
public:
    explicit ZegarStaly(std::chrono::sys_seconds chwila) : chwila_(chwila) {}
    std::chrono::sys_seconds Teraz() const override { return chwila_; }

private:
    std::chrono::sys_seconds chwila_;
};

}  // namespace ligomat

#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace zorvik {

// A named timer that adds up the time of the sections between Start and Stop, on the system
// wall clock in whole microseconds since 1970-01-01 00:00 UTC.
class Stopwatch {
public:
    explicit Stopwatch(std::string name, bool startNow = false);

    // Starts a section; does nothing while running.
    void Start();
    // Ends a section and adds it to the total; does nothing while stopped.
    void Stop();

    int64_t TotalMicroseconds() const { return total_; }
    double TotalSeconds() const { return static_cast<double>(total_) / 1000000.0; }
    bool IsRunning() const { return running_; }

    // Writes "<label>: <total seconds as printf %f>\n", e.g. "Sort results: 0.004211".
    void WriteTotal(std::ostream& out, std::string_view label) const;

    // Stops the watch if it runs, then writes "Time for <name>: <total seconds> seconds\n" with
    // the number in an output stream's default form (six significant digits, %g style).
    void End(std::ostream& out);

    // The clock: microseconds since 1970-01-01 00:00 UTC, truncated.
    static int64_t NowMicroseconds();

private:
    std::string name_;
    int64_t total_ = 0;
    int64_t start_ = 0;
    bool running_ = false;
};

}  // namespace zorvik

#include "engine/support/Stopwatch.h"

#include <charconv>
#include <chrono>
#include <ostream>
#include <utility>

namespace zorvik {

namespace {

// Numbers are formatted with to_chars rather than printf or the stream's own conversion, so the
// lines read the same whatever C locale or stream flags the program has set: always a full stop.
std::string_view FormatSeconds(char (&buffer)[64], double seconds, std::chars_format format)
{
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, seconds, format, 6);
    return std::string_view(buffer, static_cast<size_t>(written.ptr - buffer));
}

}  // namespace

Stopwatch::Stopwatch(std::string name, bool startNow)
    : name_(std::move(name))
{
    if (startNow) {
        Start();
    }
}

void Stopwatch::Start()
{
    if (!running_) {
        start_ = NowMicroseconds();
        running_ = true;
    }
}

void Stopwatch::Stop()
{
    if (running_) {
        total_ += NowMicroseconds() - start_;
        running_ = false;
    }
}

void Stopwatch::WriteTotal(std::ostream& out, std::string_view label) const
{
    char buffer[64];
    out << label << ": " << FormatSeconds(buffer, TotalSeconds(), std::chars_format::fixed) << '\n';
}

void Stopwatch::End(std::ostream& out)
{
    Stop();
    char buffer[64];
    out << "Time for " << name_ << ": " << FormatSeconds(buffer, TotalSeconds(), std::chars_format::general)
        << " seconds\n";
}

int64_t Stopwatch::NowMicroseconds()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

}  // namespace zorvik

#pragma once

#include <ostream>
#include <string>

namespace zorvik {

// Collects output text and hands it to the stream in large blocks: a full listing has over a
// hundred thousand lines, and one stream call per field would dominate its cost.
class BufferedOutput {
public:
    explicit BufferedOutput(std::ostream& stream)
        : stream_(stream)
    {
        text_.reserve(kBlock + 4096);
    }
    ~BufferedOutput() { Flush(); }
    BufferedOutput(const BufferedOutput&) = delete;
    BufferedOutput& operator=(const BufferedOutput&) = delete;

    // The text to append to; call EndLine after each line.
    std::string& Text() { return text_; }
    void EndLine()
    {
        text_ += '\n';
        if (text_.size() >= kBlock) Flush();
    }
    void Flush()
    {
        stream_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

private:
    static constexpr size_t kBlock = 1 << 16;
    std::ostream& stream_;
    std::string text_;
};

}  // namespace zorvik

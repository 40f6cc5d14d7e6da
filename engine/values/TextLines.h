#pragma once

#include <algorithm>
#include <string_view>

namespace zorvik {

// What column files and lists start with when an editor saved them with a byte-order mark.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A UTF-16 file starts with its byte-order mark or, without one, with a character whose other
// byte is 0: every character a stock list or a parts list starts with lies below U+0100.
[[nodiscard]] inline bool IsUtf16(std::string_view text)
{
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
    return text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
}

// The lines of a text, each ended by LF, CRLF or a lone CR (old Mac files), counted from 1.
class LineWalk {
public:
    explicit LineWalk(std::string_view text)
        : rest_(text)
    {
    }

    // The next line without its end, or false after the last one.
    bool Next(std::string_view& line)
    {
        if (rest_.empty()) return false;
        const size_t end = rest_.find_first_of("\r\n");
        line = rest_.substr(0, end);
        if (end == std::string_view::npos) {
            rest_ = {};
        } else {
            const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
            rest_.remove_prefix(end + (crlf ? 2 : 1));
        }
        ++number_;
        return true;
    }

    // Extends `line`, the last line Next gave, by the lines after it up to the one that closes a
    // quote it leaves open: a quoted cell of a CSV file may hold line ends. When no quote follows,
    // `line` stays as it is, so that a stray quote does not swallow the rest of the file. Each
    // byte is looked at once, however far the closing quote is.
    void JoinQuotedLines(std::string_view& line)
    {
        bool open = HoldsOddQuotes(line);
        while (open) {
            const size_t quote = rest_.find('"');
            if (quote == std::string_view::npos) return;
            const char* const closing = rest_.data() + quote;
            for (std::string_view next; !rest_.empty() && rest_.data() <= closing && Next(next);) {
                open = open != HoldsOddQuotes(next);
                line = std::string_view(line.data(), static_cast<size_t>(next.data() + next.size() - line.data()));
            }
        }
    }

    int Number() const { return number_; }

private:
    static bool HoldsOddQuotes(std::string_view text) { return std::count(text.begin(), text.end(), '"') % 2 == 1; }

    std::string_view rest_;
    int number_ = 0;
};

}  // namespace zorvik

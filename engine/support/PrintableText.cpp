#include "engine/support/PrintableText.h"

namespace zorvik {

namespace {

// The lead bytes of multi-byte UTF-8 sequences: (lead & mask) == bits starts a sequence of
// `length` bytes, whose code point must be at least `minimum` (a smaller one is an overlong form).
struct Utf8Lead {
    unsigned char mask;
    unsigned char bits;
    size_t length;
    char32_t minimum;
};
constexpr Utf8Lead kUtf8Leads[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

// Length of the well-formed UTF-8 sequence at the start of `text`, 0 when there is none: a stray
// continuation byte, a cut-off sequence, an overlong form, a surrogate or a code point past U+10FFFF.
size_t Utf8SequenceLength(std::string_view text, char32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    for (const Utf8Lead& form : kUtf8Leads) {
        if ((lead & form.mask) != form.bits) continue;
        if (text.size() < form.length) return 0;
        codePoint = lead & static_cast<unsigned char>(~form.mask);
        for (size_t i = 1; i < form.length; ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            if ((next & 0xC0) != 0x80) return 0;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        return codePoint < form.minimum || surrogate || codePoint > 0x10FFFF ? 0 : form.length;
    }
    return 0;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, among them the one-character CSI).
bool IsControl(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

std::string Escaped(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    if (bytes == "\n") return "\\n";
    if (bytes == "\r") return "\\r";
    if (bytes == "\t") return "\\t";
    if (bytes == "\\") return "\\\\";
    std::string escaped;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        escaped += "\\x";
        escaped += kHex[byte >> 4];
        escaped += kHex[byte & 0x0F];
    }
    return escaped;
}

}  // namespace

std::string Printable(std::string_view argument)
{
    std::string printable;
    size_t shown = 0;  // characters, an escape counting as as many as it shows
    while (!argument.empty()) {
        char32_t codePoint = 0;
        const size_t length = Utf8SequenceLength(argument, codePoint);
        const size_t taken = length == 0 ? 1 : length;
        const std::string_view character = argument.substr(0, taken);
        const bool plain = length != 0 && !IsControl(codePoint) && character != "\\";
        const std::string piece = plain ? std::string(character) : Escaped(character);
        const size_t width = plain ? 1 : piece.size();
        if (shown + width > kEchoedLength) {
            printable += "…";
            break;
        }
        printable += piece;
        shown += width;
        argument.remove_prefix(taken);
    }
    return printable;
}

std::string Quoted(std::string_view argument)
{
    std::string quoted(1, '\'');
    quoted += Printable(argument);
    quoted += '\'';
    return quoted;
}

}  // namespace zorvik

#pragma once

#include <stdexcept>
#include <string>

namespace zorvik {

// Why a reader refused a text file, such as a stock list or a parts list: the line (from 1; 0
// when the fault is the whole file's) and the reason, one line of text without the line number.
// what() puts the two together ("line 4: ..."), as a message names them.
class TextFileError : public std::runtime_error {
public:
    TextFileError(int line, const std::string& reason);
    int Line() const { return line_; }
    const std::string& Reason() const { return reason_; }

private:
    int line_;
    std::string reason_;
};

}  // namespace zorvik

#pragma once

#include <stdexcept>
#include <string>

namespace zorvik {

// Bad usage or input on the command line. The message is one line that names the argument and
// says what it accepts; the program prints it and exits with status 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message)
        : std::runtime_error(message)
    {
    }
    UsageError(const std::string& argument, const std::string& problem)
        : std::runtime_error(argument + ": " + problem)
    {
    }
};

}  // namespace zorvik

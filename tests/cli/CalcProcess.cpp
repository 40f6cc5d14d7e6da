/*
 * Starts the calculator as a child process with a chosen environment and output target, and
 * returns what it wrote and how it ended. RunCalc prepares arguments and pipes, forks, lets Drain
 * empty the pipes until the child closes them, and only then collects the exit status. Failures to
 * set up a run throw std::runtime_error, while a program that cannot be executed shows up as exit
 * status 127.
 */
#include "tests/cli/CalcProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

extern char** environ;

namespace zorvik {

namespace {

// Replaces the variable of the same name, or adds it.
void Set(std::vector<std::string>& environment, const EnvSetting& setting)
{
    // The '=' is kept in the compared name, so LC_ALL=C replaces an LC_ALL entry but not one whose
    // name merely begins that way. A setting must therefore contain '='.
    const std::string name = setting.substr(0, setting.find('=') + 1);
    for (std::string& entry : environment) {
        if (entry.compare(0, name.size(), name) == 0) {
            entry = setting;
            return;
        }
    }
    environment.push_back(setting);
}

std::vector<std::string> ChildEnvironment(const std::vector<EnvSetting>& settings)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
    // Set before the caller's settings, so that a test can still choose another LC_ALL.
    Set(environment, "LC_ALL=C");
    for (const EnvSetting& setting : settings) Set(environment, setting);
    return environment;
}

// The result points into the strings of `texts`, which must outlive it and stay unchanged. The
// closing null is how execve finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads both pipes until the child closes them; reading only one at a time could leave the
// child blocked on a full pipe. An outFd of -1 stands for output that is not captured.
void Drain(int outFd, int errFd, CalcRun& run)
{
    // poll() skips entries with a negative descriptor, which covers both an output that is not
    // captured and a pipe closed further down.
    std::array<pollfd, 2> fds{pollfd{outFd, POLLIN, 0}, pollfd{errFd, POLLIN, 0}};
    std::array<std::string*, 2> sinks{&run.out, &run.err};
    int open = outFd < 0 ? 1 : 2;
    char buffer[1 << 16];
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) throw std::runtime_error("poll failed");
        for (size_t i = 0; i < fds.size(); ++i) {
            // A closed pipe may report POLLHUP without POLLIN, so any event leads to a read; that
            // read then returns 0 and ends the pipe.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(count));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

// The two ends of the child's standard output: `child` becomes its descriptor 1, `reader` is
// what this process reads (-1 when nothing is captured).
struct OutputEnds {
    int child = -1;
    int reader = -1;
};

// The caller owns the returned descriptors and has to close them.
OutputEnds OpenOutput(OutputSink sink)
{
    if (sink == OutputSink::FullDevice) {
        const int device = open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (device < 0) throw std::runtime_error("cannot open /dev/full");
        return {device, -1};
    }
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("pipe failed");
    if (sink == OutputSink::ClosedPipe) {
        // Closed before the fork, so neither process holds a reading end and the child's writes
        // meet a broken pipe.
        close(ends[0]);
        return {ends[1], -1};
    }
    return {ends[1], ends[0]};
}

}  // namespace

CalcRun RunCalc(const std::vector<std::string>& arguments, const std::vector<EnvSetting>& environment, OutputSink sink)
{
    std::vector<std::string> argv{ZORVIK_CALC_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // The strings and pointer lists are built before the fork, leaving the child only system calls
    // to make before execve.
    std::vector<std::string> envp = ChildEnvironment(environment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);

    const OutputEnds output = OpenOutput(sink);
    int errPipe[2];
    if (pipe(errPipe) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        dup2(output.child, STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        if (output.reader >= 0) close(output.reader);
        close(output.child);
        close(errPipe[0]);
        close(errPipe[1]);
        // An ignored signal stays ignored across execve; the program must cope with the default.
        signal(SIGPIPE, SIG_DFL);
        execve(argvPointers[0], argvPointers.data(), envpPointers.data());
        // Reached only if execve fails. _exit skips the exit handlers and stream buffers copied
        // from the test process, which would otherwise run or be written twice.
        _exit(127);
    }
    // While this process kept a writing end open, the pipes would never report their end and Drain
    // would wait forever.
    close(output.child);
    close(errPipe[1]);

    CalcRun run;
    Drain(output.reader, errPipe[0], run);
    int status = 0;
    // Comes after Drain: a child with more output than a pipe holds could not finish while nobody
    // reads.
    waitpid(child, &status, 0);
    // A death by signal is reported the way shells do it: SIGPIPE, number 13 on Linux, gives 141.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        // "a\n\nb\n" gives "a", "" and "b": an empty line in the middle is kept, but nothing
        // follows the final break. An empty text gives no lines.
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace zorvik

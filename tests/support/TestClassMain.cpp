// The main of the programs that hold several Qt Test classes: it starts the application the way
// QTEST_MAIN does and runs the one class named by the first argument.
#include <QApplication>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TestClasses.h"

namespace zorvik::test_classes {
namespace {

struct Registry {
    std::map<std::string, Run> runs;
    std::vector<std::string> namedTwice;
};

// Filled by the class files' static initialisers, whose order is not known: built on first use.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

void PrintClasses(const char* program)
{
    std::fprintf(stderr, "Usage: %s <test class> [Qt Test arguments]\nTest classes:\n", program);
    for (const auto& entry : TheRegistry().runs) std::fprintf(stderr, "  %s\n", entry.first.c_str());
}

}  // namespace

bool Register(const char* name, Run run)
{
    Registry& registry = TheRegistry();
    if (!registry.runs.emplace(name, run).second) registry.namedTwice.emplace_back(name);
    return true;
}

}  // namespace zorvik::test_classes

int main(int argc, char** argv)
{
    using namespace zorvik::test_classes;
    const Registry& registry = TheRegistry();
    for (const std::string& name : registry.namedTwice) {
        std::fprintf(stderr, "Two test classes are named %s in this program.\n", name.c_str());
    }
    if (!registry.namedTwice.empty()) return 2;
    if (argc < 2) {
        PrintClasses(argv[0]);
        return 2;
    }
    const auto found = registry.runs.find(argv[1]);
    if (found == registry.runs.end()) {
        std::fprintf(stderr, "No test class named \"%s\" in this program.\n", argv[1]);
        PrintClasses(argv[0]);
        return 2;
    }

    // The class name is this program's argument: the application and Qt Test get the others.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    QApplication application(count, arguments.data());
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    return found->second(count, arguments.data());
}

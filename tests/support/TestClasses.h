#pragma once

#include <QTest>

// Qt Test classes that share a library are built into one program, which runs one class per
// start: `<program> <ClassName> [Qt Test arguments]`. A class file ends with
// ZORVIK_TEST_CLASS(ClassName) where it would otherwise have QTEST_MAIN.

namespace zorvik::test_classes {

// Runs one class with the arguments the application left, the program's name first.
using Run = int (*)(int argc, char** argv);

// Makes `run` the class `name`'s; a name given twice is reported when the program starts.
bool Register(const char* name, Run run);

template <class TestClass> int RunWithQtTest(int argc, char** argv)
{
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace zorvik::test_classes

// A class whose run needs more than QTest::qExec (arguments of its own, say) names its own run.
#define ZORVIK_TEST_CLASS_RUN(TestClass, run)                                                                          \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool registered##TestClass = zorvik::test_classes::Register(#TestClass, run);               \
    }

#define ZORVIK_TEST_CLASS(TestClass) ZORVIK_TEST_CLASS_RUN(TestClass, zorvik::test_classes::RunWithQtTest<TestClass>)

/*
 * Starts the test program again as a child process, with a filter that picks the disabled tests,
 * and checks its exit status and output. A skip without a failure has to end with 77 and be named
 * on one line; with a failure beside it the status is 1 and that line is absent.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

namespace {

// Run only by the test below.
TEST(TestMainTest, DISABLED_IsSkipped) {
    GTEST_SKIP() << "for a reason\nof two lines";
}
TEST(TestMainTest, DISABLED_Fails) {
    ADD_FAILURE() << "as asked";
}

TEST(TestMainTest, AProgramWithASkipAndNoFailureNamesTheSkipAndEndsWithTheStatusThatCtestReadsAsOne) {
    const struct {
        const char* tests;
        int status;
        bool namesTheSkip;
    } cases[] = {
        {"TestMainTest.DISABLED_IsSkipped:SliceMesh.*", 77, true},
        {"TestMainTest.DISABLED_IsSkipped:TestMainTest.DISABLED_Fails", 1, false},
    };
    for (const auto& [tests, expected, namesTheSkip] : cases) {
        SCOPED_TRACE(tests);
        // The quotes keep a path with spaces in one piece for the shell that popen starts.
        const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "'" +
                                    " --gtest_brief=1 --gtest_also_run_disabled_tests --gtest_filter=" + tests;
        FILE* program = ::popen(command.c_str(), "r");
        ASSERT_NE(program, nullptr);
        std::string output;
        char buffer[256];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, program)) > 0;) output.append(buffer, got);
        const int status = ::pclose(program);
        // pclose gives a wait status, not the exit code: 77 arrives as 77 * 256 = 19712.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == expected) << status << "\n" << output;
        EXPECT_EQ(output.find("\nSkipped TestMainTest.DISABLED_IsSkipped: for a reason of two lines\n") !=
                      std::string::npos,
                  namesTheSkip)
            << output;
    }
}

} // namespace

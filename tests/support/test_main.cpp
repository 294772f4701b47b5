// The main of every test program. A skip must not read as a pass: when no test failed but some were skipped, the
// program names each with its reason and ends with the status that the tests' CMakeLists gives ctest for a skip.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int SKIPPED = 77;

/// What the test's skip said, on one line.
std::string Reason(const testing::TestResult& result) {
    std::string reason;
    for (int part = 0; part < result.total_part_count(); ++part)
        if (const testing::TestPartResult& each = result.GetTestPartResult(part); each.skipped())
            reason += each.message();
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    return reason;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (RUN_ALL_TESTS() != 0) return 1;
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    if (tests.skipped_test_count() == 0) return 0;
    for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
        const testing::TestSuite& each = *tests.GetTestSuite(suite);
        for (int test = 0; test < each.total_test_count(); ++test)
            if (const testing::TestInfo& info = *each.GetTestInfo(test); info.result()->Skipped())
                std::printf("Skipped %s.%s: %s\n", info.test_suite_name(), info.name(), Reason(*info.result()).c_str());
    }
    return SKIPPED;
}

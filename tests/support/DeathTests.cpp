#include <gtest/gtest.h>

namespace kz {
namespace {

// A death test's child is the test program run again rather than a fork of this one, which has threads: a forked child
// could only call what is safe in a signal handler.
class ThreadsafeDeathTests : public testing::Environment {
public:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

[[maybe_unused]] const testing::Environment* const deathTests =
    testing::AddGlobalTestEnvironment(new ThreadsafeDeathTests);  // NOLINT(cppcoreguidelines-owning-memory)

}  // namespace
}  // namespace kz

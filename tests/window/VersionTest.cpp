// The version stands once, in the CMake project; the about box's fixed "Version" line must be
// the start of it (2.1 for 2.1.0), so that the package and the metainfo, which take the project
// version, name the same release as the program.
#include "TableTexts.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string versionInAboutText() {
    const std::string text = aboutText();
    const std::string prefix = "\n\rVersion ";
    const std::size_t start = text.find(prefix);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t from = start + prefix.size();
    return text.substr(from, text.find('\n', from) - from);
}

TEST(Version, ProjectVersionStartsWithTheAboutBoxVersion) {
    const std::string about = versionInAboutText();
    const std::string project = QUENDELHOF_PROJECT_VERSION;
    ASSERT_FALSE(about.empty()) << "no Version line in the about text";
    EXPECT_TRUE(project == about || project.starts_with(about + '.'))
        << "project version " << project << ", about box " << about;
}

} // namespace

// The version stands once, in the CMake project; the about box's fixed "Version" line must be
// the start of it (2.1 for 2.1.0), so that the package and the metainfo, which take the project
// version, name the same release as the program.
#include "TableTexts.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QString versionInAboutText() {
    const QString prefix = QStringLiteral("Version ");
    for (const QString& line : aboutText().split(QStringLiteral("\n\r"))) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size());
        }
    }
    return {};
}

TEST(Version, ProjectVersionStartsWithTheAboutBoxVersion) {
    const QString about = versionInAboutText();
    const QString project = QStringLiteral(QUENDELHOF_PROJECT_VERSION);
    ASSERT_FALSE(about.isEmpty()) << "no Version line in the about text";
    EXPECT_TRUE(project == about || project.startsWith(about + u'.'))
        << "project version " << project.toStdString() << ", about box " << about.toStdString();
}

} // namespace

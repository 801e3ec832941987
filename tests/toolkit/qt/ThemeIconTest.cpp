// The application's icon as the hicolor theme holds it, read from real data folders with the
// program's own icon files.
#include "ThemeIcon.h"
#include "TempFolder.h"

#include <QByteArray>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int Sizes[] = {64, 128, 256};

// A home data folder ($XDG_DATA_HOME) and the system's ($XDG_DATA_DIRS), each empty to begin
// with, in place of the machine's.
class HicolorIcon : public testing::Test {
protected:
    void SetUp() override {
        savedHome_ = qgetenv("XDG_DATA_HOME");
        savedSystem_ = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home_.path().string()));
        qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(system_.path().string()));
    }
    void TearDown() override {
        restore("XDG_DATA_HOME", savedHome_);
        restore("XDG_DATA_DIRS", savedSystem_);
    }

    // The program's own icon drawn at `drawn` pixels, installed as the theme's `size`.
    static void install(const TempFolder& folder, int size, int drawn) {
        const fs::path file = themeFile(folder, size);
        fs::create_directories(file.parent_path());
        fs::copy_file(fs::path(ICON_FOLDER) / ("quendelhof-" + std::to_string(drawn) + ".png"),
                      file);
    }
    static void installBytes(const TempFolder& folder, int size, const std::string& bytes) {
        const fs::path file = themeFile(folder, size);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    static QList<QSize> sizesOf(const QIcon& icon) { return icon.availableSizes(); }

    TempFolder home_;
    TempFolder system_;

private:
    static fs::path themeFile(const TempFolder& folder, int size) {
        const std::string theme = std::to_string(size) + "x" + std::to_string(size);
        return folder.path() / "icons" / "hicolor" / theme / "apps" / "quendelhof.png";
    }
    static void restore(const char* name, const QByteArray& value) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    QByteArray savedHome_;
    QByteArray savedSystem_;
};

TEST_F(HicolorIcon, HoldsEverySizeFromWhicheverFolderHasIt) {
    install(home_, 64, 64);
    install(system_, 128, 128);
    install(home_, 256, 256);

    const QIcon icon = tk::hicolorIcon(QStringLiteral("quendelhof"), Sizes);

    EXPECT_EQ(sizesOf(icon), (QList<QSize>{{64, 64}, {128, 128}, {256, 256}}));
    const QImage large = icon.pixmap(256).toImage();
    EXPECT_EQ(qAlpha(large.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(large.pixel(128, 128)), 255);
}

// The system's file is the 128-pixel drawing, so which folder won shows in the size read.
TEST_F(HicolorIcon, TakesTheHomeFolderBeforeTheSystems) {
    install(home_, 64, 64);
    install(system_, 64, 128);
    EXPECT_EQ(sizesOf(tk::hicolorIcon(QStringLiteral("quendelhof"), Sizes)),
              QList<QSize>{QSize(64, 64)});
}

TEST_F(HicolorIcon, LeavesOutASizeThatIsMissingOrNoPng) {
    install(system_, 64, 64);
    installBytes(system_, 128, "GIF89a not a picture");
    EXPECT_EQ(sizesOf(tk::hicolorIcon(QStringLiteral("quendelhof"), Sizes)),
              QList<QSize>{QSize(64, 64)});
}

TEST_F(HicolorIcon, IsNullWhenNoFolderHoldsIt) {
    install(system_, 64, 64);
    EXPECT_TRUE(tk::hicolorIcon(QStringLiteral("another-name"), Sizes).isNull());
}

// Qt's readers that may detect the format ask every image format plugin first, which loads
// them all (GIF, ICO, JPEG and libjpeg) into the process; the icon is read without one.
TEST_F(HicolorIcon, LoadsNoImageFormatPlugin) {
    for (const int size : Sizes) {
        install(system_, size, size);
    }
    ASSERT_FALSE(tk::hicolorIcon(QStringLiteral("quendelhof"), Sizes).isNull());
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_FALSE(mapped.contains("/imageformats/")) << mapped.toStdString();
}

} // namespace

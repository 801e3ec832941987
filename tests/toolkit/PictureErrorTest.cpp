// The texts of the three ways a picture file can fail to load, as the error box shows them
// (before its full stop), read from real files in the current directory.
#include "Bitmap.h"
#include "BmpWriter.h"

#include "TempFolder.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct FailedLoad {
    const char* row;
    std::string fileName;             // as passed to load
    std::optional<std::string> bytes; // written under that name, if any
    std::string text;

    friend void PrintTo(const FailedLoad& load, std::ostream* out) { *out << load.row; }
};

std::string cutShort(const std::string& bytes) {
    return bytes.substr(0, bytes.size() - 1);
}

class PictureErrorText : public testing::TestWithParam<FailedLoad> {
protected:
    PictureErrorText()
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.path());
    }
    ~PictureErrorText() override { std::filesystem::current_path(previous_); }

private:
    TempFolder folder_;
    std::filesystem::path previous_;
};

TEST_P(PictureErrorText, IsTheBoxTextOfItsFailure) {
    const FailedLoad& row = GetParam();
    if (row.bytes) {
        bmptest::writeFile(row.fileName, *row.bytes);
    }
    tk::Bitmap bitmap;
    try {
        bitmap.load(row.fileName);
        FAIL() << "loaded " << row.fileName;
    } catch (const tk::PictureError& error) {
        EXPECT_EQ(error.what(), row.text);
        EXPECT_NE(error.detail().find(row.fileName), std::string::npos) << error.detail();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bitmap, PictureErrorText,
    testing::Values(FailedLoad{"Missing", "blank.bmp", std::nullopt,
                               "Datei blank.bmp kann nicht geöffnet werden"},
                    FailedLoad{"MissingInAFolder", "karten/3.bmp", std::nullopt,
                               "Datei karten/3.bmp kann nicht geöffnet werden"},
                    FailedLoad{"NoBitmap", "3.bmp", std::string("GIF89a, not a bitmap"),
                               "Bitmap ist ungültig"},
                    FailedLoad{"CutShort", "3.bmp", cutShort(bmptest::bitmap24(4, 4, tk::Black)),
                               "Stream-Lesefehler"}),
    [](const auto& info) { return std::string(info.param.row); });

} // namespace

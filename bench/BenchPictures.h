#pragma once

#include <QString>
#include <QTemporaryDir>

// A picture set as the program reads it, written for the benchmarks: blank.bmp, blank2.bmp and
// 24-bit cards 0.bmp to 7.bmp of 71 x 100 with see-through corners.
void writeBenchPictureSet(const QString& folder);

// The file name of one card of that set.
QString benchCardPath(const QString& folder, int value);

// A temporary folder holding that set, the current directory while it lives: the window reads
// its pictures from there.
class BenchPictureFolder {
public:
    BenchPictureFolder();
    ~BenchPictureFolder();
    BenchPictureFolder(const BenchPictureFolder&) = delete;
    BenchPictureFolder& operator=(const BenchPictureFolder&) = delete;

private:
    QTemporaryDir folder_;
    QString previous_;
};

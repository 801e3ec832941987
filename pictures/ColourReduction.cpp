#include "ColourReduction.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <queue>
#include <stdexcept>
#include <utility>
#include <vector>

namespace colour_reduction {
namespace {

QImage straight(const QImage& image) {
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

// A colour's channels premultiplied by its alpha, so that nearly transparent colours lie close
// to each other whatever their hue.
struct Channels {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
};

Channels channelsOf(QRgb colour) {
    const int alpha = qAlpha(colour);
    auto premultiplied = [alpha](int channel) { return (channel * alpha + 127) / 255; };
    return {premultiplied(qRed(colour)), premultiplied(qGreen(colour)),
            premultiplied(qBlue(colour)), alpha};
}

// Squared, with green counting most and blue least, as the eye tells them apart.
std::int64_t distance(const Channels& a, const Channels& b) {
    auto square = [](int d) { return std::int64_t{d} * d; };
    return 3 * square(a.red - b.red) + 4 * square(a.green - b.green) + 2 * square(a.blue - b.blue) +
           4 * square(a.alpha - b.alpha);
}

constexpr std::int64_t Far = std::numeric_limits<std::int64_t>::max();

struct Entry {
    QRgb colour = 0;
    Channels channels;
    std::int64_t pixels = 0;
    int mergedInto = -1; // -1 while the colour is still in the picture
    bool untouched = false;
    int nearest = -1; // the nearest colour that may take this one's pixels
    std::int64_t gap = Far;
};

// Merges colours one at a time, the cheapest to lose first. Candidates wait in a heap; one whose
// pixel count or nearest colour has changed since it was queued is queued anew and its old place
// skipped. The search for the nearest colour walks out from the colour in the order of green,
// the channel that weighs most, and stops where green alone is farther than the best found.
class Merger {
public:
    explicit Merger(std::vector<Entry> entries)
        : entries_(std::move(entries))
        , left_(int(entries_.size()))
        , nearestOf_(entries_.size()) {
        for (int i = 0; i < left_; ++i) {
            byGreen_.push_back(i);
        }
        std::stable_sort(byGreen_.begin(), byGreen_.end(), [this](int a, int b) {
            return entry(a).channels.green < entry(b).channels.green;
        });
        placeInGreen_.resize(entries_.size());
        for (int place = 0; place < left_; ++place) {
            placeInGreen_[std::size_t(byGreen_[std::size_t(place)])] = place;
        }
        for (int i = 0; i < left_; ++i) {
            findNearest(i);
        }
    }

    void reduceTo(int most) {
        while (left_ > most) {
            const int lost = takeCheapest();
            if (lost < 0) {
                throw std::runtime_error("too few colours can give their pixels away");
            }
            const int taker = entry(lost).nearest;
            entry(lost).mergedInto = taker;
            entry(taker).pixels += entry(lost).pixels;
            --left_;
            queue(taker);
            // Only those whose nearest colour was the lost one need to look again: the colour
            // that took its pixels keeps its own colour.
            const std::vector<int> orphans = std::move(nearestOf_[std::size_t(lost)]);
            for (const int orphan : orphans) {
                if (inPicture(orphan) && entry(orphan).nearest == lost) {
                    findNearest(orphan);
                }
            }
        }
    }

    // Where each original colour's pixels ended up.
    QHash<QRgb, QRgb> finalColours() const {
        QHash<QRgb, QRgb> into;
        for (const Entry& each : entries_) {
            const Entry* last = &each;
            while (last->mergedInto >= 0) {
                last = &entries_[std::size_t(last->mergedInto)];
            }
            into.insert(each.colour, last->colour);
        }
        return into;
    }

private:
    struct Queued {
        double cost;
        int index;
        int nearest;
        std::int64_t pixels;
        // The heap's top is the cheapest; of equal costs, the colour that came first.
        bool operator<(const Queued& other) const {
            return cost != other.cost ? cost > other.cost : index > other.index;
        }
    };

    Entry& entry(int i) { return entries_[std::size_t(i)]; }
    const Entry& entry(int i) const { return entries_[std::size_t(i)]; }
    bool inPicture(int i) const { return entry(i).mergedInto < 0; }
    bool mayTake(int i) const { return inPicture(i) && !entry(i).untouched; }

    void queue(int i) {
        const Entry& each = entry(i);
        if (each.nearest >= 0) {
            heap_.push({double(each.pixels) * double(each.gap), i, each.nearest, each.pixels});
        }
    }

    int takeCheapest() {
        while (!heap_.empty()) {
            const Queued top = heap_.top();
            heap_.pop();
            const Entry& each = entry(top.index);
            if (inPicture(top.index) && each.nearest == top.nearest && each.pixels == top.pixels) {
                return top.index;
            }
        }
        return -1;
    }

    void findNearest(int i) {
        Entry& each = entry(i);
        each.nearest = -1;
        each.gap = Far;
        if (each.untouched) {
            return;
        }
        const int from = placeInGreen_[std::size_t(i)];
        for (const int step : {-1, 1}) {
            for (int place = from + step; place >= 0 && place < int(byGreen_.size());
                 place += step) {
                const int j = byGreen_[std::size_t(place)];
                const std::int64_t greenApart = entry(j).channels.green - each.channels.green;
                if (4 * greenApart * greenApart > each.gap) {
                    break;
                }
                if (!mayTake(j)) {
                    continue;
                }
                const std::int64_t gap = distance(each.channels, entry(j).channels);
                if (gap < each.gap || (gap == each.gap && j < each.nearest)) {
                    each.gap = gap;
                    each.nearest = j;
                }
            }
        }
        if (each.nearest >= 0) {
            nearestOf_[std::size_t(each.nearest)].push_back(i);
        }
        queue(i);
    }

    std::vector<Entry> entries_;
    int left_;
    std::vector<int> byGreen_;
    std::vector<int> placeInGreen_;
    std::vector<std::vector<int>> nearestOf_; // who may have this colour as their nearest
    std::priority_queue<Queued> heap_;
};

} // namespace

QList<QRgb> coloursOf(const QImage& image) {
    const QImage picture = straight(image);
    QList<QRgb> colours;
    QHash<QRgb, int> seen;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (!seen.contains(row[x])) {
                seen.insert(row[x], int(colours.size()));
                colours.append(row[x]);
            }
        }
    }
    return colours;
}

QImage reduceColours(const QImage& image, int most, std::optional<QRgb> untouched) {
    QImage picture = straight(image);
    const QList<QRgb> colours = coloursOf(picture);
    if (colours.size() <= most) {
        return picture;
    }
    QHash<QRgb, int> indexOf;
    std::vector<Entry> entries(std::size_t(colours.size()));
    for (int i = 0; i < int(colours.size()); ++i) {
        entries[std::size_t(i)].colour = colours[i];
        entries[std::size_t(i)].channels = channelsOf(colours[i]);
        entries[std::size_t(i)].untouched = untouched && colours[i] == *untouched;
        indexOf.insert(colours[i], i);
    }
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            ++entries[std::size_t(indexOf.value(row[x]))].pixels;
        }
    }

    Merger merger(std::move(entries));
    merger.reduceTo(most);
    const QHash<QRgb, QRgb> into = merger.finalColours();
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            row[x] = into.value(row[x]);
        }
    }
    return picture;
}

QImage indexed(const QImage& image) {
    const QImage picture = straight(image);
    const QList<QRgb> colours = coloursOf(picture);
    if (colours.size() > 256) {
        throw std::runtime_error("a palette holds at most 256 colours");
    }
    QHash<QRgb, int> indexOf;
    for (int i = 0; i < int(colours.size()); ++i) {
        indexOf.insert(colours[i], i);
    }
    QImage result(picture.size(), QImage::Format_Indexed8);
    result.setColorTable(colours);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* out = result.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            out[x] = uchar(indexOf.value(in[x]));
        }
    }
    return result;
}

} // namespace colour_reduction

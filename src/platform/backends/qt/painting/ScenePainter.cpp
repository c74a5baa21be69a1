#include "platform/backends/qt/painting/ScenePainter.h"

#include <QColor>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <span>

#include "platform/backends/qt/painting/GroupVisual.h"
#include "platform/backends/qt/painting/PaintingThread.h"
#include "platform/backends/qt/painting/ShapeVisual.h"

namespace kz {
namespace {

constexpr auto smoothly = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
constexpr std::size_t smallestBudgetBytes = 12 << 20;
constexpr std::size_t budgetInCanvases = 3;
constexpr double mostRasterPixels = 16e6;
constexpr double longestRasterSide = 16000;
// A moving visual may use a raster that has from 0.85 to 2 times its size.
constexpr double leastRasterShare = 0.85;
constexpr double mostRasterShare = 2;
constexpr double growthHeadroom = 1.2;
// A visual that is slow to draw gets a raster at a new size, while it moves, scaled from one at hand that is no more
// than this much larger, and no less than a little smaller: a smooth scaling of a raster halves it at most before its
// edges grow jagged.
constexpr double mostScaledDown = 0.6, mostScaledUp = 1.05;
// A picture drawn aside that no frame has come back for within this many frames of its drawing is let go.
constexpr std::int64_t asideFrames = 30;
// Pictures are drawn ahead for what lies within half of the screen's longer side beyond its edges, looked for every
// fourth frame, which is soon enough for what rides or drives in. A visual is drawn ahead once it has been found unseen
// in the same pose at looks six frames apart, a tenth of a second, rather than in each pose that it passes through; up
// to 16 pictures are asked for in a frame, each of up to 250,000 pixels, in 4 poses a visual at most.
struct AheadLimits {
    double reach = 0.5;
    std::int64_t everyFrames = 4;
    std::int64_t steadyFrames = 6;
    int mostAsked = 16;
    double mostPixels = 250000;
    std::size_t mostPoses = 4;
};
constexpr AheadLimits ahead;
// A moving visual is copied as it is from a raster whose pose puts none of its corners further away than this many
// pixels, much as it is put on whole pixels. A small one that drifts, or moves no further than this in a frame, gets a
// raster of its own pose, since it is sure to come near that pose again; a large one would take too long to draw in one
// frame. So would a group, whose parts would all be drawn again in that pose: a dish that rocks as it lands on a belt
// would be composed afresh at the top of each rock.
constexpr double nearEnough = 0.75;
constexpr double mostSlowRasterPixels = 40000;
// From this many pixels on, a picture is stretched to whole pixels, so that tiles meet without a seam.
constexpr double tileSize = 100;
// A frame that repaints much is painted in bands at once, each of at least this many pixels. Each band wakes a thread,
// and a thread woken from sleep works slowly at first: the small repaints of a game at rest are cheaper on one.
constexpr qint64 leastBandPixels = 300000;
constexpr qint64 mostBands = 4;
constexpr double mostShapeShare = 0.5;
// A group with a shadow, a glow or a grey veil is kept this many frames, some five seconds, after the scene last held
// it, and at most this many such groups: the speech button greyed between words is composed once, not at every word.
constexpr std::int64_t filteredKeptFrames = 300;
constexpr std::size_t mostFilteredLately = 8;
// Only one that the scene held unchanged for this many frames, some sixth of a second, as a button greyed for a while.
constexpr std::int64_t steadyFrames = 10;
// A raster's paint is found in cells of this many pixels a side. Cells with paint are gathered into boxes, which are
// cut apart along empty rows or columns of cells at least `leastGapCells` wide, and joined across wider gaps while
// there are more than `mostPaintedParts` of them. Boxes that hold more than `mostPaintedShare` of the raster are not
// worth it, nor a raster of fewer pixels than `leastPaintedPixels`: the search costs about a millisecond for a
// picture of 200,000 pixels, and pictures that move are looked at again each time they come back.
constexpr int cellPixels = 8;
constexpr int leastGapCells = 3;
constexpr std::size_t mostPaintedParts = 64;
constexpr double mostPaintedShare = 0.85;
constexpr qint64 leastPaintedPixels = 250000;
// A raster of fewer pixels is stretched whole, as finding where its paint lies would take longer than it saves.
constexpr qint64 leastBoxedPixels = 40000;
constexpr int boxMargin = 2;
// Painted parts are taken this many pixels of their raster wider, for pictures stretched from a raster of another
// scale, or placed on whole pixels.
constexpr double paintedMargin = 2;

bool isFinite(const Rect& box) {
    return std::isfinite(box.x + box.y + box.width + box.height);
}

// The clip that does the work of a group's mask, if there is one.
std::optional<Rect> clipFor(const SceneItem& group, const Matrix& matrix) {
    if (group.mask.size() != 1) return std::nullopt;
    const auto* shape = dynamic_cast<const ShapeVisual*>(group.mask[0].visual.get());
    const Matrix placement = group.mask[0].matrix.then(matrix);
    if (!shape || !shape->isRectangle() || !isUpright(placement)) return std::nullopt;
    return placement.mapBox(shape->bounds());
}

// The raster of the visual that a new one for `pose` is best scaled from, turning it as well if need be: the least
// larger one within the limits, drawn rather than scaled itself.
const Raster* largerAtHand(const std::vector<Raster>& rasters, const Matrix& pose) {
    const Raster* best = nullptr;
    double bestShare = 0;
    for (const Raster& raster : rasters) {
        if (raster.rough || raster.scaled || raster.incomplete) continue;
        const Point stretch = stretchOf(raster.pose.inverted().then(pose));
        const double share = std::min(stretch.x, stretch.y);
        if (share < mostScaledDown || std::max(stretch.x, stretch.y) > mostScaledUp || share <= bestShare) continue;
        best = &raster;
        bestShare = share;
    }
    return best;
}

// Whether the visual has a raster drawn whole for this very pose, neither stretched nor waiting for a part.
bool hasSoundRaster(const RasterCache::Entry& entry, const Matrix& pose) {
    return std::ranges::any_of(entry.rasters, [&](const Raster& raster) {
        return raster.pose == pose && !raster.rough && !raster.incomplete;
    });
}

bool canStandIn(const Raster& raster, const Matrix& pose) {
    if (raster.incomplete) return false;
    const Point has = stretchOf(raster.pose);
    const Point needs = stretchOf(pose);
    return has.x >= needs.x * leastRasterShare && has.y >= needs.y * leastRasterShare &&
           std::max(has.x, has.y) <= std::max(needs.x, needs.y) * mostRasterShare;
}

// Whether a raster made in pose `has` is copied as it is for pose `wanted`.
bool isNearEnough(const Matrix& has, const Matrix& wanted, const Rect& bounds) {
    return has == wanted || distance(has, wanted, bounds) <= nearEnough;
}

// The pixel at which a raster made for this very pose is copied, so that it lands on the pixel grid.
QPoint placeOf(const Raster& raster, const Matrix& toPixels) {
    return {static_cast<int>(std::floor(toPixels.tx + 0.5) - std::round(raster.toImage.tx)),
            static_cast<int>(std::floor(toPixels.ty + 0.5) - std::round(raster.toImage.ty))};
}

bool isOpaque(QRgb pixel) {
    return qAlpha(pixel) == 255;
}

// The opaque run of the middle row, widened to all the rows around it that are opaque over that run: for backdrops,
// bars and cards, nearly all of their inside.
QRect opaquePartOf(const QImage& image) {
    if (image.isNull() || image.format() != pixelFormat) return {};
    const auto row = [&](int y) {
        return std::span(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
    };
    const auto middle = row(image.height() / 2);
    int left = 0;
    int right = 0;
    for (auto start = middle.begin(); start != middle.end();) {
        start = std::find_if(start, middle.end(), isOpaque);
        const auto end = std::find_if_not(start, middle.end(), isOpaque);
        if (end - start > right - left) {
            left = static_cast<int>(start - middle.begin());
            right = static_cast<int>(end - middle.begin());
        }
        start = end;
    }
    if (left == right) return {};
    const auto opaqueOverRun = [&](int y) {
        return std::all_of(row(y).begin() + left, row(y).begin() + right, isOpaque);
    };
    int top = image.height() / 2;
    int bottom = top + 1;
    while (top > 0 && opaqueOverRun(top - 1)) --top;
    while (bottom < image.height() && opaqueOverRun(bottom)) ++bottom;
    return {left, top, right - left, bottom - top};
}

// Rows of the whole width of `areas`, which hold about as many of their pixels each.
std::vector<QRect> bandsOf(std::span<const QRect> areas, int count) {
    QRect all;
    for (const QRect& area : areas) all |= area;
    const auto pixelsAbove = [&](int y) {
        qint64 pixels = 0;
        for (const QRect& area : areas) {
            pixels += static_cast<qint64>(area.width()) * std::clamp(y - area.y(), 0, area.height());
        }
        return pixels;
    };
    const qint64 total = pixelsAbove(all.bottom() + 1);
    std::vector<QRect> bands;
    int top = all.top();
    for (int band = 1; band <= count; ++band) {
        int bottom = all.bottom() + 1;
        if (band < count) {
            // The first row above which the band's share of the pixels lies.
            const qint64 wanted = total * band / count;
            for (int low = top; low < bottom;) {
                const int middle = low + (bottom - low) / 2;
                pixelsAbove(middle) < wanted ? low = middle + 1 : bottom = middle;
            }
        }
        if (bottom > top) bands.emplace_back(all.left(), top, all.width(), bottom - top);
        top = bottom;
    }
    return bands;
}

// The cells of an image that hold any paint, row by row.
class PaintedCells {
public:
    explicit PaintedCells(const QImage& image)
        : columns((image.width() + cellPixels - 1) / cellPixels),
          rows((image.height() + cellPixels - 1) / cellPixels),
          cells(static_cast<std::size_t>(columns) * rows) {
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            std::uint8_t* row = &cells[static_cast<std::size_t>(y / cellPixels) * columns];
            for (int x = 0; x < image.width(); ++x)
                row[x / cellPixels] |= static_cast<std::uint8_t>(qAlpha(line[x]) != 0);
        }
    }

    // Boxes of cells, cut apart along empty rows or columns at least `gap` cells wide.
    [[nodiscard]] std::vector<QRect> boxes(int gap) const {
        std::vector<QRect> found;
        cut({0, 0, columns, rows}, gap, found);
        return found;
    }

private:
    [[nodiscard]] bool painted(int column, int row) const {
        return cells[static_cast<std::size_t>(row) * columns + column] != 0;
    }

    // The runs of rows (or columns) of `box` that hold paint, apart by at least `gap`, as ranges [first, last].
    [[nodiscard]] std::vector<std::pair<int, int>> runs(const QRect& box, int gap, bool ofRows) const {
        std::vector<std::pair<int, int>> found;
        const int from = ofRows ? box.top() : box.left();
        const int to = ofRows ? box.bottom() : box.right();
        for (int line = from; line <= to; ++line) {
            bool any = false;
            for (int across = ofRows ? box.left() : box.top(); !any && across <= (ofRows ? box.right() : box.bottom());
                 ++across) {
                any = ofRows ? painted(across, line) : painted(line, across);
            }
            if (!any) continue;
            if (!found.empty() && line - found.back().second <= gap) {
                found.back().second = line;
            } else {
                found.emplace_back(line, line);
            }
        }
        return found;
    }

    void cut(const QRect& box, int gap, std::vector<QRect>& found) const {
        const auto rowRuns = runs(box, gap, true);
        if (rowRuns.empty()) return;
        if (rowRuns.size() > 1) {
            for (const auto& [top, bottom] : rowRuns) cut({box.left(), top, box.width(), bottom - top + 1}, gap, found);
            return;
        }
        const QRect rowsOnly{box.left(), rowRuns[0].first, box.width(), rowRuns[0].second - rowRuns[0].first + 1};
        const auto columnRuns = runs(rowsOnly, gap, false);
        if (columnRuns.size() > 1) {
            for (const auto& [left, right] : columnRuns) {
                cut({left, rowsOnly.top(), right - left + 1, rowsOnly.height()}, gap, found);
            }
            return;
        }
        found.emplace_back(columnRuns[0].first, rowsOnly.top(), columnRuns[0].second - columnRuns[0].first + 1,
                           rowsOnly.height());
    }

    int columns;
    int rows;
    std::vector<std::uint8_t> cells;
};

// The smallest part of `box` that holds all the paint of the image in it, searched from each edge inwards up to the
// first paint, so that it costs no more than the clear margin that it finds: a backdrop, painted to its edges, is
// known at once.
QRect tightened(const QImage& image, const QRect& box) {
    const auto painted = [&](int x, int y) {
        return qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) != 0;
    };
    const auto rowPainted = [&](int y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        return std::any_of(line + box.left(), line + box.right() + 1, [](QRgb pixel) { return qAlpha(pixel) != 0; });
    };
    int top = box.top();
    while (top <= box.bottom() && !rowPainted(top)) ++top;
    if (top > box.bottom()) return {};
    int bottom = box.bottom();
    while (!rowPainted(bottom)) --bottom;
    const auto columnPainted = [&](int x) {
        for (int y = top; y <= bottom; ++y) {
            if (painted(x, y)) return true;
        }
        return false;
    };
    int left = box.left();
    while (!columnPainted(left)) ++left;
    int right = box.right();
    while (!columnPainted(right)) --right;
    return {QPoint(left, top), QPoint(right, bottom)};
}

std::vector<QRect> paintedPartsOf(const QImage& image) {
    if (image.format() != pixelFormat || pixelsIn(image.rect()) < leastPaintedPixels) return {};
    const PaintedCells cells(image);
    std::vector<QRect> boxes;
    for (int gap = leastGapCells;; gap *= 2) {
        boxes = cells.boxes(gap);
        if (boxes.size() <= mostPaintedParts) break;
    }
    std::vector<QRect> parts;
    qint64 pixels = 0;
    for (const QRect& box : boxes) {
        const QRect part = tightened(image, QRect(box.x() * cellPixels, box.y() * cellPixels, box.width() * cellPixels,
                                                  box.height() * cellPixels) &
                                                image.rect());
        pixels += pixelsIn(part);
        parts.push_back(part);
    }
    if (static_cast<double>(pixels) > mostPaintedShare * static_cast<double>(pixelsIn(image.rect()))) return {};
    return parts;
}

const QRect& opaquePartOf(Raster& raster) {
    if (!raster.opaque) raster.opaque = opaquePartOf(raster.image);
    return *raster.opaque;
}

// Stretching a raster costs a sampling for each pixel that it covers, clear or not: one of a thin thing, such as a
// wand held upright in a tall box, is stretched from the part that holds its paint. The margin keeps each sample at
// the part's edge as it was, blended with the clear pixels beyond. Copying costs far less, and a raster copied is not
// searched for it.
void findPaintBox(Raster& raster) {
    if (raster.paintBox || pixelsIn(raster.image.rect()) < leastBoxedPixels) return;
    const QRect paint = tightened(raster.image, raster.image.rect());
    raster.paintBox =
        paint.isEmpty() ? paint : paint.adjusted(-boxMargin, -boxMargin, boxMargin, boxMargin) & raster.image.rect();
}

}  // namespace

PaintList ScenePainter::flatten(const Scene& scene, Use use) {
    PaintList list;
    list.reserve(scene.size());
    flattenInto(list, scene, {}, use);
    return list;
}

void ScenePainter::flattenInto(PaintList& list, const Scene& scene, const PaintItem& outer, Use use) {
    for (const SceneItem& source : scene) {
        PaintItem item{
            .matrix = source.matrix.then(outer.matrix), .alpha = source.alpha * outer.alpha, .clip = outer.clip};
        if (item.matrix.isFlat()) continue;
        if (source.visual) {
            item.paintable = std::dynamic_pointer_cast<const Paintable>(source.visual);
        } else if (const auto clip = clipFor(source, item.matrix);
                   !source.cached && source.filters.empty() && (source.masked ? clip.has_value() : item.alpha >= 1)) {
            if (clip) item.clip = outer.clip ? outer.clip->intersected(*clip) : *clip;
            flattenInto(list, source.items, item, use);
        } else {
            item.paintable = visualFor(source);
        }
        if (!item.paintable || (use == Use::painting && !item.paintable->leavesPaint())) continue;
        item.box = item.matrix.mapBox(item.paintable->paintBounds());
        if (!isFinite(item.box)) continue;
        if (item.clip) item.box = item.box.intersected(*item.clip);
        if (!item.box.isEmpty()) list.push_back(std::move(item));
    }
}

std::shared_ptr<const Paintable> ScenePainter::visualFor(const SceneItem& group) {
    const auto keptLately = [&](const std::shared_ptr<const GroupVisual>& visual) {
        if (group.filters.empty()) return;
        const auto known = std::ranges::find(filteredLately, visual, &KeptGroup::visual);
        if (known != filteredLately.end()) {
            known->lastWanted = cache.frame();
            return;
        }
        if (filteredLately.size() >= mostFilteredLately)
            filteredLately.erase(std::ranges::min_element(filteredLately, {}, &KeptGroup::lastWanted));
        filteredLately.push_back({visual, cache.frame(), cache.frame()});
    };
    std::erase_if(groups, [](const auto& known) { return known.expired(); });
    for (const auto& known : groups) {
        if (auto visual = known.lock(); visual->standsFor(group)) {
            keptLately(visual);
            return visual;
        }
    }
    auto made = std::make_shared<GroupVisual>(group, *this);
    keptLately(made);
    // A group of which a small part moves or fades, such as a face that turns in a head that grows, is one that
    // differs from the group of the frame before in that part only: its picture is that one's, mended there, rather
    // than all of it composed again. Past half of it, composing it afresh costs no more.
    std::shared_ptr<const GroupVisual> before;
    Rect where;
    double least = made->paintBounds().width * made->paintBounds().height / 2;
    for (const auto& known : groups) {
        const auto other = known.lock();
        const std::optional<Rect> differs = other ? made->differenceFrom(*other) : std::nullopt;
        if (!differs || differs->width * differs->height >= least) continue;
        least = differs->width * differs->height;
        before = other;
        where = *differs;
    }
    if (before) made->replaces(std::move(before), where);
    groups.push_back(made);
    return made;
}

void ScenePainter::paintFrame(QImage& canvas, Quality frameQuality, const std::function<void(QPainter&)>& job) {
    quality = frameQuality;
    PaintingThread::run([&] {
        takeDrawnAhead();
        QPainter on(&canvas);
        on.setRenderHints(smoothly);
        job(on);
    });
    // One that changed as soon as it showed, as a shadowed thing whose parts move, is not coming back.
    std::erase_if(filteredLately, [&](const KeptGroup& kept) {
        return kept.lastWanted < cache.frame() && (kept.lastWanted < cache.frame() - filteredKeptFrames ||
                                                   kept.lastWanted - kept.firstWanted < steadyFrames);
    });
    cache.endFrame(std::max<std::size_t>(smallestBudgetBytes, budgetInCanvases * canvas.sizeInBytes()));
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void ScenePainter::listVisuals(const PaintList& items) {
    for (const PaintItem& item : items) {
        cache.listed(item.paintable);
        if (const auto* group = dynamic_cast<const GroupVisual*>(item.paintable.get())) {
            listVisuals(group->parts());
            listVisuals(group->maskParts());
        }
    }
}

std::vector<Rect> ScenePainter::draw(QPainter& on, const PaintList& list, std::span<const QRect> areas,
                                     std::optional<QColor> ground) {
    listVisuals(list);
    std::vector<Rect> rough;
    const Matrix base = fromQt(on.transform());
    // Of the items that reach into an area, those under the last one that covers it with opaque paint cannot show.
    // The few that could cover one are found once for all areas.
    const std::vector<IndexedCover> covers = coversIn(list, base);
    std::vector<std::ptrdiff_t> firstShown;
    firstShown.reserve(areas.size());
    for (const QRect& area : areas) {
        const auto top = std::ranges::find_if(covers, [&](const IndexedCover& cover) { return cover.hides(area); });
        firstShown.push_back(top == covers.end() ? 0 : top->index);
        // Under a backdrop, the ground would never be seen.
        if (ground && top == covers.end()) on.fillRect(area, *ground);
    }
    // All rasters are found or made first, so that the strokes need nothing more of the cache and can be painted in
    // several bands at once.
    std::vector<Stroke> strokes;
    for (std::ptrdiff_t index = 0; index < std::ssize(list); ++index) {
        const PaintItem& item = list[index];
        if (!(item.alpha > 0)) continue;
        Stroke stroke{.item = &item, .toPixels = item.matrix.then(base), .box = base.mapBox(item.box)};
        const QRectF reach = toQt(stroke.box.grown(spilledPixels));
        for (std::size_t at = 0; at < areas.size(); ++at) {
            // Most areas lie far from most items, which this tells at little cost.
            const QRect& area = areas[at];
            if (index < firstShown[at] || reach.left() >= area.x() + area.width() || reach.right() <= area.x() ||
                reach.top() >= area.y() + area.height() || reach.bottom() <= area.y()) {
                continue;
            }
            if (!pixelsUnder(stroke.box, area).isEmpty()) stroke.areas.push_back(area);
        }
        if (stroke.areas.empty()) continue;
        const int roughBefore = roughDraws;
        const int skippedBefore = skippedDraws;
        const bool copies = copiesRaster(item, stroke.toPixels);
        if (copies) {
            const Matrix pose{stroke.toPixels.a, stroke.toPixels.b, stroke.toPixels.c, stroke.toPixels.d};
            Raster* raster = rasterFor(item, pose);
            if (raster) {
                stroke.copied = isNearEnough(raster->pose, pose, item.paintable->paintBounds());
                if (stroke.copied && raster->madeIn != cache.frame()) opaquePartOf(*raster);
                if (!stroke.copied) findPaintBox(*raster);
                // A copy, which shares the pixels: the cache may drop or move the raster while it makes the next one.
                stroke.raster = *raster;
            }
        }
        // What is left out, or left out of it, is painted in the next frame, which may find it ready.
        if (skippedDraws != skippedBefore) {
            rough.push_back(item.box);
            if (copies && !stroke.raster) continue;
        } else if (roughDraws != roughBefore && !item.drifting) {
            // One that drifts is painted again as it moves on, or once it stops.
            rough.push_back(item.box);
        }
        strokes.push_back(std::move(stroke));
    }
    paintInBands(on, strokes, areas);
    return rough;
}

void ScenePainter::paintInBands(QPainter& on, const std::vector<Stroke>& strokes, std::span<const QRect> areas) {
    qint64 pixels = 0;
    for (const QRect& area : areas) pixels += pixelsIn(area);
    const int count = static_cast<int>(std::clamp<qint64>(pixels / leastBandPixels, 1, mostBands));
    if (count == 1) return paint(on, strokes, {});
    // Shapes are drawn one band at a time, so spreading pays only where most of the work is copying pictures.
    qint64 shapePixels = 0;
    for (const Stroke& stroke : strokes) {
        if (stroke.raster) continue;
        for (const QRect& area : stroke.areas) shapePixels += pixelsIn(pixelsUnder(stroke.box, area));
    }
    if (shapePixels > pixels * mostShapeShare) return paint(on, strokes, {});

    auto* canvas = dynamic_cast<QImage*>(on.device());
    if (!canvas) return paint(on, strokes, {});
    const std::vector<QRect> bands = bandsOf(areas, count);
    uchar* const pixelsOfCanvas = canvas->bits();
    const auto paintBand = [&](int band) {
        QImage shared(pixelsOfCanvas, canvas->width(), canvas->height(), canvas->bytesPerLine(), canvas->format());
        QPainter onBand(&shared);
        onBand.setRenderHints(on.renderHints());
        onBand.setTransform(on.transform());
        paint(onBand, strokes, bands[band]);
    };
    PaintingThread::spread(paintBand, static_cast<int>(bands.size()));
}

void ScenePainter::paint(QPainter& on, const std::vector<Stroke>& strokes, std::optional<QRect> band) {
    // The part that `on` is clipped to, while that is all of its clip.
    std::optional<QRect> clippedTo;
    std::vector<QRect> pieces;
    on.save();
    const Matrix base = fromQt(on.transform());
    for (const Stroke& stroke : strokes) {
        const PaintItem& item = *stroke.item;
        pieces.clear();
        for (const QRect& area : stroke.areas) {
            if (const QRect piece = band ? area & *band : area; !piece.isEmpty()) pieces.push_back(piece);
        }
        if (pieces.empty()) continue;
        // Parts do not overlap, so an item may be drawn in all of them at once. A picture is copied part by part,
        // which is quicker than through a clip of many parts; a shape is drawn once, since each drawing fills its
        // whole path.
        if (stroke.raster) {
            for (const QRect& piece : pieces) {
                // Pictures drawn one after another in the same part keep its clip.
                if (item.clip || clippedTo != piece) clipTo(on, item, base, QRegion(piece));
                clippedTo = item.clip ? std::nullopt : std::optional(piece);
                drawPicture(on, stroke, piece);
            }
        } else {
            QRegion all;
            for (const QRect& piece : pieces) all += piece;
            clipTo(on, item, base, all);
            // Qt's paths keep what they work out as they are drawn, so one shape is drawn by one band at a time.
            const std::scoped_lock oneAtATime(drawingShapes);
            drawShape(on, item, stroke.toPixels);
            clippedTo.reset();
        }
    }
    on.restore();
}

void ScenePainter::clipTo(QPainter& on, const PaintItem& item, const Matrix& base, const QRegion& area) {
    on.resetTransform();
    // Qt keeps a rectangle as it is, but turns a region into spans.
    if (area.rectCount() == 1) {
        on.setClipRect(area.boundingRect());
    } else {
        on.setClipRegion(area);
    }
    if (item.clip) {
        on.setTransform(toQt(base));
        on.setClipRect(toQt(item.clip->intersected(base.inverted().mapBox(fromQt(area.boundingRect())))),
                       Qt::IntersectClip);
    }
}

bool ScenePainter::copiesRaster(const PaintItem& item, const Matrix& toPixels) const {
    const Point stretch = stretchOf(toPixels);
    return item.paintable->wantsRaster(std::max(stretch.x, stretch.y));
}

std::vector<Rect> ScenePainter::paintedParts(const PaintItem& item) {
    if (!copiesRaster(item, item.matrix)) return {};
    RasterCache::Entry* entry = cache.find(item.paintable);
    if (!entry || entry->rasters.empty()) return {};
    // Every pose holds its paint in the same places of the visual, so the parts are found in one raster only, that of
    // this pose where there is one.
    const Matrix pose{item.matrix.a, item.matrix.b, item.matrix.c, item.matrix.d};
    auto raster = std::ranges::find_if(entry->rasters, [](const Raster& known) { return known.painted != nullptr; });
    if (raster == entry->rasters.end()) {
        raster = std::ranges::find(entry->rasters, pose, &Raster::pose);
        if (raster == entry->rasters.end()) raster = entry->rasters.begin();
        raster->painted = std::make_shared<const std::vector<QRect>>(paintedPartsOf(raster->image));
    }
    std::vector<Rect> parts;
    parts.reserve(raster->painted->size());
    const Matrix toScene = raster->toImage.inverted().then(item.matrix);
    for (const QRect& part : *raster->painted)
        parts.push_back(toScene.mapBox(fromQt(QRectF(part)).grown(paintedMargin)));
    return parts;
}

std::vector<ScenePainter::IndexedCover> ScenePainter::coversIn(const PaintList& list, const Matrix& base) {
    std::vector<IndexedCover> covers;
    for (std::ptrdiff_t index = std::ssize(list) - 1; index >= 0; --index) {
        if (const std::optional<Cover> cover = coverOf(list[index], base)) covers.push_back({*cover, index});
    }
    return covers;
}

// Only a raster that is at hand is asked, so a picture hides nothing in the frame in which it first shows.
std::optional<ScenePainter::Cover> ScenePainter::coverOf(const PaintItem& item, const Matrix& base) {
    if (item.alpha < 1 || item.clip) return std::nullopt;
    const Matrix toPixels = item.matrix.then(base);
    if (!copiesRaster(item, toPixels)) return std::nullopt;
    const Matrix pose{toPixels.a, toPixels.b, toPixels.c, toPixels.d};
    RasterCache::Entry* entry = cache.find(item.paintable);
    if (!entry) return std::nullopt;
    const auto raster = std::ranges::find(entry->rasters, pose, &Raster::pose);
    if (raster == entry->rasters.end() || raster->rough || raster->incomplete) return std::nullopt;
    const QRect opaque = opaquePartOf(*raster).translated(placeOf(*raster, toPixels));
    if (opaque.isEmpty()) return std::nullopt;
    return Cover{toQt(base.mapBox(item.box)), opaque};
}

void ScenePainter::drawShape(QPainter& on, const PaintItem& item, const Matrix& toPixels) {
    on.setOpacity(item.alpha);
    on.setRenderHints(smoothly);
    on.setTransform(toQt(toPixels));
    item.paintable->draw(on, *this);
}

void ScenePainter::drawPicture(QPainter& on, const Stroke& stroke, const QRect& area) const {
    on.setOpacity(stroke.item->alpha);
    // A raster's clear border smooths its edges already.
    on.setRenderHint(QPainter::Antialiasing, false);
    const Raster& raster = *stroke.raster;
    if (stroke.copied) {
        on.resetTransform();
        copy(on, raster, placeOf(raster, stroke.toPixels), area);
    } else {
        on.setTransform(toQt(raster.toImage.inverted().then(stroke.toPixels)));
        const QRect part = raster.paintBox.value_or(raster.image.rect());
        if (!part.isEmpty()) on.drawImage(part.topLeft(), raster.image, part);
    }
}

// Where a raster is opaque, Qt copies it row by row instead of blending each pixel, if it is told so: about twice as
// fast, as much of a frame is backdrop. A frame that makes a raster is slow enough without also searching it.
void ScenePainter::copy(QPainter& on, const Raster& raster, QPoint at, const QRect& area) const {
    const QRect shown = area.translated(-at) & raster.image.rect();
    if (shown.isEmpty() || raster.madeIn == cache.frame() || !raster.opaque->contains(shown)) {
        return on.drawImage(at, raster.image);
    }
    const QImage opaque(raster.image.constScanLine(shown.y()) + shown.x() * sizeof(QRgb), shown.width(), shown.height(),
                        raster.image.bytesPerLine(), QImage::Format_RGB32);
    on.drawImage(at + shown.topLeft(), opaque);
}

namespace {

// A clear raster for the visual in `pose`, with a pixel to spare all round.
Raster clearRaster(const Paintable& paintable, const Matrix& pose, std::int64_t frame) {
    const QRectF box = toQt(pose.mapBox(paintable.paintBounds()));
    const QRect whole = box.toAlignedRect();
    Matrix toImage = pose;
    if (isUpright(pose) && box.topLeft().isNull() && std::min(box.width(), box.height()) >= tileSize) {
        toImage = pose.then(Matrix::scaling(whole.width() / box.width(), whole.height() / box.height()));
    }
    toImage = toImage.then(Matrix::translation({1.0 - whole.x(), 1.0 - whole.y()}));
    Raster raster{.image = clearImage(whole.size() + QSize(2, 2)), .pose = pose, .toImage = toImage, .madeIn = frame};
    raster.bytes = static_cast<std::size_t>(raster.image.sizeInBytes());
    return raster;
}

// Draws the visual into its clear raster. A damaged picture leaves it blank, and its fault is returned.
std::exception_ptr drawInto(Raster& raster, const Paintable& paintable, ScenePainter& painter) {
    try {
        QPainter on(&raster.image);
        on.setRenderHints(smoothly);
        on.setTransform(toQt(raster.toImage));
        paintable.draw(on, painter);
    } catch (const std::runtime_error&) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace

// Draws the pictures that the painter leaves aside, each as a task of Qt's pool, as the painting thread is one, so that
// Qt does not spread its work over the pool again; the painter takes each when ready.
class ScenePainter::Aside {
public:
    explicit Aside(ScenePainter& painter) : painter(painter) {}
    // Waits for the pictures still being drawn, which are drawn with the painter.
    ~Aside() {
        std::unique_lock once(lock);
        ended.wait(once, [&] { return !draining; });
    }
    Aside(const Aside&) = delete;
    Aside& operator=(const Aside&) = delete;

    // How many pictures it has drawn.
    [[nodiscard]] std::uint64_t drawn() const { return finished; }

    // The raster of the visual in this pose once it is drawn; until then, none, and it is asked for. A damaged
    // picture comes back blank, its fault in `failure`.
    std::optional<Raster> take(const std::shared_ptr<const Paintable>& visual, const Matrix& pose, std::int64_t frame,
                               std::exception_ptr& failure) {
        {
            const std::scoped_lock once(lock);
            // What was not come back for within a while of being drawn is let go, with the visual that it kept alive.
            std::erase_if(jobs, [&](const auto& job) {
                if (job->done && !job->seenDone) {
                    job->seenDone = true;
                    job->askedIn = frame;
                }
                return job->seenDone && job->askedIn < frame - asideFrames;
            });
            const auto known =
                std::ranges::find_if(jobs, [&](const auto& job) { return job->visual == visual && job->pose == pose; });
            if (known != jobs.end()) {
                Job& job = **known;
                job.askedIn = frame;
                if (!job.done) return std::nullopt;
                if (job.failure) failure = job.failure;
                std::optional<Raster> drawn = std::move(job.done);
                jobs.erase(known);
                return drawn;
            }
            jobs.push_back(std::make_shared<Job>(Job{.visual = visual, .pose = pose, .askedIn = frame}));
            if (draining) return std::nullopt;
            draining = true;
        }
        drainInTheBackground();
        return std::nullopt;
    }

    // Has the visual drawn in this pose, after whatever a frame is waiting for, unless it is being drawn already or
    // too much is being drawn ahead.
    void askAhead(const std::shared_ptr<const Paintable>& visual, const Matrix& pose) {
        {
            const std::scoped_lock once(lock);
            if (std::ranges::count_if(jobs, [](const auto& job) { return job->ahead && !job->done; }) >=
                    mostDrawnAhead ||
                std::ranges::any_of(jobs, [&](const auto& job) { return job->visual == visual && job->pose == pose; }))
                return;
            jobs.push_back(std::make_shared<Job>(Job{.visual = visual, .pose = pose, .ahead = true}));
            if (draining) return;
            draining = true;
        }
        drainInTheBackground();
    }

    // The raster of the visual in this pose that is being drawn ahead, once it is done, rather than drawn a second
    // time by a frame that needs it first; none where its drawing has not begun, which the frame then does itself.
    std::optional<Raster> awaitAhead(const std::shared_ptr<const Paintable>& visual, const Matrix& pose,
                                     std::exception_ptr& failure) {
        std::unique_lock once(lock);
        const auto known = std::ranges::find_if(
            jobs, [&](const auto& job) { return job->ahead && job->visual == visual && job->pose == pose; });
        if (known == jobs.end()) return std::nullopt;
        const std::shared_ptr<Job> job = *known;
        jobs.erase(known);
        if (!job->started) return std::nullopt;
        drawnOne.wait(once, [&] { return job->done.has_value(); });
        if (job->failure) failure = job->failure;
        return std::move(job->done);
    }

    struct DrawnAhead {
        std::shared_ptr<const Paintable> visual;
        Raster raster;
    };
    // The pictures drawn ahead since it was last asked, but those of damaged pictures, whose fault shows when a frame
    // draws them.
    std::vector<DrawnAhead> takeDrawnAhead() {
        std::vector<DrawnAhead> drawn;
        const std::scoped_lock once(lock);
        std::erase_if(jobs, [&](const auto& job) {
            if (!job->ahead || !job->done) return false;
            if (!job->failure) drawn.push_back({job->visual, std::move(*job->done)});
            return true;
        });
        return drawn;
    }

private:
    // Pictures being drawn ahead at once, at most: the rest are asked for in a later frame.
    static constexpr std::ptrdiff_t mostDrawnAhead = 24;

    struct Job {
        std::shared_ptr<const Paintable> visual;
        Matrix pose;
        // The last frame that asked for it, or that first found it drawn.
        std::int64_t askedIn = 0;
        // Asked for ahead of need, not by a frame that waits for it.
        bool ahead = false;
        bool seenDone = false;
        bool started = false;
        std::optional<Raster> done;
        std::exception_ptr failure;
    };

    // One task at a time draws what is asked, in turn, and ends when nothing is left.
    void drainInTheBackground() {
        const auto drain = [this] {
            std::unique_lock once(lock);
            for (;;) {
                // What a frame waits for comes first.
                auto next = std::ranges::find_if(jobs, [](const auto& job) { return !job->started && !job->ahead; });
                if (next == jobs.end())
                    next = std::ranges::find_if(jobs, [](const auto& job) { return !job->started; });
                if (next == jobs.end()) {
                    draining = false;
                    ended.notify_all();
                    return;
                }
                const std::shared_ptr<Job> job = *next;
                job->started = true;
                once.unlock();
                Raster raster = clearRaster(*job->visual, job->pose, 0);
                // Only a picture that needs nothing of the painter but itself is drawn aside.
                const std::exception_ptr failed = drawInto(raster, *job->visual, painter);
                once.lock();
                job->done = std::move(raster);
                job->failure = failed;
                drawnOne.notify_all();
                // Groups composed without it are composed again once it is drawn, which one drawn ahead never was.
                if (!job->ahead) ++finished;
            }
        };
        if (QThreadPool* pool = QThreadPool::globalInstance()) {
            pool->start(drain);
        } else {
            drain();
        }
    }

    ScenePainter& painter;
    std::mutex lock;
    std::condition_variable ended;
    std::condition_variable drawnOne;
    std::vector<std::shared_ptr<Job>> jobs;
    bool draining = false;
    std::atomic<std::uint64_t> finished = 0;
};

Raster* ScenePainter::rasterFor(const PaintItem& item, const Matrix& pose) {
    const std::shared_ptr<const Paintable>& paintable = item.paintable;
    const bool drifting = item.drifting;
    RasterCache::Entry& entry = cache.entryOf(paintable);
    if (entry.rasters.empty()) mendReplaced(*paintable, entry, pose);
    const auto use = [&](Raster& raster) -> Raster* {
        raster.usedIn = cache.frame();
        raster.ahead = false;
        // Once a raster of the pose serves, the pose may be drawn ahead again should it be let go and come back.
        if (!entry.askedAhead.empty()) std::erase(entry.askedAhead, raster.pose);
        return &raster;
    };
    // Null while it is drawn aside. One that has settled in a pose replaces a raster scaled for it with one drawn.
    const auto exactly = [&](Matrix wanted, bool settled) -> Raster* {
        // Beyond the limit a smaller raster is stretched.
        const Rect box = wanted.mapBox(paintable->paintBounds());
        const double excess = std::max(std::sqrt(box.width * box.height / mostRasterPixels),
                                       std::max(box.width, box.height) / longestRasterSide);
        if (excess > 1) {
            const double fitting =
                std::exp2(std::floor(std::log2(std::max(stretchOf(wanted).x, stretchOf(wanted).y) / excess)));
            wanted = Matrix::scaling(fitting, fitting);
        }
        std::erase_if(entry.rasters, [&](const Raster& old) {
            return (old.rough || (old.incomplete && old.drawnAsideBefore != aside->drawn())) && old.pose == wanted &&
                   old.madeIn != cache.frame();
        });
        const auto known = std::ranges::find(entry.rasters, wanted, &Raster::pose);
        if (known != entry.rasters.end() && !(settled && known->scaled)) {
            if (known->rough) ++roughDraws;
            if (known->incomplete) ++skippedDraws;
            return use(*known);
        }
        // A raster drawn for the pose takes the place of the one scaled for it.
        const auto keep = [&](Raster drawn) {
            if (known == entry.rasters.end()) return use(entry.rasters.emplace_back(std::move(drawn)));
            *known = std::move(drawn);
            return use(*known);
        };
        const bool slow = quality == Quality::moving && paintable->isSlowToDraw();
        const Raster* larger = slow && known == entry.rasters.end() ? largerAtHand(entry.rasters, wanted) : nullptr;
        // While it moves, a raster scaled from a larger one serves, and stays.
        if (larger && !settled) return use(entry.rasters.emplace_back(scaleDown(*larger, *paintable, wanted)));
        // A large one, such as a backdrop, is not left out: a screen that opens would show for a frame without it.
        // Nor is one in a pose that it only passes through.
        if (slow && settled && aside && paintable->isBitmap() && box.width * box.height <= mostSlowRasterPixels) {
            if (std::optional<Raster> drawn = aside->take(paintable, wanted, cache.frame(), failure)) {
                drawn->madeIn = cache.frame();
                return keep(std::move(*drawn));
            }
            // Until it is drawn, one scaled for it, painted again in the next frame.
            if (larger) {
                ++roughDraws;
                return use(entry.rasters.emplace_back(scaleDown(*larger, *paintable, wanted)));
            }
            if (known == entry.rasters.end()) return nullptr;
            ++roughDraws;
            return use(*known);
        }
        if (std::optional<Raster> ahead = aside ? aside->awaitAhead(paintable, wanted, failure) : std::nullopt) {
            ahead->madeIn = cache.frame();
            return keep(std::move(*ahead));
        }
        Raster drawn = rasterise(*paintable, wanted);
        if (drawn.rough) ++roughDraws;
        if (drawn.incomplete) ++skippedDraws;
        return keep(std::move(drawn));
    };
    // Any raster of another pose, stretched, while the one wanted is drawn aside; none at all where there is none.
    const auto meanwhile = [&]() -> Raster* {
        const auto near =
            std::ranges::find_if(entry.rasters, [&](const Raster& raster) { return canStandIn(raster, pose); });
        if (near == entry.rasters.end()) {
            ++skippedDraws;
            return nullptr;
        }
        ++roughDraws;
        return use(*near);
    };
    // A drifting visual keeps a pose for a few frames while it moves.
    const bool atRest = quality == Quality::exact || item.stopped || entry.rasters.empty() ||
                        std::ranges::count(entry.rasters, pose, &Raster::pose) > 0 ||
                        (!drifting && std::ranges::count(entry.missedBefore, pose) > 0);
    if (atRest) {
        Raster* raster = exactly(pose, true);
        return raster ? raster : meanwhile();
    }

    entry.missed.push_back(pose);
    const Rect bounds = paintable->paintBounds();
    const auto nearby = [&](const Matrix& other) { return isNearEnough(other, pose, bounds); };
    const auto close = std::ranges::find_if(entry.rasters, [&](const Raster& raster) {
        return !raster.rough && !raster.incomplete && nearby(raster.pose);
    });
    if (close != entry.rasters.end()) return use(*close);
    const Rect box = pose.mapBox(bounds);
    if (box.width * box.height <= mostSlowRasterPixels && !paintable->isComposed() &&
        (drifting || std::ranges::any_of(entry.missedBefore, nearby))) {
        Raster* raster = exactly(pose, false);
        return raster ? raster : meanwhile();
    }
    const auto near =
        std::ranges::find_if(entry.rasters, [&](const Raster& raster) { return canStandIn(raster, pose); });
    if (near != entry.rasters.end()) {
        ++roughDraws;
        return use(*near);
    }
    // One that has just appeared, or leapt to a new size, is as likely to stay as to move on: it is drawn in its pose.
    if (item.appeared) return exactly(pose, false);
    ++roughDraws;
    const Point size = stretchOf(pose) * growthHeadroom;
    Raster* raster = exactly(Matrix::scaling(size.x, size.y), false);
    if (!raster) ++skippedDraws;
    return raster;
}

void ScenePainter::mendReplaced(const Paintable& paintable, RasterCache::Entry& entry, const Matrix& pose) {
    const auto* group = dynamic_cast<const GroupVisual*>(&paintable);
    if (!group) return;
    const auto [before, where] = group->takeReplaced();
    RasterCache::Entry* known = before ? cache.find(before) : nullptr;
    if (!known || known->rasters.empty()) return;
    // The pose that the group was last shown in.
    Raster& last = *std::ranges::max_element(known->rasters, {}, &Raster::usedIn);
    // Only where it would be used: one that has grown or turned too far from there is composed afresh anyway.
    const bool fits =
        last.pose == pose ||
        (quality != Quality::exact && (isNearEnough(last.pose, pose, group->paintBounds()) || canStandIn(last, pose)));
    if (!fits) return;
    // A group that nothing holds but this is gone once it has served: its pixels are mended in place rather than in a
    // copy, which for a large one costs more than the mending.
    const bool lastUse = before.use_count() == 1;
    Raster mended{.image = lastUse ? std::move(last.image) : last.image,
                  .pose = last.pose,
                  .toImage = last.toImage,
                  .rough = last.rough,
                  .scaled = last.scaled,
                  .incomplete = last.incomplete,
                  .drawnAsideBefore = last.drawnAsideBefore,
                  .madeIn = cache.frame(),
                  .usedIn = last.usedIn};
    mended.bytes = last.bytes;
    if (lastUse) last.bytes = 0;
    const QRect area =
        where.isEmpty() ? QRect()
                        : toQt(last.toImage.mapBox(where.grown(spilledPixels))).toAlignedRect() & mended.image.rect();
    if (!area.isEmpty()) {
        const int roughBefore = roughDraws;
        const int skippedBefore = skippedDraws;
        const std::uint64_t drawnBefore = aside ? aside->drawn() : 0;
        try {
            // Its pixels, cleared and drawn again where the groups differ.
            QPainter on(&mended.image);
            on.setCompositionMode(QPainter::CompositionMode_Source);
            on.fillRect(area, Qt::transparent);
            on.setCompositionMode(QPainter::CompositionMode_SourceOver);
            on.setRenderHints(smoothly);
            on.setTransform(toQt(last.toImage));
            draw(on, group->parts(), std::span(&area, 1));
        } catch (const std::runtime_error&) {
            failure = std::current_exception();
        }
        mended.rough = mended.rough || roughDraws != roughBefore;
        if (skippedDraws != skippedBefore) {
            mended.incomplete = true;
            mended.drawnAsideBefore = drawnBefore;
        }
    }
    entry.rasters.push_back(std::move(mended));
}

Raster ScenePainter::scaleDown(const Raster& from, const Paintable& paintable, const Matrix& pose) {
    Raster raster = clearRaster(paintable, pose, cache.frame());
    raster.scaled = true;
    QPainter on(&raster.image);
    on.setRenderHints(smoothly);
    on.setTransform(toQt(from.toImage.inverted().then(raster.toImage)));
    on.drawImage(0, 0, from.image);
    return raster;
}

Raster ScenePainter::rasterise(const Paintable& paintable, const Matrix& pose) {
    Raster raster = clearRaster(paintable, pose, cache.frame());
    const int roughBefore = roughDraws;
    const int skippedBefore = skippedDraws;
    // Counted before its parts are asked for: one drawn while it is composed has it composed again.
    const std::uint64_t drawnBefore = aside ? aside->drawn() : 0;
    if (std::exception_ptr failed = drawInto(raster, paintable, *this)) failure = std::move(failed);
    raster.rough = roughDraws != roughBefore;
    raster.incomplete = skippedDraws != skippedBefore;
    raster.drawnAsideBefore = drawnBefore;
    return raster;
}

ScenePainter::ScenePainter() = default;
ScenePainter::~ScenePainter() = default;

void ScenePainter::drawSlowPicturesAside() {
    if (!aside) aside = std::make_unique<Aside>(*this);
}

void ScenePainter::drawAhead(const PaintList& list, const QRect& area) {
    if (!aside) return;
    // Between looks, only what has just come into the scene is looked at, in its first two frames, and only off the
    // screen: a vehicle that sets off just beyond its edge comes into sight within a few frames, before the next look
    // could find it.
    const bool looks = cache.frame() % ahead.everyFrames == 0;
    const Rect seen = fromQt(QRectF(area));
    // Half a screen away, a thing that rides or drives in is some seconds from sight.
    const Rect near = seen.grown(std::max(seen.width, seen.height) * ahead.reach);
    // What lies wholly under something opaque, as a child in a lift's housing, is as unseen as what is off the
    // screen. The covers are found, top first, only if something in sight lacks a picture.
    std::optional<std::vector<IndexedCover>> covers;
    const auto covered = [&](std::ptrdiff_t index, const QRect& inSight) {
        if (!covers) covers = coversIn(list, {});
        return std::ranges::any_of(*covers,
                                   [&](const auto& cover) { return cover.index > index && cover.hides(inSight); });
    };
    int asked = 0;
    for (std::ptrdiff_t index = 0; index < std::ssize(list); ++index) {
        const PaintItem& item = list[index];
        if (!item.box.intersects(near) || (!looks && item.shownBefore > 1)) continue;
        const Matrix pose{item.matrix.a, item.matrix.b, item.matrix.c, item.matrix.d};
        if (!lacksPicture(item.paintable, pose)) continue;
        const QRect inSight = pixelsUnder(item.box, area);
        if (!looks && !inSight.isEmpty()) continue;
        if (item.alpha > 0 && !inSight.isEmpty() && !covered(index, inSight)) continue;
        askAhead(item.paintable, pose, asked);
        if (asked >= ahead.mostAsked) return;
    }
}

bool ScenePainter::lacksPicture(const std::shared_ptr<const Paintable>& paintable, const Matrix& pose) {
    if (!paintable->isComposed() && !paintable->isSlowToDraw()) return false;
    const RasterCache::Entry* entry = cache.find(paintable);
    return !entry || !hasSoundRaster(*entry, pose);
}

void ScenePainter::askAhead(const std::shared_ptr<const Paintable>& paintable, const Matrix& pose, int& asked) {
    // A group is composed in the frame that first shows it, as it needs the painter, but its parts are drawn ahead in
    // the poses that it will draw them in.
    if (const auto* group = dynamic_cast<const GroupVisual*>(paintable.get())) {
        for (const PaintItem& part : group->parts()) {
            const Matrix inGroup = part.matrix.then(pose);
            askAhead(part.paintable, {inGroup.a, inGroup.b, inGroup.c, inGroup.d}, asked);
        }
        return;
    }
    if (!paintable->isSlowToDraw() || !paintable->wantsRaster(std::max(stretchOf(pose).x, stretchOf(pose).y))) return;
    const Rect box = pose.mapBox(paintable->paintBounds());
    if (!(box.width * box.height <= ahead.mostPixels)) return;
    RasterCache::Entry& entry = cache.entryOf(paintable);
    // One with no picture yet, first found unseen in the frame before in the same pose, is drawn ahead at once: it
    // has only just come, as a vehicle setting off, and keeps the pose that it came in with, unlike one that turns
    // or grows on its way.
    const bool justCame = entry.rasters.empty() && entry.unseenIn >= 0 && entry.unseenPose == pose &&
                          entry.unseenSince == cache.frame() - 1 && entry.unseenIn == cache.frame() - 1;
    if (entry.unseenPose != pose || entry.unseenIn < cache.frame() - ahead.everyFrames) {
        entry.unseenPose = pose;
        entry.unseenSince = cache.frame();
    }
    entry.unseenIn = cache.frame();
    const bool steady = justCame || entry.unseenSince <= cache.frame() - ahead.steadyFrames;
    if (!steady || std::ranges::count(entry.askedAhead, pose) > 0 || hasSoundRaster(entry, pose)) return;
    if (entry.askedAhead.size() >= ahead.mostPoses) entry.askedAhead.erase(entry.askedAhead.begin());
    entry.askedAhead.push_back(pose);
    aside->askAhead(paintable, pose);
    ++asked;
}

void ScenePainter::takeDrawnAhead() {
    if (!aside) return;
    for (Aside::DrawnAhead& drawn : aside->takeDrawnAhead()) {
        RasterCache::Entry& entry = cache.entryOf(drawn.visual);
        // A frame that wanted it before it was ready drew it itself.
        if (std::ranges::count(entry.rasters, drawn.raster.pose, &Raster::pose) > 0) continue;
        drawn.raster.madeIn = cache.frame();
        drawn.raster.usedIn = cache.frame();
        drawn.raster.ahead = true;
        entry.rasters.push_back(std::move(drawn.raster));
    }
}

}  // namespace kz

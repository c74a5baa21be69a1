/*
 * Lays snapshots out in a grid on one white bitmap, each scaled into its cell with a caption
 * beneath. The grid's shape follows from the number of cells and their average proportions, unless
 * the columns are given. Each cell is then drawn on its own: background, clipped scene, marks,
 * caption.
 */
#include "pack/preview/ContactSheet.h"

#include <random>

#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

namespace kz::pack {
namespace {

constexpr double margin = 4;
constexpr double captionHeight = 22;
constexpr double captionSize = 14;
constexpr double markRadius = 6;
constexpr double tallestCell = 900;
constexpr double largestZoom = 1.5;
constexpr Color markColor = 0xFF2080;
constexpr std::uint32_t white = 0xFFFFFFFF;

void drawCell(BitmapData& sheet, const ContactSheet::Cell& cell, const Rect& box, Color background) {
    // The whole view fits into the box, and a small one is enlarged by 1.5 at most. Its centre
    // lands on the centre of the box.
    const double zoom = std::min({box.width / cell.view.width, box.height / cell.view.height, largestZoom});
    const Matrix placing = Matrix::placing(box.center() - cell.view.center() * zoom, zoom, zoom, 0);

    const auto ground = make<Shape>();
    ground->beginFill(background).drawRect(box);
    sheet.draw(ground);
    SceneItem item{.matrix = placing, .items = cell.scene, .masked = true};
    // Through the inverse of `placing` the background rectangle is expressed in the scene's own
    // coordinates, to serve as the mask of the item.
    ground->render(item.mask, placing.inverted());
    sheet.draw(Scene{item});

    const auto marks = make<Shape>();
    marks->lineStyle(1, markColor, 0.7);
    // The cross is left out where the origin lies more than the margin outside the box.
    if (const Point origin = placing.map({}); cell.marksOrigin && box.grown(margin).contains(origin)) {
        marks->moveTo(origin - Point{markRadius, 0}).lineTo(origin + Point{markRadius, 0});
        marks->moveTo(origin - Point{0, markRadius}).lineTo(origin + Point{0, markRadius});
    }
    for (const double guide : cell.guides) {
        const double x = placing.map({guide, 0}).x;
        marks->moveTo({x, box.y}).lineTo({x, box.bottom()});
    }
    sheet.draw(marks);
}

void drawCaption(BitmapData& sheet, const std::string& text, const Rect& box) {
    const auto caption = make<TextField>(TextFormat{.size = captionSize, .align = TextAlign::center});
    caption->setSize(box.width, captionHeight);
    caption->setShrinkToFit(true);
    caption->setText(text);
    sheet.draw(caption, Matrix::translation({box.x, box.bottom()}));
}

}  // namespace

BitmapData ContactSheet::draw(std::vector<Cell>& cells, const Options& options) {
    // Also keeps the divisions by the number of cells and columns below from meeting zero.
    if (cells.empty()) throw std::runtime_error("there is nothing to show");
    if (options.blind) std::shuffle(cells.begin(), cells.end(), std::random_device());

    const auto count = static_cast<double>(cells.size());
    double shape = 0;
    // The average of height over width; the clamp keeps one very long or tall picture from
    // deciding the grid.
    for (const Cell& cell : cells) shape += std::clamp(cell.view.height / cell.view.width, 0.4, 1.6) / count;
    // For 12 square cells, the root of 12 * 1 * 1.3 is 3.95, so 4 columns. At a width of 1600 a
    // cell is 400 by 422 with its caption, and 3 rows make a sheet 1266 high.
    const int columns =
        options.columns > 0 ? options.columns : toInt(std::min(count, std::ceil(std::sqrt(count * shape * 1.3))));
    const Point size{1.0 * options.width / columns,
                     std::min(options.width * shape / columns, tallestCell) + captionHeight};

    BitmapData sheet(options.width, toInt(std::ceil(count / columns) * size.y), white);
    for (int index = 0; index < std::ssize(cells); ++index) {
        const int row = index / columns;
        // The margin is taken off on all sides, so the caption starts 4 pixels higher and ends 4
        // above the next row.
        const Rect box = Rect{index % columns * size.x, row * size.y, size.x, size.y - captionHeight}.grown(-margin);
        drawCell(sheet, cells[index], box, options.background);
        drawCaption(sheet, options.blind ? std::to_string(index + 1) : cells[index].caption, box);
    }
    return sheet;
}

}  // namespace kz::pack

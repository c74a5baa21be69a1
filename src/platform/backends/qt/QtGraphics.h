#pragma once

#include <filesystem>

#include "platform/Graphics.h"

namespace kz {

class Fonts;
class ScenePainter;

// Graphics on Qt's raster engine. It starts Qt without a display if nobody has started it.
class QtGraphics : public Graphics {
public:
    // Loads every font in the folder.
    explicit QtGraphics(const std::filesystem::path& fontFolder);
    ~QtGraphics() override;

    VisualPtr drawing(std::string name, std::shared_ptr<const Bytes> data, double width, double height) override;
    VisualPtr image(std::shared_ptr<const Pixels> pixels) override;
    VisualPtr shape(std::vector<Figure> figures) override;
    std::shared_ptr<const TextLayout> text(const TextBlock& block) override;
    std::string addFont(BytesView data) override;
    void paint(const Scene& scene, Pixels& target) override;
    Pixels decodeImage(BytesView data) override;
    Bytes encodePng(const Pixels& pixels) override;

private:
    std::shared_ptr<void> qt;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<ScenePainter> painter;
};

}  // namespace kz

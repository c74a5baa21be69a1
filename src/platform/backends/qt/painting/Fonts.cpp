/*
 * Registers font files with Qt and groups their faces by family name without the weight. Text
 * formats are then turned into fonts from those groups, and glyph outlines are kept in a bounded
 * map. Fonts must be added before a format can find them; only the outlines are guarded by a lock,
 * not the families.
 */
#include "platform/backends/qt/painting/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QRawFont>

namespace kz {
namespace {

constexpr const char* roundedFamily = "Fredoka";
constexpr const char* readingFamily = "Andika";
// Some thousand letters of a few faces and sizes: about a megabyte.
constexpr std::size_t mostOutlines = 2048;

// Faces cut from a variable font carry their weight in their family's name: "Fredoka SemiBold".
std::string withoutWeight(QString family) {
    for (const char* weight : {" SemiBold", " Medium", " Light"}) family.remove(weight);
    return family.toStdString();
}

}  // namespace

Fonts::Fonts(const std::filesystem::path& folder) {
    for (const QFileInfo& entry : QDir(folder).entryInfoList({"*.ttf", "*.otf", "*.woff"}, QDir::Files)) {
        QFile file(entry.filePath());
        try {
            // A file that does not open becomes empty data, which add rejects, so both failures
            // end in the error that names the file.
            add(file.open(QFile::ReadOnly) ? file.readAll().toStdString() : Bytes());
        } catch (const std::runtime_error&) {
            throw std::runtime_error("The font " + entry.filePath().toStdString() + " cannot be read");
        }
    }
}

std::string Fonts::add(BytesView data) {
    const QByteArray file(data.data(), std::ssize(data));
    const QStringList names = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(file));
    if (names.isEmpty()) throw std::runtime_error("The font cannot be read");

    std::string family = withoutWeight(names.first());
    auto& faces = families[family];
    faces.push_back({names.first(), QRawFont(file, 12).weight()});
    // Keeps the order that fontFor relies on: front is the lightest face, back the heaviest. A
    // family with one face gives it for both.
    std::ranges::stable_sort(faces, {}, &Face::weight);
    return family;
}

QFont Fonts::fontFor(const TextFormat& format, double scale) const {
    QFont font;
    font.setBold(format.bold);
    auto family = families.find(format.font);
    if (family == families.end()) family = families.find(roundedFamily);
    if (family != families.end()) {
        const Face& face = format.bold ? family->second.back() : family->second.front();
        font.setFamilies({face.systemName, readingFamily});
        font.setWeight(static_cast<QFont::Weight>(face.weight));
    }
    // Qt refuses a pixel size of zero or less, so tiny text stays at 1; size 20 at scale 1.5 gives
    // 30.
    font.setPixelSize(qRound(std::clamp(format.size * scale, 1.0, 8192.0)));
    font.setItalic(format.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (format.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing * scale);
    return font;
}

QPainterPath Fonts::outlineOf(const QRawFont& font, quint32 glyph) const {
    GlyphKey key{font.familyName(), font.styleName(), font.weight(), font.style(), font.pixelSize(), glyph};
    const std::scoped_lock once(outlinesInUse);
    if (const auto known = outlines.find(key); known != outlines.end()) return known->second;
    // A full map is emptied whole, so outlines still in use are simply loaded again.
    if (outlines.size() >= mostOutlines) outlines.clear();
    return outlines.emplace(std::move(key), font.pathForGlyph(glyph)).first->second;
}

}  // namespace kz

/*
 * Creates the pet area's clips and dresses them by sending nested parts to labelled frames. The
 * same recursive walk serves moods, stages and pet names, since a part without the label stays as
 * it is.
 */
#include "app/view/kivospace/KivoArt.h"

#include "app/assets/SWFAssetsManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/kivospace/MyKivoConstants.h"
#include "app/utils/ResolutionTools.h"

namespace kz::KivoArt {
namespace {

constexpr Point rug{677 + Constants::IPHONEX_FORMAT_GAP, 709};

}  // namespace

Ref<MovieClip> create(std::string_view name) {
    return SWFAssetsManager::getAsset(name, SWFAssetsManager::MyKivoSpaceAssets);
}

Ref<MovieClip> createOnRug(std::string_view name) {
    auto clip = create(name);
    clip->setPosition(ResolutionTools::pos(rug));
    clip->setScale(MyKivoConstants::SCALES_BY_STAGE.front());
    return clip;
}

double rugX() {
    return ResolutionTools::posX(rug.x);
}

void dress(const Sprite& figure, std::string_view label) {
    for (const auto& child : figure.children()) {
        const auto part = child.as<MovieClip>();
        if (!part) continue;
        // The part changes frame before the walk goes into it, so the children dressed are those
        // of the new frame.
        if (part->hasLabel(label)) part->gotoAndStop(label);
        dress(*part, label);
    }
}

void dressAs(const Sprite& figure, std::string_view petName) {
    dress(figure, petName);
    // The eyes are nested differently from clip to clip, so both paths are tried and a missing one
    // is skipped.
    for (const char* path : {"eyes.thirdEye", "eyes.eyes.thirdEye"}) {
        if (DisplayObject* eye = figure.find(path)) eye->visible = petName == MyKivoConstants::KIVO_PESTU;
    }
}

}  // namespace kz::KivoArt

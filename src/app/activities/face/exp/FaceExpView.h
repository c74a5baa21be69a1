#pragma once

#include "app/activities/face/FaceModel.h"
#include "app/activities/speaking/ExpController.h"

namespace kz {

// Asks for the parts of one child's face after another, each part once, skipped or not.
class FaceExpModel : public ExpModel {
public:
    FaceExpModel() : facesLeft(FaceModel::all()) {}

    void setNewItem() override;

    Signal<Ref<FaceModel>> newModel;

private:
    std::string drawItem() override { return currentFace->getNewItem(); }

    DrawPool<Ref<FaceModel>> facesLeft;
    Ref<FaceModel> currentFace;
};

// Betty paints faces: a pot of paint for one part comes up on the dressing table, and once the part is named she
// paints it on the child's face.
class FaceExpView : public ExpView {
public:
    FaceExpView();

    void updateModel(const Ref<FaceModel>& next);

private:
    [[nodiscard]] const DisplayObject& presented() const override { return pot ? *pot : *ui; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void onWrongAnswer(Rect answered, Seconds delay) override;
    void takePotAway();

    Ref<FaceModel> face;
    Ref<MovieClip> pot;
    // When Betty's sorry face at a skip ends.
    Seconds sorryEnds{};
};

Ref<ActivityController> buildFaceExp(const ExpDelays& delays);

}  // namespace kz

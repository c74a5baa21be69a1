#pragma once

#include "app/activities/mechanics/MemoryGame.h"

namespace kz {

inline constexpr MemoryRules classroomMemory{
    .icons = "classroomIcon",
    .ambianceVolume = 0.3,
    .spared = "map",
};

// Pairs of classroom things, laid on the teacher's desk.
class ClassroomCompView : public MemoryView {
public:
    ClassroomCompView() : MemoryView(classroomMemory) {}
};

class ClassroomCompController : public MemoryController {
public:
    ClassroomCompController() : MemoryController(make<ClassroomCompView>()) {}
};

using ClassroomCompModel = MemoryModel;

}  // namespace kz

#pragma once

#include "runtime/display/MovieClip.h"

// The clips of the pet area's library, and how they are dressed.
namespace kz::KivoArt {

Ref<MovieClip> create(std::string_view name);
// An egg or a pet, of the smallest size, on its spot in the room.
Ref<MovieClip> createOnRug(std::string_view name);
// The x of that spot.
double rugX();

// Sends every part of `figure` that has this label to it: a mood, a growth stage or a pet's name.
void dress(const Sprite& figure, std::string_view label);
// The pet's colours and personal items, and the third eye that only one of them has.
void dressAs(const Sprite& figure, std::string_view petName);

}  // namespace kz::KivoArt

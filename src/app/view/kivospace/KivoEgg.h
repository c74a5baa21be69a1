#pragma once

#include "app/model/kivospace/MyKivoData.h"
#include "runtime/display/MovieClip.h"

namespace kz {

// The egg: four taps crack it and the fifth hatches it.
class KivoEgg : public Object {
public:
    KivoEgg(MyKivoData& data, std::string petName);

    void hatch();

    const Ref<MovieClip> clip;
    // The newborn has stood for a moment, and the pet can take its place.
    Signal<> finished;

private:
    MovieClip& show(std::string_view animation);
    void showCracks();
    void rock();
    void crack();

    MyKivoData& data;
    const std::string petName;
    std::size_t eggCrackLevel = 0;
};

}  // namespace kz

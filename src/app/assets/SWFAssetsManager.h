#pragma once

#include <string>

#include "catalogue/IncludedThemes.h"
#include "platform/Bytes.h"
#include "runtime/core/Signal.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"

namespace kz {

// Loads and unloads the asset libraries, and makes their clips, pictures and sounds by name.
// Every load ends on a later frame with either its "completed" or its "failed" signal, which carries the reason.
class SWFAssetsManager {
public:
    static constexpr std::string_view MenuAssets = "/interfaces/MenuAssets.kzl";
    static constexpr std::string_view InterfaceAssets = "/interfaces/InterfacesHD.kzl";
    static constexpr std::string_view MyKivoSpaceAssets = "MyKivoSpace";
    static constexpr auto themesIncluded = includedThemes;

    // The menu library, then the interface library. Nothing can be looked up before both are in.
    static void startSWFAssetLoading();
    static void loadMyKivoSpaceSWF();
    // The library of the selected theme and activity type.
    static void loadActivitySWF();
    static void unloadActivitySWF();
    // Sets the current word book aside until unloadKivoBookSWF. The default is the selected theme.
    static void loadKivoBookSWF(const std::string& wanted = "");
    static void unloadKivoBookSWF();

    static bool areThemeAssetsIncluded(std::string_view theme);
    // The name of the current word-book library, from the start of its load; empty without one.
    static std::string currentKivobookSWF();

    // A missing name throws. The default library is the activity's, and for pictures the word book's.
    static Ref<MovieClip> getAsset(std::string_view assetName, std::string_view fileName = "");
    static Ref<Bitmap> getImage(std::string_view assetName, std::string_view fileName = "");
    // The sound's MP3 file.
    static std::shared_ptr<const Bytes> getSound(std::string_view assetName, std::string_view fileName = "");
    // The family name of one of the app's fonts.
    static std::string getFont(std::string_view fontName);

    // A clip whose source says `as=` a class listed in ClipBehaviours.
    template <class T>
    static Ref<T> getAssetAs(std::string_view assetName, std::string_view fileName = "") {
        Ref<T> clip = getAsset(assetName, fileName).as<T>();
        if (!clip)
            throw std::runtime_error("SWFAssetsManager: class " + std::string(assetName) + " is of another kind");
        return clip;
    }

    static inline bool loadingComplete = false;
    static inline bool activitySWFLoadingComplete = false;
    static inline bool kivoBookSWFLoadingComplete = false;
    static inline bool myKivoSpaceSWFLoadingComplete = false;

    static inline Signal<> loadingCompleted;
    static inline Signal<> activitySWFLoadingCompleted;
    static inline Signal<> kivoBookSWFLoadingCompleted;
    static inline Signal<> myKivoSpaceSWFLoadingCompleted;

    // A downloaded library that fails is deleted, so that the theme's next visit fetches it again.
    static inline Signal<std::string> loadingFailed;
    static inline Signal<std::string> activitySWFLoadingFailed;
    static inline Signal<std::string> kivoBookSWFLoadingFailed;
    static inline Signal<std::string> myKivoSpaceSWFLoadingFailed;
};

}  // namespace kz

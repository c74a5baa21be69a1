/*
 * Loads asset libraries asynchronously into named slots and answers requests for clips, pictures
 * and sounds from them. A load puts a slot in place at once and fills it when the file arrives,
 * then sets a flag and sends a signal. The slots own the libraries, while a list of weak pointers
 * keeps their order for lookups, so replacing or clearing a slot both abandons its load and takes
 * its library out of the search. Startup must have finished before a lookup, whichever library is
 * asked.
 */
#include "app/assets/SWFAssetsManager.h"

#include <algorithm>

#include "app/assets/ThemeFile.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/utils/Debugger.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/UrlRequest.h"
#include "runtime/library/Library.h"
#include "runtime/library/LibraryFile.h"

namespace kz {
namespace {

constexpr std::array<std::string_view, 2> fontFamilies{"Fredoka", "Andika"};

// A library that is loaded or on its way. Dropping it abandons the load.
struct Slot : Owner {
    explicit Slot(std::string_view name) : name(name) {}

    std::string name;
    // Null until the file has been read, unless an earlier copy stands in; lookups skip a slot
    // without one.
    std::shared_ptr<const Library> library;
};

struct Slots {
    std::shared_ptr<Slot> menu, interface, petArea, activity, wordBook, savedWordBook;
    // Oldest first: of two libraries that define a name, the one loaded first has the say.
    std::vector<std::weak_ptr<Slot>> loadOrder;
};

Slots& slots() {
    return Runtime::current().service<Slots>();
}

struct Source {
    File file;
    bool isDownloaded = false;
};

Source packaged(std::string_view path) {
    // The bool serves as the start index: "/interfaces/a" loses its first character,
    // "myKivoSpace/a" loses none.
    return {File::application(std::string(path.substr(path.starts_with('/'))))};
}

// Included themes and debug builds read from the application folder; otherwise the cached download
// is used. Only that one is marked as downloaded, and so may be deleted when it fails to load.
Source ofTheme(const std::string& theme, const std::string& type) {
    const ThemeFile file = ThemeFile::library(theme, type);
    const bool included = SWFAssetsManager::areThemeAssetsIncluded(theme);
    if (!included && !Constants::isDebugBuild()) return {file.cached(), true};
    return packaged(Constants::APP_ID + (included ? "/localAssets/includedAssets/" : "/remoteassets/") +
                    ThemeFile::resolution() + "/" + theme + "/" + file.name());
}

void discard(const File& file) {
    // A failed removal is only logged, so the load's own failure signal still goes out.
    try {
        file.remove();
    } catch (const std::system_error& error) {
        Debugger::log(std::string("SWFAssetsManager: ") + error.what());
    }
}

// How a kind of load is announced.
struct Outcome {
    // A reference to the manager's static flag, which outlives the load that will set it.
    bool& flag;
    Signal<std::string>& failed;
    std::function<void()> loaded;
};

Outcome announcing(bool& flag, Signal<>& completed, Signal<std::string>& failed) {
    return {flag, failed, [&flag, &completed] {
                flag = true;
                completed.dispatch();
            }};
}

std::shared_ptr<Slot> load(std::string_view name, const Source& source, const Outcome& outcome,
                           std::shared_ptr<const Library> meanwhile = nullptr) {
    auto slot = std::make_shared<Slot>(name);
    slot->library = std::move(meanwhile);
    // Slots dropped since the last load leave expired entries behind; they are cleared here so
    // that the list does not grow with each visit.
    std::erase_if(slots().loadOrder, [](const auto& entry) { return entry.expired(); });
    // Entered before the file arrives, so the order is that in which loads were started, not
    // finished.
    slots().loadOrder.push_back(slot);

    // The slot owns its request, so the callback can hold a plain reference to it. A shared
    // pointer there would keep a dropped slot alive and its load going.
    UrlRequest::send(slot.get(), {.url = source.file.url()},
                     [&slot = *slot, source, outcome](const HttpResponse& file) {
                         const std::string path = source.file.path();
                         try {
                             // Thrown inside the try, so that a failed fetch and an unreadable
                             // library share one way out.
                             if (!file.ok())
                                 throw std::runtime_error("Cannot load the library " + path + ": " + file.problem());
                             slot.library = std::make_shared<Library>(LibraryFile::read(file.body, path));
                         } catch (const std::runtime_error& error) {
                             Debugger::log(std::string("SWFAssetsManager: ") + error.what(), true);
                             if (source.isDownloaded) discard(source.file);
                             outcome.flag = false;
                             return outcome.failed.dispatch(error.what());
                         }
                         // Outside the try, so an error thrown by a listener is not taken for a
                         // broken library, which would delete a good download.
                         outcome.loaded();
                     });
    return slot;
}

// All libraries share one set of names, so any of them may answer, provided the one that was named is loaded.
const Library& libraryWith(bool (Library::*has)(std::string_view) const, std::string_view assetName,
                           std::string_view fileName, const std::shared_ptr<Slot>& byDefault) {
    if (!SWFAssetsManager::loadingComplete) {
        throw std::runtime_error("SWFAssetsManager: trying to access an asset before all loading completed");
    }
    // Without a name or a default slot this stays empty, and the lookup ends in the "not loaded"
    // error.
    const std::string named(fileName.empty() && byDefault ? byDefault->name : fileName);
    const Library* found = nullptr;
    bool isLoaded = false;
    // Goes through the whole list even after a find, because the named library may come later and
    // must be seen to be loaded.
    for (const auto& entry : slots().loadOrder) {
        const auto slot = entry.lock();
        if (!slot || !slot->library) continue;
        isLoaded |= slot->name == named;
        // The first match wins, even if the named library has the asset too. Asked of the word
        // book, a picture that the interface library also defines comes from the interface
        // library, which was loaded earlier.
        if (!found && (*slot->library.*has)(assetName)) found = slot->library.get();
    }
    if (isLoaded && found) return *found;
    throw std::runtime_error(
        "SWFAssetsManager: class " + std::string(assetName) +
        (isLoaded ? " not found in SWF file " + named : " asked of the library '" + named + "', which is not loaded"));
}

}  // namespace

void SWFAssetsManager::startSWFAssetLoading() {
    const auto finish = [] {
        Debugger::log("SWFAssetsManager: Interface SWF loading complete");
        loadingComplete = true;
        loadingCompleted.dispatch();
        Debugger::log("SWFAssetsManager no longer manages fonts. see kzlayout.styles");
    };
    // Runs as the menu's success step, so a failed menu never starts the interface. The menu's
    // success leaves loadingComplete alone; finish sets it after the second library.
    const auto loadInterface = [finish] {
        slots().interface = load(InterfaceAssets, packaged(InterfaceAssets), {loadingComplete, loadingFailed, finish});
    };
    slots().menu = load(MenuAssets, packaged(MenuAssets), {loadingComplete, loadingFailed, loadInterface});
}

void SWFAssetsManager::loadMyKivoSpaceSWF() {
    auto& slot = slots().petArea;
    // The copy that is already in serves until the new one is.
    slot = load(MyKivoSpaceAssets,
                packaged("myKivoSpace/MyKivoSpace" + ThemeFile::resolution() + std::string(LibraryFile::extension)),
                announcing(myKivoSpaceSWFLoadingComplete, myKivoSpaceSWFLoadingCompleted, myKivoSpaceSWFLoadingFailed),
                slot ? slot->library : nullptr);
}

// The slot is named like "farm-exp", the name a lookup must give to ask for this library.
// Replacing the slot drops the previous activity's library at once.
void SWFAssetsManager::loadActivitySWF() {
    const std::string& theme = AccountManager::currentThemeSelected;
    const std::string& type = AccountManager::currentActivityType;
    slots().activity =
        load(theme + "-" + type, ofTheme(theme, type),
             announcing(activitySWFLoadingComplete, activitySWFLoadingCompleted, activitySWFLoadingFailed));
}

void SWFAssetsManager::unloadActivitySWF() {
    // Also abandons a load that is still on its way, so its signals no longer come.
    slots().activity = nullptr;
    activitySWFLoadingComplete = false;
}

void SWFAssetsManager::loadKivoBookSWF(const std::string& wanted) {
    const std::string& theme = wanted.empty() ? AccountManager::currentThemeSelected : wanted;
    // One book is kept aside. With A set aside and B current, loading C sets B aside and lets A
    // go; without a current book, the one set aside stays.
    if (slots().wordBook) slots().savedWordBook = slots().wordBook;
    slots().wordBook =
        load(theme + "-kivobook", ofTheme(theme, "kivobook"),
             announcing(kivoBookSWFLoadingComplete, kivoBookSWFLoadingCompleted, kivoBookSWFLoadingFailed));
}

void SWFAssetsManager::unloadKivoBookSWF() {
    // The book set aside becomes current and its place is emptied, so a second unload leaves no
    // book.
    slots().wordBook = std::exchange(slots().savedWordBook, nullptr);
    // The restored book may itself still be loading; the flag then stays false until that load
    // ends.
    kivoBookSWFLoadingComplete = slots().wordBook && slots().wordBook->library;
}

bool SWFAssetsManager::areThemeAssetsIncluded(std::string_view theme) {
    return std::ranges::count(themesIncluded, theme) > 0;
}

std::string SWFAssetsManager::currentKivobookSWF() {
    return slots().wordBook ? slots().wordBook->name : "";
}

Ref<MovieClip> SWFAssetsManager::getAsset(std::string_view assetName, std::string_view fileName) {
    return libraryWith(&Library::hasClip, assetName, fileName, slots().activity).createClip(assetName);
}

Ref<Bitmap> SWFAssetsManager::getImage(std::string_view assetName, std::string_view fileName) {
    return libraryWith(&Library::hasImage, assetName, fileName, slots().wordBook).createImage(assetName);
}

std::shared_ptr<const Bytes> SWFAssetsManager::getSound(std::string_view assetName, std::string_view fileName) {
    return libraryWith(&Library::hasSound, assetName, fileName, slots().activity).soundBytes(assetName);
}

std::string SWFAssetsManager::getFont(std::string_view fontName) {
    // Checks the name against the fixed list and opens no library, so it also works before loading
    // is complete.
    if (std::ranges::count(fontFamilies, fontName) > 0) return std::string(fontName);
    throw std::runtime_error("SWFAssetsManager: font " + std::string(fontName) + " not found in SWF file " +
                             std::string(InterfaceAssets));
}

}  // namespace kz

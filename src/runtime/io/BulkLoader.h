#pragma once

#include <deque>

#include "runtime/core/Signal.h"
#include "runtime/io/LoadingItem.h"

namespace kz {

// Loads a batch of files, a few at a time, and keeps them by id.
class BulkLoader : public Owner {
public:
    using Factory = std::function<std::unique_ptr<LoadingItem>()>;

    // Made on first use; it lasts as long as the run.
    static BulkLoader& named(const std::string& name);
    // The type "image" (extension "png") is there from the start.
    static void registerNewType(const std::string& extension, const std::string& type, Factory factory);

    // Without a type, the address's extension decides; an unknown one gives plain bytes. An id that the loader already
    // holds returns that item.
    LoadingItem& add(const std::string& url, const std::string& id, const std::string& type = "");
    // Loads what is not yet loaded. One of the two signals follows, on a later frame.
    void start();

    // Whether a load has completed, and nothing was added since.
    [[nodiscard]] bool isFinished() const { return finished; }
    // In the order in which they were added.
    [[nodiscard]] const std::vector<std::unique_ptr<LoadingItem>>& items() const { return held; }
    // Null unless the id is that of a loaded Item.
    template <class Item = LoadingItem>
    [[nodiscard]] const Item* findLoaded(const std::string& id) const {
        const auto* item = dynamic_cast<const Item*>(find(id));
        return item && item->isLoaded() ? item : nullptr;
    }
    // The same, but it throws, naming the id.
    template <class Item = LoadingItem>
    [[nodiscard]] const Item& get(const std::string& id) const {
        const Item* item = findLoaded<Item>(id);
        if (!item) throw std::runtime_error("The item " + id + " is not loaded");
        return *item;
    }

    Signal<> completed;
    // At the first file that is missing or unreadable, which the reason names. The loader then forgets all that it has
    // not loaded, so that those ids can be added again, from another source if need be.
    Signal<std::string> failed;

private:
    [[nodiscard]] LoadingItem* find(const std::string& id) const;
    void loadNext();
    void fail(const std::string& reason);

    std::vector<std::unique_ptr<LoadingItem>> held;
    std::deque<LoadingItem*> queue;
    int underWay = 0;
    bool finished = false;
};

}  // namespace kz

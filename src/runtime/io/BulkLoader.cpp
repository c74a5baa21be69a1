/*
 * Keeps all items in `held` and those still to be fetched in `queue`. start() puts loadNext() off
 * by a delayed call, and each successful answer calls it again until the queue is empty and
 * nothing is under way. The first failure ends the whole batch.
 */
#include "runtime/io/BulkLoader.h"

#include <algorithm>
#include <map>

#include "runtime/core/Runtime.h"
#include "runtime/io/UrlRequest.h"

namespace kz {
namespace {

constexpr int mostAtOnce = 4;

struct ItemType {
    std::string extension;
    std::string name;
    BulkLoader::Factory make;
};

struct Registry {
    std::vector<ItemType> types{{"png", "image", [] { return std::make_unique<ImageLoadingItem>(); }}};
    std::map<std::string, BulkLoader> loaders;
};

Registry& registry() {
    return Runtime::current().service<Registry>();
}

std::unique_ptr<LoadingItem> makeItem(const std::string& url, const std::string& type) {
    // Without its query and fragment, "a/pic.png?v=2" ends with ".png" and is taken for an image.
    const std::string path = url.substr(0, url.find_first_of("?#"));
    for (const ItemType& known : registry().types) {
        // The first match wins, so a later registration of "png" does not replace the one for
        // images.
        if (type.empty() ? path.ends_with('.' + known.extension) : type == known.name) return known.make();
    }
    return std::make_unique<LoadingItem>();
}

}  // namespace

BulkLoader& BulkLoader::named(const std::string& name) {
    return registry().loaders[name];
}

void BulkLoader::registerNewType(const std::string& extension, const std::string& type, Factory factory) {
    registry().types.push_back({extension, type, std::move(factory)});
}

LoadingItem* BulkLoader::find(const std::string& id) const {
    const auto found = std::ranges::find(held, id, &LoadingItem::id);
    return found == held.end() ? nullptr : found->get();
}

LoadingItem& BulkLoader::add(const std::string& url, const std::string& id, const std::string& type) {
    if (LoadingItem* known = find(id)) return *known;
    LoadingItem& item = *held.emplace_back(makeItem(url, type));
    item.url = url;
    item.id = id;
    // The queue points at the item itself, which stays in place when `held` grows.
    queue.push_back(&item);
    finished = false;
    return item;
}

void BulkLoader::start() {
    // Requests already under way take up newly queued items as they finish. With nothing queued,
    // loadNext() still reports completion.
    if (underWay == 0) delayedCall(this, 0s, [this] { loadNext(); });
}

void BulkLoader::loadNext() {
    for (; underWay < mostAtOnce && !queue.empty(); queue.pop_front()) {
        ++underWay;
        LoadingItem* item = queue.front();
        UrlRequest::send(this, {.url = item->url}, [this, item](HttpResponse response) {
            try {
                if (!response.ok()) throw std::runtime_error(response.problem());
                const auto file = std::make_shared<const Bytes>(std::move(response.body));
                item->decode(file);
                // Set last, so that a file that fails to decode does not count as loaded and is
                // dropped by fail().
                item->content = file;
            } catch (const std::runtime_error& error) {
                return fail("Cannot load " + item->id + ": " + error.what());
            }
            --underWay;
            loadNext();
        });
    }
    if (underWay > 0) return;
    finished = true;
    completed.dispatch();
}

void BulkLoader::fail(const std::string& reason) {
    // The request callbacks hold plain pointers to items, so cancelling comes before the erasing.
    // Listeners are told last, when the counter and the queue are reset and they can add items and
    // start again.
    cancelAll();
    underWay = 0;
    queue.clear();
    std::erase_if(held, [](const auto& item) { return !item->isLoaded(); });
    failed.dispatch(reason);
}

}  // namespace kz

#pragma once

#include "folder_reader.h"
#include "search_result.h"

#include <atomic>
#include <filesystem>
#include <unordered_set>
#include <vector>

namespace vandrel::detail {

// Decides which listed entries become results. The walker reads an entry's status only when
// `nameMatches` holds, or when it needs the status anyway to know whether to descend.
class EntrySelector {
public:
    virtual ~EntrySelector() = default;
    virtual bool nameMatches(NativeView name) const = 0;
    // Whether an entry of this kind (links followed) is considered at all.
    virtual bool considers(EntryKind kind) const = 0;
    // The test on the entry's status, links followed.
    virtual bool passes(const EntryStatus& followed) const = 0;
};

// Depth-first walk that follows links, in listing order, with its stack on the heap. Each folder
// is read whole before the walk descends, so the descriptors open do not grow with the depth
// (the reader keeps at most one more, to open subfolders quickly). A folder already on the current
// path is not entered again, so the walk always ends.
class TreeWalker {
public:
    TreeWalker(const EntrySelector& selector, const std::atomic<bool>* cancel);

    // Appends the results below `root` and the walk's counts to `result`; returns false when
    // cancelled.
    bool walk(const std::filesystem::path& root, SearchResult& result);

private:
    struct Item {
        std::size_t nameOffset = 0;
        std::size_t nameLength = 0;
        bool emit = false;
        bool descend = false;
        FileIdentity identity;
    };
    struct Frame {
        std::size_t pathLength = 0;
        FolderKey key;
        NativeString names;
        std::vector<Item> items;
        std::size_t next = 0;
    };
    struct KeyHash {
        std::size_t operator()(const FolderKey& key) const noexcept
        {
            return static_cast<std::size_t>(key.inode * 0x9E3779B97F4A7C15ull ^ key.device);
        }
    };

    bool cancelled() const;
    void enter(SearchResult& result);
    void list(Frame& frame, SearchStats& stats);
    void addEntry(Frame& frame, NativeView name, EntryKind kind, SearchStats& stats);
    std::optional<EntryStatus> readStatus(NativeView name, bool followLinks, SearchStats& stats);
    void leave();
    void appendChild(const Frame& frame, const Item& item);

    const EntrySelector& selector_;
    const std::atomic<bool>* cancel_;
    FolderReader reader_;
    NativeString path_;
    std::vector<Frame> frames_; // frames_[0, depth_) are the folders on the current path
    std::size_t depth_ = 0;
    std::unordered_set<FolderKey, KeyHash> ancestors_;
};

} // namespace vandrel::detail

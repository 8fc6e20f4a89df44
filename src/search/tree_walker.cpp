#include "tree_walker.h"

#include <algorithm>

namespace vandrel::detail {
namespace {

bool isSeparator(NativeChar c)
{
#ifdef _WIN32
    return c == L'\\' || c == L'/';
#else
    return c == '/';
#endif
}

} // namespace

TreeWalker::TreeWalker(const EntrySelector& selector, const std::atomic<bool>* cancel)
    : selector_(selector), cancel_(cancel)
{
}

bool TreeWalker::cancelled() const
{
    return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
}

bool TreeWalker::walk(const std::filesystem::path& root, SearchResult& result)
{
    path_ = root.native();
    enter(result);
    while (depth_ > 0) {
        if (cancelled()) {
            while (depth_ > 0) {
                leave();
            }
            return false;
        }
        Frame& frame = frames_[depth_ - 1];
        if (frame.next == frame.items.size()) {
            leave();
            continue;
        }
        const Item item = frame.items[frame.next++];
        appendChild(frame, item);
        if (item.emit) {
            result.files.push_back({path_, item.identity, {frame.key.device, frame.key.inode}});
        }
        if (item.descend) {
            enter(result);
        }
    }
    return !cancelled();
}

void TreeWalker::appendChild(const Frame& frame, const Item& item)
{
    path_.resize(frame.pathLength);
    if (!path_.empty() && !isSeparator(path_.back())) {
        path_.push_back(std::filesystem::path::preferred_separator);
    }
    path_.append(frame.names, item.nameOffset, item.nameLength);
}

// Opens and lists the folder at path_, pushing its frame unless it cannot be listed or is
// already on the current path.
void TreeWalker::enter(SearchResult& result)
{
    if (cancelled()) {
        return;
    }
    SearchStats& stats = result.stats;
    if (const auto error = reader_.open(path_)) {
        stats.skipped.push_back({std::filesystem::path(path_), error});
        return;
    }
    const FolderKey key = reader_.key();
    if (ancestors_.contains(key)) {
        reader_.close(false);
        ++stats.loops;
        return;
    }
    if (depth_ == frames_.size()) {
        frames_.emplace_back();
    }
    Frame& frame = frames_[depth_];
    frame.pathLength = path_.size();
    frame.key = key;
    frame.names.clear();
    frame.items.clear();
    frame.next = 0;
    list(frame, stats);
    reader_.close(std::any_of(frame.items.begin(), frame.items.end(),
                              [](const Item& item) { return item.descend; }));
    if (const auto error = reader_.error()) {
        stats.skipped.push_back({std::filesystem::path(path_), error});
        return;
    }
    ++stats.folders;
    ancestors_.insert(key);
    ++depth_;
}

void TreeWalker::list(Frame& frame, SearchStats& stats)
{
    NativeView name;
    EntryKind kind = EntryKind::Unknown;
    while (reader_.next(name, kind)) {
        ++stats.entries;
        addEntry(frame, name, kind, stats);
    }
}

std::optional<EntryStatus> TreeWalker::readStatus(NativeView name, bool followLinks,
                                                  SearchStats& stats)
{
    ++stats.statted;
    return reader_.status(name, followLinks);
}

// Decides from the listing's entry type, reading a status only when the name can match or the
// type is not known without one. Special files are only ever statted, never opened.
void TreeWalker::addEntry(Frame& frame, NativeView name, EntryKind kind, SearchStats& stats)
{
    const bool candidate = selector_.nameMatches(name);
    std::optional<EntryStatus> own;
    if (kind == EntryKind::Unknown) {
        own = readStatus(name, false, stats);
        if (!own) {
            return;
        }
        kind = own->kind;
    }
    Item item;
    std::optional<EntryStatus> followed;
    if (kind == EntryKind::Symlink) {
        followed = readStatus(name, true, stats);
        if (!followed) {
            return; // dangling, or vanished since the listing
        }
        kind = followed->kind;
    }
    item.descend = kind == EntryKind::Directory;
    if (candidate && selector_.considers(kind)) {
        if (!own) {
            own = readStatus(name, false, stats);
        }
        if (own && selector_.passes(followed ? *followed : *own)) {
            item.emit = true;
            item.identity = own->identity;
        }
    }
    if (item.emit || item.descend) {
        item.nameOffset = frame.names.size();
        item.nameLength = name.size();
        frame.names.append(name);
        frame.items.push_back(item);
    }
}

void TreeWalker::leave()
{
    --depth_;
    ancestors_.erase(frames_[depth_].key);
}

} // namespace vandrel::detail

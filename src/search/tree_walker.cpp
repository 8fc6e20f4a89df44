#include "tree_walker.h"

#include <algorithm>

namespace vandrel::detail {
namespace {

// How many folders, in walk order, readers may list ahead of the walk: bounds the memory held by
// listings not yet consumed, and the work wasted when the walk is cancelled.
constexpr std::size_t kReadAheadWindow = 64;

bool isSeparator(NativeChar c)
{
#ifdef _WIN32
    return c == L'\\' || c == L'/';
#else
    return c == '/';
#endif
}

void appendName(NativeString& path, NativeView name)
{
    if (!path.empty() && !isSeparator(path.back())) {
        path.push_back(std::filesystem::path::preferred_separator);
    }
    path.append(name);
}

} // namespace

TreeWalker::TreeWalker(const EntrySelector& selector, const std::atomic<bool>* cancel,
                       unsigned readers)
    : selector_(selector), cancel_(cancel), readerCount_(readers)
{
}

TreeWalker::~TreeWalker()
{
    stopReaders();
}

bool TreeWalker::cancelled() const
{
    return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
}

bool TreeWalker::walk(const std::filesystem::path& root, SearchResult& result)
{
    auto top = std::make_unique<Node>();
    top->path = root.native();
    path_ = root.native();
    head_ = top.get();
    startReaders();
    enter(*top, result);
    while (depth_ > 0 && !cancelled()) {
        Frame& frame = frames_[depth_ - 1];
        if (frame.next == frame.node->items.size()) {
            leave();
            continue;
        }
        const Item item = frame.node->items[frame.next++];
        appendChild(frame, item);
        if (item.emit) {
            result.files.push_back({std::filesystem::path(path_), item.identity});
        }
        if (item.descend) {
            enter(*frame.node->children[frame.nextChild++], result);
        }
    }
    // Readers may still hold folders of a cancelled walk: they end before any node is freed.
    stopReaders();
    while (depth_ > 0) {
        leave();
    }
    head_ = nullptr;
    return !cancelled();
}

void TreeWalker::appendChild(const Frame& frame, const Item& item)
{
    path_.resize(frame.pathLength);
    appendName(path_, NativeView(frame.node->names).substr(item.nameOffset, item.nameLength));
}

// Takes the listing of the folder at path_ (reading it here unless a reader has taken it), and
// pushes its frame unless it cannot be listed or is already on the current path.
void TreeWalker::enter(Node& node, SearchResult& result)
{
    if (cancelled()) {
        return;
    }
    {
        std::unique_lock lock(mutex_);
        if (node.state == NodeState::Queued) {
            node.state = NodeState::Reading;
            lock.unlock();
            read(node, reader_, true);
            lock.lock();
            publish(node);
        }
        while (node.state != NodeState::Ready) {
            walkWaiting_ = true;
            nodeReady_.wait(lock);
            walkWaiting_ = false;
        }
        head_ = node.nextInOrder;
        if (idleReaders_ > 0) {
            workReady_.notify_one(); // the window moved on by one folder
        }
    }
    if (cancelled()) {
        return;
    }
    SearchStats& stats = result.stats;
    stats.entries += node.entries;
    stats.statted += node.statted;
    if (node.error) {
        stats.skipped.push_back({std::filesystem::path(path_), node.error});
        return;
    }
    if (node.loop) {
        ++stats.loops;
        return;
    }
    if (depth_ == frames_.size()) {
        frames_.emplace_back();
    }
    frames_[depth_] = {path_.size(), &node, 0, 0};
    ++stats.folders;
    ancestors_.insert(node.key);
    ++depth_;
}

// Frees the folder just left, with everything below it: the walk never comes back to it.
void TreeWalker::leave()
{
    --depth_;
    ancestors_.erase(frames_[depth_].node->key);
    if (depth_ > 0) {
        Frame& parent = frames_[depth_ - 1];
        parent.node->children[parent.nextChild - 1].reset();
    }
}

void TreeWalker::read(Node& node, FolderReader& reader, bool onWalkThread)
{
    if (!cancelled()) {
        if (const auto error = reader.open(node.path)) {
            node.error = error;
        } else if (node.key = reader.key(); onCurrentPath(node, onWalkThread)) {
            reader.close(false);
            node.loop = true;
        } else {
            NativeView name;
            EntryKind kind = EntryKind::Unknown;
            while (reader.next(name, kind) && !cancelled()) {
                ++node.entries;
                addEntry(node, reader, name, kind);
            }
            reader.close(std::any_of(node.items.begin(), node.items.end(),
                                     [](const Item& item) { return item.descend; }));
            node.error = reader.error();
            if (!node.error && !cancelled()) {
                addChildren(node);
            }
        }
    }
    NativeString().swap(node.path);
}

// The walk's own thread enters folders in order, so the folders on the current path are exactly
// the node's ancestors; a reader ahead of the walk follows the node's parents instead.
bool TreeWalker::onCurrentPath(const Node& node, bool onWalkThread) const
{
    if (onWalkThread) {
        return ancestors_.contains(node.key);
    }
    for (const Node* up = node.parent; up != nullptr; up = up->parent) {
        if (up->key == node.key) {
            return true;
        }
    }
    return false;
}

// Decides from the listing's entry type, reading a status only when the name can match or the
// type is not known without one. Special files are only ever statted, never opened.
void TreeWalker::addEntry(Node& node, FolderReader& reader, NativeView name, EntryKind kind)
{
    const auto readStatus = [&](bool followLinks) {
        ++node.statted;
        return reader.status(name, followLinks);
    };
    const bool candidate = selector_.nameMatches(name);
    std::optional<EntryStatus> own;
    if (kind == EntryKind::Unknown) {
        own = readStatus(false);
        if (!own) {
            return;
        }
        kind = own->kind;
    }
    Item item;
    std::optional<EntryStatus> followed;
    if (kind == EntryKind::Symlink) {
        followed = readStatus(true);
        if (!followed) {
            return; // dangling, or vanished since the listing
        }
        kind = followed->kind;
    }
    item.descend = kind == EntryKind::Directory;
    if (candidate && selector_.considers(kind)) {
        if (!own) {
            own = readStatus(false);
        }
        if (own && selector_.passes(followed ? *followed : *own)) {
            item.emit = true;
            item.identity = own->identity;
        }
    }
    if (item.emit || item.descend) {
        item.nameOffset = node.names.size();
        item.nameLength = name.size();
        node.names.append(name);
        node.items.push_back(item);
    }
}

void TreeWalker::addChildren(Node& node) const
{
    for (const Item& item : node.items) {
        if (!item.descend) {
            continue;
        }
        auto child = std::make_unique<Node>();
        child->parent = &node;
        child->path.reserve(node.path.size() + 1 + item.nameLength);
        child->path = node.path;
        appendName(child->path, NativeView(node.names).substr(item.nameOffset, item.nameLength));
        node.children.push_back(std::move(child));
    }
}

void TreeWalker::startReaders()
{
    stopping_ = false;
    for (unsigned i = 0; i < readerCount_; ++i) {
        threads_.emplace_back([this] {
            FolderReader reader;
            readAhead(reader);
        });
    }
}

void TreeWalker::stopReaders()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workReady_.notify_all();
    for (auto& thread : threads_) {
        thread.join();
    }
    threads_.clear();
}

void TreeWalker::readAhead(FolderReader& reader)
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        Node* node = nextToRead();
        if (node == nullptr) {
            ++idleReaders_;
            workReady_.wait(lock);
            --idleReaders_;
            continue;
        }
        node->state = NodeState::Reading;
        lock.unlock();
        read(*node, reader, false);
        lock.lock();
        publish(*node);
    }
}

// The first folder, in walk order, that nobody reads yet, if it lies within the window.
TreeWalker::Node* TreeWalker::nextToRead()
{
    Node* node = head_;
    for (std::size_t ahead = 0; node != nullptr && ahead < kReadAheadWindow; ++ahead) {
        if (node->state == NodeState::Queued) {
            return node;
        }
        node = node->nextInOrder;
    }
    return nullptr;
}

// Makes a read folder's listing and subfolders visible, its subfolders next in walk order.
void TreeWalker::publish(Node& node)
{
    Node* const after = node.nextInOrder;
    Node* last = &node;
    for (const auto& child : node.children) {
        last->nextInOrder = child.get();
        last = child.get();
    }
    last->nextInOrder = after;
    node.state = NodeState::Ready;
    if (walkWaiting_ && head_ == &node) {
        nodeReady_.notify_one();
    }
    for (std::size_t i = 0; i < std::min<std::size_t>(idleReaders_, node.children.size()); ++i) {
        workReady_.notify_one();
    }
}

} // namespace vandrel::detail

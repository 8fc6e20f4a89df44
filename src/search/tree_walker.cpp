#include "search/tree_walker.h"

#include <algorithm>

namespace vandrel::detail {
namespace {

// How many folders readers may hold ahead of the walk, read or being read: bounds the memory held
// by listings not yet consumed, and the work wasted when the walk is cancelled.
constexpr std::size_t kReadAheadWindow = 1024;
// The walk, reading alone, asks whether its thread has waited after its first read, after every
// 16th and after any read that took a millisecond or more. On a cold cache nearly every read
// waits; on a warm one a wait is rare (memory pressure, a folder evicted), and not worth threads.
constexpr std::uint64_t kCheckEvery = 16;
constexpr auto kSlowRead = std::chrono::milliseconds(1);
constexpr std::uint64_t kWaitsOnColdCache = 4;
constexpr std::size_t kSpareNodes = 64;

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
                       ReadAhead readAhead, StatusCalls calls)
    : m_selector(selector), m_cancel(cancel), m_readerCount(readAhead.readers), m_calls(calls),
      m_reader(calls), m_coldCache(readAhead.fromStart)
{
}

TreeWalker::~TreeWalker()
{
    stopReaders();
}

bool TreeWalker::cancelled() const
{
    return m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed);
}

bool TreeWalker::walk(const std::filesystem::path& root, SearchResult& result)
{
    auto top = std::make_unique<Node>();
    top->path = root.native();
    m_path = root.native();
    m_head = m_cursor = top.get();
    m_held = 0;
    m_coldCache = m_coldCache || m_fanOut;
    m_fanOut = false;
    if (m_coldCache) {
        startReaders();
    } else if (m_readerCount > 0) {
        m_lastWaits = threadWaits();
    }
    enter(*top, result);
    while (m_depth > 0 && !cancelled()) {
        if (m_fanOut) {
            startReadersMidWalk();
        }
        Frame& frame = m_frames[m_depth - 1];
        if (frame.next == frame.node->items.size()) {
            leave();
            continue;
        }
        const Item item = frame.node->items[frame.next++];
        appendChild(frame, item);
        if (item.emit) {
            result.files.push_back({m_path, item.identity, frame.node->key});
        }
        if (item.descend) {
            enter(*frame.node->children[frame.nextChild++], result);
        }
    }
    // Readers may still hold folders of a cancelled walk: they end before any node is freed.
    stopReaders();
    while (m_depth > 0) {
        leave();
    }
    m_head = m_cursor = nullptr;
    return !cancelled();
}

void TreeWalker::appendChild(const Frame& frame, const Item& item)
{
    m_path.resize(frame.pathLength);
    appendName(m_path, NativeView(frame.node->names).substr(item.nameOffset, item.nameLength));
}

// Takes the listing of the folder at m_path (reading it here unless a reader has taken it), and
// pushes its frame unless it cannot be listed or is already on the current path.
void TreeWalker::enter(Node& node, SearchResult& result)
{
    if (cancelled()) {
        return;
    }
    if (m_threads.empty()) {
        const auto started = std::chrono::steady_clock::now();
        take(node);
        read(node, m_reader, true);
        publish(node);
        m_head = node.nextInOrder;
        --m_held;
        m_fanOut = m_readerCount > 0 && waitedForDisk(started);
    } else {
        std::unique_lock lock(m_mutex);
        if (node.state == NodeState::Queued) {
            take(node);
            lock.unlock();
            read(node, m_reader, true);
            lock.lock();
            publish(node);
        }
        while (node.state != NodeState::Ready) {
            m_walkWaiting = true;
            m_nodeReady.wait(lock);
            m_walkWaiting = false;
        }
        m_head = node.nextInOrder;
        if (m_held-- == kReadAheadWindow && m_idleReaders > 0) {
            m_workReady.notify_one(); // the window has room again
        }
    }
    if (cancelled()) {
        return;
    }
    SearchStats& stats = result.stats;
    stats.entries += node.entries;
    stats.statted += node.statted;
    if (node.error) {
        stats.skipped.push_back({std::filesystem::path(m_path), node.error});
        return;
    }
    if (node.loop) {
        ++stats.loops;
        return;
    }
    if (m_depth == m_frames.size()) {
        m_frames.emplace_back();
    }
    m_frames[m_depth] = {m_path.size(), &node, 0, 0};
    ++stats.folders;
    if (hasFileId(node.key)) {
        m_ancestors.insert(node.key);
    }
    ++m_depth;
}

// Frees the folder just left, with everything below it: the walk never comes back to it.
void TreeWalker::leave()
{
    --m_depth;
    if (hasFileId(m_frames[m_depth].node->key)) {
        m_ancestors.erase(m_frames[m_depth].node->key);
    }
    if (m_depth == 0) {
        return;
    }
    Frame& parent = m_frames[m_depth - 1];
    auto node = std::move(parent.node->children[parent.nextChild - 1]);
    if (m_spare.size() < kSpareNodes) {
        node->children.clear();
        node->names.clear();
        node->items.clear();
        node->path.clear();
        node->error.clear();
        node->loop = false;
        node->entries = node->statted = 0;
        node->state = NodeState::Queued;
        m_spare.push_back(std::move(node));
    }
}

void TreeWalker::read(Node& node, FolderReader& reader, bool onWalkThread)
{
    const NativeString& path = onWalkThread ? m_path : node.path;
    if (!cancelled()) {
        if (const auto error = reader.open(path)) {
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
                addChildren(node, path, onWalkThread);
            }
        }
    }
    if (!onWalkThread) {
        NativeString().swap(node.path);
    }
}

// The walk's own thread enters folders in order, so the folders on the current path are exactly
// the node's ancestors; a reader ahead of the walk follows the node's parents instead.
bool TreeWalker::onCurrentPath(const Node& node, bool onWalkThread) const
{
    if (!hasFileId(node.key)) {
        return false; // no id to tell: a loop goes unseen until the path grows too long to open
    }
    if (onWalkThread) {
        return m_ancestors.contains(node.key);
    }
    for (const Node* up = node.parent; up != nullptr; up = up->parent) {
        if (sameFolder(up->key, node.key)) {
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
    const bool candidate = m_selector.nameMatches(name);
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
    if (candidate && m_selector.considers(kind)) {
        if (!own) {
            own = readStatus(false);
        }
        if (own && m_selector.passes(followed ? *followed : *own)) {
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

// Readers open folders by their full path; the walk's own thread, reading alone, knows it as
// m_path.
void TreeWalker::addChildren(Node& node, const NativeString& path, bool onWalkThread)
{
    const bool withPaths = !onWalkThread || !m_threads.empty();
    for (std::size_t i = 0; i < node.items.size(); ++i) {
        const Item& item = node.items[i];
        if (!item.descend) {
            continue;
        }
        auto child = newNode(onWalkThread);
        child->parent = &node;
        child->item = i;
        if (withPaths) {
            child->path.assign(path);
            appendName(child->path,
                       NativeView(node.names).substr(item.nameOffset, item.nameLength));
        }
        node.children.push_back(std::move(child));
    }
}

std::unique_ptr<TreeWalker::Node> TreeWalker::newNode(bool onWalkThread)
{
    if (!onWalkThread || m_spare.empty()) {
        return std::make_unique<Node>();
    }
    auto node = std::move(m_spare.back());
    m_spare.pop_back();
    return node;
}

// Gives every folder the walk has yet to enter its full path, then starts the readers.
void TreeWalker::startReadersMidWalk()
{
    m_fanOut = false;
    m_coldCache = true;
    for (std::size_t d = 0; d < m_depth; ++d) {
        const Frame& frame = m_frames[d];
        const auto& children = frame.node->children;
        for (std::size_t k = frame.nextChild; k < children.size(); ++k) {
            const Item& item = frame.node->items[children[k]->item];
            children[k]->path.assign(m_path, 0, frame.pathLength);
            appendName(children[k]->path,
                       NativeView(frame.node->names).substr(item.nameOffset, item.nameLength));
        }
    }
    startReaders();
}

bool TreeWalker::waitedForDisk(std::chrono::steady_clock::time_point readStarted)
{
    if (++m_ownReads % kCheckEvery != 1 &&
        std::chrono::steady_clock::now() - readStarted < kSlowRead) {
        return false;
    }
    const auto waits = threadWaits();
    if (!waits || !m_lastWaits) {
        return true;
    }
    const bool cold = *waits >= *m_lastWaits + kWaitsOnColdCache;
    m_lastWaits = waits;
    return cold;
}

void TreeWalker::startReaders()
{
    m_stopping = false;
    for (unsigned i = 0; i < m_readerCount; ++i) {
        m_threads.emplace_back([this] {
            FolderReader reader(m_calls);
            readAhead(reader);
        });
    }
}

void TreeWalker::stopReaders()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_workReady.notify_all();
    for (auto& thread : m_threads) {
        thread.join();
    }
    m_threads.clear();
}

void TreeWalker::readAhead(FolderReader& reader)
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_cursor == nullptr || m_held >= kReadAheadWindow) {
            ++m_idleReaders;
            m_workReady.wait(lock);
            --m_idleReaders;
            continue;
        }
        Node& node = *m_cursor;
        take(node);
        lock.unlock();
        read(node, reader, false);
        lock.lock();
        publish(node);
    }
}

namespace {

template <typename Node> Node* firstQueued(Node* node)
{
    while (node != nullptr && node->state != decltype(node->state)::Queued) {
        node = node->nextInOrder;
    }
    return node;
}

} // namespace

// Marks the cursor's folder as being read. Folders are only ever taken at the cursor: the walk
// takes the folder it enters only when nobody reads it, and then it is the first such folder.
void TreeWalker::take(Node& node)
{
    node.state = NodeState::Reading;
    ++m_held;
    m_cursor = firstQueued(node.nextInOrder);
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
    // The folder lies before the cursor when nothing between them waits to be read; then its
    // first subfolder is the first folder nobody reads.
    if (!node.children.empty() && firstQueued(after) == m_cursor) {
        m_cursor = node.children.front().get();
    }
    if (m_walkWaiting && m_head == &node) {
        m_nodeReady.notify_one();
    }
    for (std::size_t i = 0; i < std::min<std::size_t>(m_idleReaders, node.children.size()); ++i) {
        m_workReady.notify_one();
    }
}

} // namespace vandrel::detail

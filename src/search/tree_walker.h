#pragma once

#include "search/file_search.h"
#include "search/folder_reader.h"
#include "search/search_result.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <vector>

namespace vandrel::detail {

// Decides which listed entries become results. The walker reads an entry's status only when
// `nameMatches` holds, or when it needs the status anyway to know whether to descend. Called from
// several threads at once.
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
// (each reader keeps at most one more, to open subfolders quickly). A folder already on the
// current path is not entered again, so the walk always ends.
//
// On a cold cache the time goes into waiting for the disk, one folder at a time. Once the walk sees
// its thread waiting, `readers` threads list folders ahead of it, in the order the walk will enter
// them and never more than a fixed number of folders ahead, while the walk consumes the listings
// in that order: the results come out exactly as from one thread. With a warm cache the walk reads
// alone, as threads would only add hand-overs.
class TreeWalker {
public:
    TreeWalker(const EntrySelector& selector, const std::atomic<bool>* cancel, ReadAhead readAhead,
               StatusCalls calls);
    ~TreeWalker();
    TreeWalker(const TreeWalker&) = delete;
    TreeWalker& operator=(const TreeWalker&) = delete;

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
    enum class NodeState : std::uint8_t { Queued, Reading, Ready };
    // A folder the walk will enter, from the moment its parent is listed until the walk leaves it.
    struct Node {
        Node* parent = nullptr;
        Node* nextInOrder = nullptr; // the nodes the walk has yet to enter, in its order
        std::size_t item = 0;        // its entry in the parent's items
        NodeState state = NodeState::Queued;
        NativeString path; // for readers, until they have read the folder
        FolderKey key;
        std::error_code error; // could not be opened or listed whole
        bool loop = false;     // the folder is one of its own ancestors: not listed
        std::uint64_t entries = 0;
        std::uint64_t statted = 0;
        NativeString names;
        std::vector<Item> items;
        std::vector<std::unique_ptr<Node>> children; // one per item that descends, in order
    };
    struct Frame {
        std::size_t pathLength = 0;
        Node* node = nullptr;
        std::size_t next = 0;
        std::size_t nextChild = 0;
    };
    struct KeyHash {
        std::size_t operator()(const FolderKey& key) const noexcept
        {
            return static_cast<std::size_t>((key.inode ^ key.inodeHigh) * 0x9E3779B97F4A7C15ull ^
                                            key.device);
        }
    };
    // Only folders with an id are kept, so sameFolder() is an equivalence among them.
    struct KeyEqual {
        bool operator()(const FolderKey& a, const FolderKey& b) const noexcept
        {
            return sameFolder(a, b);
        }
    };

    bool cancelled() const;
    void enter(Node& node, SearchResult& result);
    void leave();
    void appendChild(const Frame& frame, const Item& item);

    // Reading a folder into its node; runs on the walk's thread or on a reader.
    void read(Node& node, FolderReader& reader, bool onWalkThread);
    bool onCurrentPath(const Node& node, bool onWalkThread) const;
    void addEntry(Node& node, FolderReader& reader, NativeView name, EntryKind kind);
    void addChildren(Node& node, const NativeString& path, bool onWalkThread);
    std::unique_ptr<Node> newNode(bool onWalkThread);

    // The readers' side.
    bool waitedForDisk(std::chrono::steady_clock::time_point readStarted);
    void startReaders();
    void startReadersMidWalk();
    void stopReaders();
    void readAhead(FolderReader& reader);
    void take(Node& node);
    void publish(Node& node);

    const EntrySelector& m_selector;
    const std::atomic<bool>* m_cancel;
    const unsigned m_readerCount;
    const StatusCalls m_calls;
    FolderReader m_reader;
    NativeString m_path;
    std::vector<Frame> m_frames; // m_frames[0, m_depth) are the folders on the current path
    std::size_t m_depth = 0;
    std::unordered_set<FolderKey, KeyHash, KeyEqual> m_ancestors; // those with an id
    std::vector<std::unique_ptr<Node>> m_spare; // left folders, reused by the walk's thread

    std::mutex m_mutex;
    std::condition_variable m_workReady; // readers wait here for folders to read
    std::condition_variable m_nodeReady; // the walk waits here for the folder it enters
    Node* m_head = nullptr;              // the next folder the walk enters
    Node* m_cursor = nullptr;            // the first folder in walk order that nobody reads yet
    std::size_t m_held = 0;              // folders being read or read, not yet entered by the walk
    unsigned m_idleReaders = 0;
    bool m_walkWaiting = false;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
    bool m_coldCache; // seen waiting (or told to read ahead at once): readers start with each root
    bool m_fanOut = false; // the walk has just seen its thread wait
    std::uint64_t m_ownReads = 0;
    std::optional<std::uint64_t> m_lastWaits; // at the last check
};

} // namespace vandrel::detail

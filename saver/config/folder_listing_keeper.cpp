#include "saver/config/folder_listing_keeper.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "framework/win_handles.h"
#include "saver/core/folder_cache.h"

namespace {
// Closing the sheet waits this long at most for a listing still to be kept: longer only
// on folders far beyond 100 000 pictures or on slow network shares, and the saver reads
// such a folder itself at its first start.
constexpr std::chrono::seconds kCloseWait(10);
}  // namespace

// Everything the worker thread and the sheet share, under `lock`. The worker holds it too,
// so that a worker still reading when the sheet has gone touches nothing freed.
struct FolderListingKeeper::Shared {
    std::mutex lock;
    std::condition_variable changed;
    CString wanted;       // the folder chosen last
    CString toKeep;       // the folder applied last
    bool kept = false;    // toKeep's listing is kept
    CString read;         // the folder `listing` was read from
    FolderCache listing;  // its listing, sorted
    bool closing = false;
    bool stopped = false;  // the worker has returned

    bool KeepPending() const { return !toKeep.IsEmpty() && !kept; }
    // The folder to read next: the one to keep before the one merely chosen.
    CString NextToRead() const {
        const CString& next = KeepPending() ? toKeep : wanted;
        return next == read ? CString() : next;
    }
};

void FolderListingKeeper::Work(const std::shared_ptr<Shared>& shared) {
    std::unique_lock<std::mutex> lock(shared->lock);
    for (;;) {
        if (shared->KeepPending() && shared->read == shared->toKeep) {
            shared->listing.Keep();
            shared->kept = true;
            shared->changed.notify_all();
            continue;
        }
        const CString next = shared->NextToRead();
        if (!next.IsEmpty() && (!shared->closing || shared->KeepPending())) {
            lock.unlock();
            // As the saver reads a folder: its kept listing when still valid, else the folder.
            FolderCache listing;
            UniqueFind scan;
            listing.Refresh(next, scan);
            listing.SortedPictures();
            lock.lock();
            shared->listing = std::move(listing);
            shared->read = next;
            continue;
        }
        if (shared->closing) break;
        shared->changed.wait(lock);
    }
    shared->stopped = true;
    shared->changed.notify_all();
}

FolderListingKeeper::FolderListingKeeper() : m_shared(std::make_shared<Shared>()) {}

FolderListingKeeper::~FolderListingKeeper() {
    if (!m_worker.joinable()) return;
    bool stopped = false;
    {
        std::unique_lock<std::mutex> lock(m_shared->lock);
        m_shared->closing = true;
        m_shared->changed.notify_all();
        m_shared->changed.wait_for(lock, kCloseWait, [this] { return m_shared->stopped || !m_shared->KeepPending(); });
        stopped = m_shared->stopped;
    }
    // A worker still reading a folder that was never applied, or still keeping one after
    // the wait, ends with the program.
    if (stopped)
        m_worker.join();
    else
        m_worker.detach();
}

void FolderListingKeeper::Read(const CString& directory) {
    if (directory.IsEmpty()) return;
    std::lock_guard<std::mutex> lock(m_shared->lock);
    m_shared->wanted = directory;
    StartWorker();
    m_shared->changed.notify_all();
}

void FolderListingKeeper::Keep(const CString& directory) {
    if (directory.IsEmpty()) return;
    std::lock_guard<std::mutex> lock(m_shared->lock);
    if (directory != m_shared->toKeep) {
        m_shared->toKeep = directory;
        m_shared->kept = false;
    }
    StartWorker();
    m_shared->changed.notify_all();
}

void FolderListingKeeper::StartWorker() {
    if (!m_worker.joinable()) m_worker = std::thread([shared = m_shared] { Work(shared); });
}

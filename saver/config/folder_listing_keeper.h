#pragma once
#include <memory>
#include <thread>
#include "framework/cstring.h"

// Reads picture folders on a thread of its own while the configuration sheet stays in
// use, and keeps a folder's listing for the saver once that folder is applied: the saver's
// first start in a folder of 100 000 pictures just chosen then finds the listing ready
// instead of reading every name itself. The listing is the saver's own (the same reading,
// sort and file); a folder chosen but never applied leaves no listing behind.
class FolderListingKeeper {
public:
    FolderListingKeeper();
    // Waits, for a few seconds at most, until a listing still to be kept is kept.
    ~FolderListingKeeper();
    FolderListingKeeper(const FolderListingKeeper&) = delete;
    FolderListingKeeper& operator=(const FolderListingKeeper&) = delete;

    // Starts reading `directory` unless it is read already or being read.
    void Read(const CString& directory);
    // The listing of `directory` is to be kept: at once when it has been read, otherwise as
    // soon as it has.
    void Keep(const CString& directory);

private:
    struct Shared;
    static void Work(const std::shared_ptr<Shared>& shared);
    void StartWorker();

    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
};

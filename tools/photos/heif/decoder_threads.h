#pragma once

// While it lives, a decoder plug-in that decodes a picture on this thread may run `threads`
// threads of its own for it: the processors the import leaves to the photo's worker, as it
// leaves them to a grid's tiles. With every processor busy with a photo of its own, a
// decoder's own threads would only add their hand-overs. 1 or less lends none.
class LendingDecoderThreads {
public:
    explicit LendingDecoderThreads(int threads);
    ~LendingDecoderThreads();
    LendingDecoderThreads(const LendingDecoderThreads&) = delete;
    LendingDecoderThreads& operator=(const LendingDecoderThreads&) = delete;
};

// The threads a decoding on this thread may run, 1 when none were lent.
int LentDecoderThreads();

#include "tools/photos/heif/decoder_threads.h"

namespace {
thread_local int t_lent = 1;
}

LendingDecoderThreads::LendingDecoderThreads(int threads) { t_lent = threads > 1 ? threads : 1; }

LendingDecoderThreads::~LendingDecoderThreads() { t_lent = 1; }

int LentDecoderThreads() { return t_lent; }

#pragma once
#include <functional>

// Runs `work(index, worker)` for every index below `count` on `jobs` threads (`worker`, 0
// to jobs - 1, says which: its own things may be kept from item to item), whole items per
// thread, and calls `done(index)` on the calling thread after each item, in the order they
// finish. `stop` is checked before each item is started; items not started are not done.
void RunOnWorkers(size_t count, int jobs, const std::function<void(size_t, int)>& work,
                  const std::function<void(size_t)>& done, const std::function<bool()>& stop);

// One worker per processor.
int DefaultJobCount();

// The threads each of `jobs` workers may give the tiles of a tiled photo: the processors
// that no other worker uses. 0 when there are none, and the worker decodes the tiles itself:
// a thread started for each tile only waits for a processor, and under Wine each start and
// hand-over is a call to the Wine server.
int TileThreadsPerWorker(int jobs);

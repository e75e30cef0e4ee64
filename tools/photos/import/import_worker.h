#pragma once
#include <string>

// The process that makes My Photos' pictures for the import (`pixtool import-worker PARENT`):
// it reads its settings and jobs on stdin, makes the pictures on its threads, and tells on
// stdout when it starts each job and how each ended. A photo that crashes or exhausts a
// decoder ends only this process, with the fault's code as its exit status, and the import
// that supervises it knows which photos were under way. `parent` is the import's process
// handle, inherited: when the import ends, whichever way, so does the worker. Returns the exit
// status: 0 when every job was done (or the run was stopped), 2 for a malformed input.
int RunImportWorker(const std::string& parent);

# The import's decisions: which files are sources and which are passed over, the names of
# their pictures, the record of what was made (in each picture and kept beside them), which
# photos are gone, and the progress line.
set(folder_logic gone_photos.cpp import_record.cpp kept_record.cpp passed_over.cpp picture_names.cpp progress_text.cpp
    worker_protocol.cpp)
# The run: its plan over the folders and the pictures already made, its workers and the
# worker processes of My Photos, the removal of gone pictures and the record kept, the date a
# photo was taken and the console.
set(folder_windows destination_pictures.cpp import_plan.cpp import_run.cpp import_worker.cpp import_workers.cpp
    kept_record_file.cpp photo_date.cpp picture_making.cpp progress_display.cpp run_upkeep.cpp source_files.cpp
    worker_supervisor.cpp)

# The import's decisions: which files are sources and which are passed over, the names of
# their pictures, the record of what was made, and the progress line.
set(folder_logic import_record.cpp passed_over.cpp picture_names.cpp progress_text.cpp)
# The run: its plan over the folders, its workers, the date a photo was taken and the console.
set(folder_windows import_plan.cpp import_run.cpp import_workers.cpp photo_date.cpp progress_display.cpp source_files.cpp)

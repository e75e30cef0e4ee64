# Plain logic: the decoders, the writer and the pure parts of the import, also built
# natively under the sanitizers by tests/host.
set(folder_logic colour_profile.cpp exif_orientation.cpp icc_segments.cpp import_record.cpp jpeg_photo_reader.cpp
    jpeg_photo_writer.cpp library_photo_reader.cpp list_append.cpp orientation_turn.cpp path_case.cpp photo_format.cpp
    picture_names.cpp png_photo_reader.cpp progress_text.cpp row_resizer.cpp screen_picture.cpp size_box.cpp)
# Files, the Pictures folder, the saver's settings, the console and the workers.
set(folder_windows import_plan.cpp import_run.cpp import_workers.cpp picture_file_io.cpp pictures_folder.cpp
    progress_display.cpp safe_output.cpp saver_profile.cpp source_files.cpp)

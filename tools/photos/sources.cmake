# Plain logic: the decoders, the writer and the pure parts of the import, also built
# natively under the sanitizers by tests/host.
set(folder_logic alpha_over.cpp av1_decoder.cpp av1_stream_size.cpp colour_planes.cpp colour_profile.cpp declared_picture_size.cpp decoded_picture_hand_off.cpp decoder_plugin_image.cpp exif_block.cpp exif_date.cpp exif_orientation.cpp
    heif_boxes.cpp heif_canvas.cpp heif_declared_size.cpp heif_photo_reader.cpp heif_transforms.cpp hevc_decoder.cpp hevc_sps.cpp icc_segments.cpp import_record.cpp gone_photos.cpp kept_record.cpp jpeg_photo_reader.cpp
    jpeg_photo_writer.cpp library_photo_reader.cpp list_append.cpp nclx_profile.cpp orientation_turn.cpp passed_over.cpp path_case.cpp
    photo_decode.cpp photo_format.cpp picture_names.cpp png_photo_reader.cpp progress_text.cpp row_resizer.cpp screen_picture.cpp
    size_box.cpp webp_container.cpp webp_photo_reader.cpp ycbcr_rows.cpp)
# Files, the Pictures folder, the saver's settings, the console, the workers, libheif's DLLs
# and the user's date format.
set(folder_windows destination_pictures.cpp heif_api_loader.cpp import_plan.cpp kept_record_file.cpp import_run.cpp import_workers.cpp photo_date.cpp
    picture_file_io.cpp progress_display.cpp safe_output.cpp saver_profile.cpp source_files.cpp)

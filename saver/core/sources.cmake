# Plain logic, also built natively under the sanitizers by tests/host.
set(folder_logic picture_budget.cpp picture_geometry.cpp folder_listing.cpp picture_order.cpp picture_round.cpp pix_format.cpp picture_formats.cpp random.cpp text_search.cpp folder_scan.cpp
    import_progress.cpp line_fields.cpp my_photos_status.cpp)
# Folder listings as the system gives them, and kept between runs; the user's Pictures
# folder, what the settings and the saver know of the photo import, and its process, and
# files written whole or not at all.
set(folder_windows folder_cache.cpp folder_names_nt.cpp kept_listing_file.cpp my_photos.cpp pictures_folder.cpp
    photo_import_process.cpp safe_output.cpp)

# HEIF and AVIF: the ISO boxes, the canvas of grids and overlays, the sizes they declare,
# their transforms, the reader through libheif, and the import's own HEVC (libavcodec) and
# AV1 (dav1d) decoder plug-ins for libheif with the checks of their streams' sizes.
set(folder_logic av1_decoder.cpp av1_stream_size.cpp avcodec_frame_planes.cpp declared_picture_size.cpp
    decoded_picture_hand_off.cpp decoder_plugin_image.cpp decoder_threads.cpp heif_boxes.cpp heif_canvas.cpp
    heif_declared_size.cpp heif_photo_reader.cpp heif_transforms.cpp hevc_decoder.cpp hevc_sps.cpp idle_decoders.cpp)
# Loading libheif's and libavcodec's DLLs.
set(folder_windows heif_api_loader.cpp)

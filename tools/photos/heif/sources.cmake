# HEIF and AVIF: the ISO boxes, the canvas of grids and overlays, the sizes they declare,
# their transforms, the reader through libheif, and the import's own HEVC and AV1 decoder
# plug-ins for libheif with the checks of their streams' sizes.
set(folder_logic av1_decoder.cpp av1_stream_size.cpp declared_picture_size.cpp decoded_picture_hand_off.cpp
    decoder_plugin_image.cpp heif_boxes.cpp heif_canvas.cpp heif_declared_size.cpp heif_photo_reader.cpp
    heif_transforms.cpp hevc_decoder.cpp hevc_sps.cpp)
# Loading libheif's DLLs.
set(folder_windows heif_api_loader.cpp)

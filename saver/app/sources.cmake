# Plain logic, also built natively under the sanitizers by tests/host.
set(folder_logic background_import.cpp run_mode.cpp)
# The application object, the full-screen window and the modes it runs; main.cpp, which
# holds the one application object, goes into the program only.
set(folder_windows cover_plan.cpp input_guard.cpp monitor_covers.cpp monitor_input.cpp monitor_windows.cpp
    password_change.cpp password_verifier.cpp photos_while_running.cpp picture_saver_app.cpp run_configuration.cpp screen_show_wnd.cpp
    slideshow_windows.cpp)

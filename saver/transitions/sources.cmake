# Plain logic, also built natively under the sanitizers by tests/host.
set(folder_logic drawn_pieces.cpp effect_choice.cpp effect_names.cpp effect_steps.cpp erase_plan.cpp reveal_plan.cpp)
# Running the plans on a window.
set(folder_windows dc_transition_canvas.cpp transition_pause.cpp transition_runner.cpp)

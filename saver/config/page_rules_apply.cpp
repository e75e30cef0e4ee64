#include "framework/wnd.h"
#include "saver/config/page_rules.h"

void ApplyControlRules(CWnd& page, const std::vector<ControlRule>& rules) {
    for (const ControlRule& rule : rules) {
        HWND control = page.GetDlgItem(rule.id);
        ::EnableWindow(control, rule.enabled);
        // Showing a shown window again would repaint it for nothing.
        const bool shown = (::GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0;
        if (shown != (rule.visible != FALSE))
            ::ShowWindow(control, rule.visible ? SW_SHOW : SW_HIDE);
    }
}

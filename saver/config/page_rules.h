#pragma once
#include <windows.h>
#include <vector>

class CWnd;

// Whether one control of a page is enabled and shown.
struct ControlRule {
    int id;
    BOOL enabled;
    BOOL visible;
};

// The enabling (and, on the Files page, visibility) rules of the pages, decided from the
// page's values alone. Controls that are not listed never change.
std::vector<ControlRule> FilesPageRules(int changeMode, int fileMode, int listCount);
// What the My Photos controls of the Files page depend on.
struct MyPhotosView {
    BOOL shown;          // "Use My Photos" is chosen
    int folderCount;     // photo folders in the list
    BOOL folderSelected;
    BOOL picturesShown;  // pictures of an earlier import are shown
    BOOL importing;      // Bring In Now runs
    BOOL hasOutcome;     // the last import's summary is on the page
    int failures;        // photos the last import could not bring in
};
std::vector<ControlRule> MyPhotosRules(const MyPhotosView& view);
struct TickerChoices {
    BOOL showTicker;
    BOOL showDate;
    BOOL showTime;
    BOOL showFileName;
    BOOL showPersonalMessage;
};
std::vector<ControlRule> TickerPageRules(const TickerChoices& choices);
std::vector<ControlRule> TransitionsPageRules(BOOL enableTransition, BOOL autoTransition);
std::vector<ControlRule> ImagePageRules(int movement);

// Enables, shows and hides the page's controls as the rules say.
void ApplyControlRules(CWnd& page, const std::vector<ControlRule>& rules);

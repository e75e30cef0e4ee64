#include "saver/config/sheet_settings.h"

#include <tuple>
#include <type_traits>

namespace {
// A setting of the record and the member of a page that shows it.
template <class Page, class Member, class Field>
struct SharedSetting {
    Page CMainDialog::*page;
    Member Page::*member;
    Field SaverSettings::*field;
};

template <class Page, class Member, class Field>
constexpr SharedSetting<Page, Member, Field> Share(Page CMainDialog::*page, Member Page::*member,
                                                   Field SaverSettings::*field) {
    return {page, member, field};
}

// Both directions copy these, each a row: a setting added here goes to the sheet and back.
constexpr auto kSharedSettings = std::make_tuple(
    Share(&CMainDialog::m_pageFiles, &CFilesPropPage::m_nChangeMode, &SaverSettings::Change),
    Share(&CMainDialog::m_pageFiles, &CFilesPropPage::m_dwChangeTime, &SaverSettings::ChangeTime),
    Share(&CMainDialog::m_pageFiles, &CFilesPropPage::m_nFileMode, &SaverSettings::FileMode),
    Share(&CMainDialog::m_pageFiles, &CFilesPropPage::m_strDirectory, &SaverSettings::Directory),
    Share(&CMainDialog::m_pageFiles, &CFilesPropPage::m_nCycleMode, &SaverSettings::DirChangeMode),
    Share(&CMainDialog::m_pageFiles, &CFilesPropPage::m_nListOrder, &SaverSettings::ListChangeMode),
    Share(&CMainDialog::m_pageFiles, &CFilesPropPage::m_strFiles, &SaverSettings::Files),
    Share(&CMainDialog::m_pageFiles, &CFilesPropPage::m_strLastDir, &SaverSettings::LastDir),
    Share(&CMainDialog::m_pageFiles, &CFilesPropPage::m_strPhotoFolders, &SaverSettings::PhotoFolders),
    Share(&CMainDialog::m_pageFiles, &CFilesPropPage::m_bPhotoSubfolders, &SaverSettings::PhotoSubfolders),
    Share(&CMainDialog::m_pageFiles, &CFilesPropPage::m_bPhotosWhileRunning, &SaverSettings::PhotosWhileRunning),
    Share(&CMainDialog::m_pageImage, &CImagePropDialog::m_nMovement, &SaverSettings::Movement),
    Share(&CMainDialog::m_pageImage, &CImagePropDialog::m_nFloatSpeed, &SaverSettings::FloatSpeed),
    Share(&CMainDialog::m_pageImage, &CImagePropDialog::m_nRandomSpeed, &SaverSettings::RandomSpeed),
    Share(&CMainDialog::m_pageImage, &CImagePropDialog::m_dwMaxWidth, &SaverSettings::MaxWidth),
    Share(&CMainDialog::m_pageImage, &CImagePropDialog::m_dwMaxHeight, &SaverSettings::MaxHeight),
    Share(&CMainDialog::m_pageImage, &CImagePropDialog::m_bStretchToMax, &SaverSettings::Stretch),
    Share(&CMainDialog::m_pageImage, &CImagePropDialog::m_bEveryMonitor, &SaverSettings::PicturesOnEveryMonitor),
    Share(&CMainDialog::m_pageTicker, &CTickerPropPage::m_strPersonalMessage, &SaverSettings::PersonalMessage),
    Share(&CMainDialog::m_pageTicker, &CTickerPropPage::m_nDateFormat, &SaverSettings::DateFormat),
    Share(&CMainDialog::m_pageTicker, &CTickerPropPage::m_nTimeFormat, &SaverSettings::TimeFormat),
    Share(&CMainDialog::m_pageTicker, &CTickerPropPage::m_bIncludeExtension, &SaverSettings::UseExtension),
    Share(&CMainDialog::m_pageTicker, &CTickerPropPage::m_bIncludePath, &SaverSettings::UsePath),
    Share(&CMainDialog::m_pageTicker, &CTickerPropPage::m_bNoMovement, &SaverSettings::UseMovement),
    Share(&CMainDialog::m_pageTicker, &CTickerPropPage::m_bShowDate, &SaverSettings::ShowDate),
    Share(&CMainDialog::m_pageTicker, &CTickerPropPage::m_bShowMillenniumCountDown,
          &SaverSettings::ShowMillenniumCountDown),
    Share(&CMainDialog::m_pageTicker, &CTickerPropPage::m_bShowTime, &SaverSettings::ShowTime),
    Share(&CMainDialog::m_pageTicker, &CTickerPropPage::m_bShowElapsedTime, &SaverSettings::ShowElapsedTime),
    Share(&CMainDialog::m_pageTicker, &CTickerPropPage::m_bShowFileName, &SaverSettings::ShowFileName),
    Share(&CMainDialog::m_pageTicker, &CTickerPropPage::m_bShowPersonalMessage, &SaverSettings::ShowPersonalMessage),
    Share(&CMainDialog::m_pageTicker, &CTickerPropPage::m_bShowTicker, &SaverSettings::ShowTicker),
    Share(&CMainDialog::m_pageTicker, &CTickerPropPage::m_crFontColor, &SaverSettings::FontColor),
    Share(&CMainDialog::m_pageTransitions, &CTransitions::m_bEnableTransition, &SaverSettings::EnableTransitionEffect),
    Share(&CMainDialog::m_pageTransitions, &CTransitions::m_bAutoTransition, &SaverSettings::AutoTransitionEffect),
    Share(&CMainDialog::m_pageTransitions, &CTransitions::m_nEffect, &SaverSettings::CurrentTransitionEffect));

template <class Visit>
void ForEachSharedSetting(Visit visit) {
    std::apply([&](const auto&... setting) { (visit(setting), ...); }, kSharedSettings);
}
}

void CopyRecordToSheet(const SaverSettings& s, CMainDialog& sheet) {
    ForEachSharedSetting([&](const auto& setting) {
        auto& member = sheet.*setting.page.*setting.member;
        member = static_cast<std::remove_reference_t<decltype(member)>>(s.*setting.field);
    });
}

void CopySheetToRecord(const CMainDialog& sheet, SaverSettings& s) {
    ForEachSharedSetting([&](const auto& setting) {
        auto& field = s.*setting.field;
        field = static_cast<std::remove_reference_t<decltype(field)>>(sheet.*setting.page.*setting.member);
    });
}

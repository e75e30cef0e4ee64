#include "saver/config/sheet_settings.h"

void CopyRecordToSheet(const SaverSettings& s, CMainDialog& sheet) {
    CFilesPropPage& files = sheet.m_pageFiles;
    files.m_nChangeMode = s.Change;
    files.m_dwChangeTime = static_cast<DWORD>(s.ChangeTime);
    files.m_nFileMode = s.FileMode;
    files.m_strDirectory = s.Directory;
    files.m_nCycleMode = s.DirChangeMode;
    files.m_nListOrder = s.ListChangeMode;
    files.m_strFiles = s.Files;
    files.m_strLastDir = s.LastDir;
    files.m_strPhotoFolders = s.PhotoFolders;
    files.m_bPhotoSubfolders = s.PhotoSubfolders;
    files.m_bPhotosWhileRunning = s.PhotosWhileRunning;

    CImagePropDialog& image = sheet.m_pageImage;
    image.m_nMovement = s.Movement;
    image.m_nFloatSpeed = s.FloatSpeed;
    image.m_nRandomSpeed = s.RandomSpeed;
    image.m_dwMaxWidth = static_cast<DWORD>(s.MaxWidth);
    image.m_dwMaxHeight = static_cast<DWORD>(s.MaxHeight);
    image.m_bStretchToMax = s.Stretch;
    image.m_bEveryMonitor = s.PicturesOnEveryMonitor;

    CTickerPropPage& ticker = sheet.m_pageTicker;
    ticker.m_strPersonalMessage = s.PersonalMessage;
    ticker.m_nDateFormat = s.DateFormat;
    ticker.m_nTimeFormat = s.TimeFormat;
    ticker.m_bIncludeExtension = s.UseExtension;
    ticker.m_bIncludePath = s.UsePath;
    ticker.m_bNoMovement = s.UseMovement;
    ticker.m_bShowDate = s.ShowDate;
    ticker.m_bShowMillenniumCountDown = s.ShowMillenniumCountDown;
    ticker.m_bShowTime = s.ShowTime;
    ticker.m_bShowElapsedTime = s.ShowElapsedTime;
    ticker.m_bShowFileName = s.ShowFileName;
    ticker.m_bShowPersonalMessage = s.ShowPersonalMessage;
    ticker.m_bShowTicker = s.ShowTicker;
    ticker.m_crFontColor = s.FontColor;

    CTransitions& transitions = sheet.m_pageTransitions;
    transitions.m_bEnableTransition = s.EnableTransitionEffect;
    transitions.m_bAutoTransition = s.AutoTransitionEffect;
    transitions.m_nEffect = s.CurrentTransitionEffect;
}

void CopySheetToRecord(const CMainDialog& sheet, SaverSettings& s) {
    const CFilesPropPage& files = sheet.m_pageFiles;
    s.Change = files.m_nChangeMode;
    s.ChangeTime = static_cast<int>(files.m_dwChangeTime);
    s.FileMode = files.m_nFileMode;
    s.Directory = files.m_strDirectory;
    s.DirChangeMode = files.m_nCycleMode;
    s.ListChangeMode = files.m_nListOrder;
    s.Files = files.m_strFiles;
    s.LastDir = files.m_strLastDir;
    s.PhotoFolders = files.m_strPhotoFolders;
    s.PhotoSubfolders = files.m_bPhotoSubfolders;
    s.PhotosWhileRunning = files.m_bPhotosWhileRunning;

    const CImagePropDialog& image = sheet.m_pageImage;
    s.Movement = image.m_nMovement;
    s.FloatSpeed = image.m_nFloatSpeed;
    s.RandomSpeed = image.m_nRandomSpeed;
    s.MaxWidth = static_cast<int>(image.m_dwMaxWidth);
    s.MaxHeight = static_cast<int>(image.m_dwMaxHeight);
    s.Stretch = image.m_bStretchToMax;
    s.PicturesOnEveryMonitor = image.m_bEveryMonitor;

    const CTickerPropPage& ticker = sheet.m_pageTicker;
    s.PersonalMessage = ticker.m_strPersonalMessage;
    s.DateFormat = ticker.m_nDateFormat;
    s.TimeFormat = ticker.m_nTimeFormat;
    s.UseExtension = ticker.m_bIncludeExtension;
    s.UsePath = ticker.m_bIncludePath;
    s.UseMovement = ticker.m_bNoMovement;
    s.ShowDate = ticker.m_bShowDate;
    s.ShowMillenniumCountDown = ticker.m_bShowMillenniumCountDown;
    s.ShowTime = ticker.m_bShowTime;
    s.ShowElapsedTime = ticker.m_bShowElapsedTime;
    s.ShowFileName = ticker.m_bShowFileName;
    s.ShowPersonalMessage = ticker.m_bShowPersonalMessage;
    s.ShowTicker = ticker.m_bShowTicker;
    s.FontColor = ticker.m_crFontColor;

    const CTransitions& transitions = sheet.m_pageTransitions;
    s.EnableTransitionEffect = transitions.m_bEnableTransition;
    s.AutoTransitionEffect = transitions.m_bAutoTransition;
    s.CurrentTransitionEffect = transitions.m_nEffect;
}

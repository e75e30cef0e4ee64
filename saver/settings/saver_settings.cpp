#include "saver/settings/saver_settings.h"

#include <algorithm>
#include <cstring>
#include <vector>

const char kCurrentFileValue[] = "Current File";
const char kRoundSeedValue[] = "Round Seed";
const char kPhotoFoldersValue[] = "Photo Folders";
const char kPhotoSubfoldersValue[] = "Photo Subfolders";
const char kFolderListingValue[] = "Folder Listing";

namespace {

// The settings table: one line per registry value, in load and save order. Each visitor
// gets the name, the field and its default from `d`.
template <class Settings, class Visitor>
void VisitSettings(Settings& s, const SaverSettings& d, Visitor& v) {
    v.Long("Height", s.TickerFont.lfHeight, d.TickerFont.lfHeight);
    v.Long("Weight", s.TickerFont.lfWeight, d.TickerFont.lfWeight);
    v.Byte("Italic", s.TickerFont.lfItalic, d.TickerFont.lfItalic);
    v.Byte("Underline", s.TickerFont.lfUnderline, d.TickerFont.lfUnderline);
    v.Byte("PitchAndFamily", s.TickerFont.lfPitchAndFamily, d.TickerFont.lfPitchAndFamily);
    v.Byte("CharSet", s.TickerFont.lfCharSet, d.TickerFont.lfCharSet);
    v.FaceName("FaceName", s.TickerFont.lfFaceName, d.TickerFont.lfFaceName);
    v.Text("PersonalMessage", s.PersonalMessage, d.PersonalMessage);
    v.Int("DateFormat", s.DateFormat, d.DateFormat);
    v.Int("TimeFormat", s.TimeFormat, d.TimeFormat);
    v.Int("UseExtension", s.UseExtension, d.UseExtension);
    v.Int("UsePath", s.UsePath, d.UsePath);
    v.Int("UseMovement", s.UseMovement, d.UseMovement);
    v.Int("ShowDate", s.ShowDate, d.ShowDate);
    v.Int("ShowMillenniumCountDown", s.ShowMillenniumCountDown, d.ShowMillenniumCountDown);
    v.Int("ShowTime", s.ShowTime, d.ShowTime);
    v.Int("ShowElapsedTime", s.ShowElapsedTime, d.ShowElapsedTime);
    v.Int("ShowFileName", s.ShowFileName, d.ShowFileName);
    v.Int("ShowPersonalMessage", s.ShowPersonalMessage, d.ShowPersonalMessage);
    v.Int("ShowTicker", s.ShowTicker, d.ShowTicker);
    v.Colour("FontColor", s.FontColor, d.FontColor);
    v.Int("Change", s.Change, d.Change);
    v.Int("DirChangeMode", s.DirChangeMode, d.DirChangeMode);
    v.Int("ChangeTime", s.ChangeTime, d.ChangeTime);
    v.Int("Stretch", s.Stretch, d.Stretch);
    v.Int("RandomSpeed", s.RandomSpeed, d.RandomSpeed);
    v.Int("FloatSpeed", s.FloatSpeed, d.FloatSpeed);
    v.Int("MaxWidth", s.MaxWidth, d.MaxWidth);
    v.Int("MaxHeight", s.MaxHeight, d.MaxHeight);
    v.Int("Movement", s.Movement, d.Movement);
    v.Text("Files", s.Files, d.Files);
    v.Text(kCurrentFileValue, s.CurrentFile, d.CurrentFile);
    v.Text("Last Dir", s.LastDir, d.LastDir);
    v.Text("Directory", s.Directory, d.Directory);
    v.Int("FileMode", s.FileMode, d.FileMode);
    v.Int("EnableTransitionEffect", s.EnableTransitionEffect, d.EnableTransitionEffect);
    v.Int("AutoTransitionEffect", s.AutoTransitionEffect, d.AutoTransitionEffect);
    v.Int("CurrentTransitionEffect", s.CurrentTransitionEffect, d.CurrentTransitionEffect);
    v.Colour("BackColor", s.BackColor, d.BackColor);
    v.Int("BackColorChange", s.BackColorChange, d.BackColorChange);
    v.Int("LeaveTails", s.LeaveTails, d.LeaveTails);
    v.Int("PicturesOnEveryMonitor", s.PicturesOnEveryMonitor, d.PicturesOnEveryMonitor);
    v.Int("ListChangeMode", s.ListChangeMode, d.ListChangeMode);
    v.Text(kPhotoFoldersValue, s.PhotoFolders, d.PhotoFolders);
    v.Int(kPhotoSubfoldersValue, s.PhotoSubfolders, d.PhotoSubfolders);
    v.Int("Photos While Running", s.PhotosWhileRunning, d.PhotosWhileRunning);
}

// Visitor that overwrites each field with the stored value, or with the default handed to the
// store.
struct Loader {
    ProfileStore& store;
    void Long(const char* name, LONG& field, LONG def) { field = store.GetInt(name, static_cast<int>(def)); }
    void Int(const char* name, int& field, int def) { field = store.GetInt(name, def); }
    void Colour(const char* name, COLORREF& field, COLORREF def) {
        // Colours travel through the store as int; casting back to COLORREF restores the same 32
        // bits that Saver wrote.
        field = static_cast<COLORREF>(store.GetInt(name, static_cast<int>(def)));
    }
    // Only the low 8 bits of the stored number fit the font's byte.
    void Byte(const char* name, BYTE& field, BYTE def) { field = static_cast<BYTE>(store.GetInt(name, def) & 0xFF); }
    void Text(const char* name, CString& field, const CString& def) { field = store.GetString(name, def); }
    // The face-name array holds 31 characters and the terminator.
    void FaceName(const char* name, char (&field)[LF_FACESIZE], const char* def) {
        const CString face = store.GetString(name, def);
        // A 40-character name is cut to 31 characters; a shorter one is copied whole.
        const size_t length = std::min(static_cast<size_t>(face.GetLength()), static_cast<size_t>(LF_FACESIZE - 1));
        // Clearing the whole array first supplies the terminator and removes the rest of a longer
        // earlier name.
        std::memset(field, 0, LF_FACESIZE);
        std::memcpy(field, static_cast<const char*>(face), length);
    }
};

// Visitor with the same method names as Loader but const fields, since saving walks a const
// SaverSettings. The defaults are accepted to fit the table's calls and then ignored.
struct Saver {
    ProfileStore& store;
    void Long(const char* name, const LONG& field, LONG) { store.WriteInt(name, field); }
    void Int(const char* name, const int& field, int) { store.WriteInt(name, field); }
    void Colour(const char* name, const COLORREF& field, COLORREF) { store.WriteInt(name, static_cast<int>(field)); }
    void Byte(const char* name, const BYTE& field, BYTE) { store.WriteInt(name, field); }
    void Text(const char* name, const CString& field, const CString&) { store.WriteString(name, field); }
    void FaceName(const char* name, const char (&field)[LF_FACESIZE], const char*) {
        char face[LF_FACESIZE];
        std::memcpy(face, field, LF_FACESIZE);
        // The field might fill all its characters without a terminator, so the copy is ended by
        // force; at most 31 characters are written.
        face[LF_FACESIZE - 1] = '\0';
        store.WriteString(name, face);
    }
};

// Visitor that records names in table order and touches neither fields nor defaults. It keeps bare
// pointers, which stay valid because the table passes string literals and constant arrays.
struct NameCollector {
    std::vector<const char*> names;
    template <class Field, class Default>
    void Add(const char* name, Field&, Default) { names.push_back(name); }
    void Long(const char* n, LONG& f, LONG d) { Add(n, f, d); }
    void Int(const char* n, int& f, int d) { Add(n, f, d); }
    void Colour(const char* n, COLORREF& f, COLORREF d) { Add(n, f, d); }
    void Byte(const char* n, BYTE& f, BYTE d) { Add(n, f, d); }
    void Text(const char* n, CString& f, const CString& d) { Add(n, f, d); }
    void FaceName(const char* n, char (&f)[LF_FACESIZE], const char* d) { Add(n, f, d); }
};

const std::vector<const char*>& ValueNames() {
    // Built on the first call and kept for the rest of the program, so the pointers and indices
    // handed out stay the same.
    static const std::vector<const char*> names = [] {
        SaverSettings scratch;
        NameCollector collector;
        // The scratch object serves as both fields and defaults, because the collector looks at
        // neither.
        VisitSettings(scratch, scratch, collector);
        return collector.names;
    }();
    return names;
}

SaverSettings DefaultSettings(const SettingsEnvironment& environment) {
    SaverSettings defaults;
    defaults.PersonalMessage = environment.personalMessage;
    // Multiplying before dividing matters in integer arithmetic, as 8 / 10 alone is 0. A desktop
    // 1920 wide gives 15360 / 10 = 1536, and a height of 1080 gives 864.
    defaults.MaxWidth = environment.desktopWidth * 8 / 10;
    defaults.MaxHeight = environment.desktopHeight * 8 / 10;
    return defaults;
}

}  // namespace

void LoadSaverSettings(SaverSettings& settings, ProfileStore& store, const SettingsEnvironment& environment) {
    Loader loader{store};
    // The temporary defaults live until this whole call ends, which is as long as the visitor
    // needs them.
    VisitSettings(settings, DefaultSettings(environment), loader);
    // Read apart from the table, with 0 when nothing is stored. SaveSaverSettings therefore leaves
    // the stored seed alone, and a seed that must persist has to be written elsewhere.
    settings.RoundSeed = static_cast<DWORD>(store.GetInt(kRoundSeedValue, 0));
}

void SaveSaverSettings(const SaverSettings& settings, ProfileStore& store) {
    Saver saver{store};
    // The plain default object only fills the table's parameter; Saver never reads it, so no
    // desktop environment is needed here.
    VisitSettings(settings, SaverSettings(), saver);
}

int SettingsValueCount() { return static_cast<int>(ValueNames().size()); }

// Index 0 is "Height" and 1 is "Weight", following the table, so inserting a line there shifts the
// later indices.
const char* SettingsValueName(int index) {
    const auto& names = ValueNames();
    // A negative index is ruled out before the cast to size_t, which would turn it into a huge
    // number; outside the list the result is null.
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : nullptr;
}

#include "saver/settings/saver_settings.h"

#include <algorithm>
#include <cstring>
#include <vector>

const char kCurrentFileValue[] = "Current File";

namespace {

// The settings table: one line per registry value, in load and save order. Each visitor
// gets the name, the field and its default.
template <class Settings, class Visitor>
void VisitSettings(Settings& s, Visitor& v, const SettingsEnvironment& env) {
    v.Long("Height", s.TickerFont.lfHeight, -24);
    v.Long("Weight", s.TickerFont.lfWeight, 400);
    v.Byte("Italic", s.TickerFont.lfItalic, 255);
    v.Byte("Underline", s.TickerFont.lfUnderline, 0);
    v.Byte("PitchAndFamily", s.TickerFont.lfPitchAndFamily, VARIABLE_PITCH | FF_SWISS);
    v.Byte("CharSet", s.TickerFont.lfCharSet, DEFAULT_CHARSET);
    v.FaceName("FaceName", s.TickerFont.lfFaceName, "Arial");
    v.Text("PersonalMessage", s.PersonalMessage, env.personalMessage);
    v.Int("DateFormat", s.DateFormat, 0);
    v.Int("TimeFormat", s.TimeFormat, 0);
    v.Int("UseExtension", s.UseExtension, 0);
    v.Int("UsePath", s.UsePath, 0);
    v.Int("UseMovement", s.UseMovement, 0);
    v.Int("ShowDate", s.ShowDate, 1);
    v.Int("ShowMillenniumCountDown", s.ShowMillenniumCountDown, 0);
    v.Int("ShowTime", s.ShowTime, 1);
    v.Int("ShowElapsedTime", s.ShowElapsedTime, 0);
    v.Int("ShowFileName", s.ShowFileName, 1);
    v.Int("ShowPersonalMessage", s.ShowPersonalMessage, 0);
    v.Int("ShowTicker", s.ShowTicker, 1);
    v.Colour("FontColor", s.FontColor, 65535);
    v.Int("Change", s.Change, 1);
    v.Int("DirChangeMode", s.DirChangeMode, 0);
    v.Int("ChangeTime", s.ChangeTime, 30);
    v.Int("Stretch", s.Stretch, 0);
    v.Int("RandomSpeed", s.RandomSpeed, 30);
    v.Int("FloatSpeed", s.FloatSpeed, 100);
    v.Int("MaxWidth", s.MaxWidth, env.desktopWidth * 8 / 10);
    v.Int("MaxHeight", s.MaxHeight, env.desktopHeight * 8 / 10);
    v.Int("Movement", s.Movement, 0);
    v.Text("Files", s.Files, CString());
    v.Text(kCurrentFileValue, s.CurrentFile, CString());
    v.Text("Last Dir", s.LastDir, CString());
    v.Text("Directory", s.Directory, CString());
    v.Int("FileMode", s.FileMode, 0);
    v.Int("EnableTransitionEffect", s.EnableTransitionEffect, 1);
    v.Int("AutoTransitionEffect", s.AutoTransitionEffect, 1);
    v.Int("CurrentTransitionEffect", s.CurrentTransitionEffect, 3);
    v.Colour("BackColor", s.BackColor, 0);
    v.Int("BackColorChange", s.BackColorChange, 0);
    v.Int("LeaveTails", s.LeaveTails, 0);
}

struct Loader {
    ProfileStore& store;
    void Long(const char* name, LONG& field, int def) { field = store.GetInt(name, def); }
    void Int(const char* name, int& field, int def) { field = store.GetInt(name, def); }
    void Colour(const char* name, COLORREF& field, int def) { field = static_cast<COLORREF>(store.GetInt(name, def)); }
    // Only the low 8 bits of the stored number fit the font's byte.
    void Byte(const char* name, BYTE& field, int def) { field = static_cast<BYTE>(store.GetInt(name, def) & 0xFF); }
    void Text(const char* name, CString& field, const CString& def) { field = store.GetString(name, def); }
    // The face-name array holds 31 characters and the terminator.
    void FaceName(const char* name, char (&field)[LF_FACESIZE], const char* def) {
        const CString face = store.GetString(name, def);
        const size_t length = std::min(static_cast<size_t>(face.GetLength()), static_cast<size_t>(LF_FACESIZE - 1));
        std::memset(field, 0, LF_FACESIZE);
        std::memcpy(field, static_cast<const char*>(face), length);
    }
};

struct Saver {
    ProfileStore& store;
    void Long(const char* name, const LONG& field, int) { store.WriteInt(name, field); }
    void Int(const char* name, const int& field, int) { store.WriteInt(name, field); }
    void Colour(const char* name, const COLORREF& field, int) { store.WriteInt(name, static_cast<int>(field)); }
    void Byte(const char* name, const BYTE& field, int) { store.WriteInt(name, field); }
    void Text(const char* name, const CString& field, const CString&) { store.WriteString(name, field); }
    void FaceName(const char* name, const char (&field)[LF_FACESIZE], const char*) {
        char face[LF_FACESIZE];
        std::memcpy(face, field, LF_FACESIZE);
        face[LF_FACESIZE - 1] = '\0';
        store.WriteString(name, face);
    }
};

struct NameCollector {
    std::vector<const char*> names;
    template <class Field, class Default>
    void Add(const char* name, Field&, Default) { names.push_back(name); }
    void Long(const char* n, LONG& f, int d) { Add(n, f, d); }
    void Int(const char* n, int& f, int d) { Add(n, f, d); }
    void Colour(const char* n, COLORREF& f, int d) { Add(n, f, d); }
    void Byte(const char* n, BYTE& f, int d) { Add(n, f, d); }
    void Text(const char* n, CString& f, const CString& d) { Add(n, f, d); }
    void FaceName(const char* n, char (&f)[LF_FACESIZE], const char* d) { Add(n, f, d); }
};

const std::vector<const char*>& ValueNames() {
    static const std::vector<const char*> names = [] {
        SaverSettings scratch;
        NameCollector collector;
        VisitSettings(scratch, collector, SettingsEnvironment{0, 0, CString()});
        return collector.names;
    }();
    return names;
}

}  // namespace

void LoadSaverSettings(SaverSettings& settings, ProfileStore& store, const SettingsEnvironment& environment) {
    Loader loader{store};
    VisitSettings(settings, loader, environment);
}

void SaveSaverSettings(const SaverSettings& settings, ProfileStore& store) {
    Saver saver{store};
    VisitSettings(settings, saver, SettingsEnvironment{0, 0, CString()});
}

int SettingsValueCount() { return static_cast<int>(ValueNames().size()); }

const char* SettingsValueName(int index) {
    const auto& names = ValueNames();
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : nullptr;
}
